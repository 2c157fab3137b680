/*
 * Scales each axis by itself and flips y, each method undoing the other: on a 540x960 screen,
 * reference (270, 480) becomes pixel (135, 720).
 */
#include "app/ReferenceFrame.h"

Vector2 ReferenceFrame::ToScreen(Vector2 reference, const Screen& screen) {
    return {reference.x * float(screen.width) / c_width,
            (c_height - reference.y) * float(screen.height) / c_height};
}

Vector2 ReferenceFrame::FromScreen(Vector2 screenPixel, const Screen& screen) {
    return {screenPixel.x * c_width / float(screen.width),
            c_height - screenPixel.y * c_height / float(screen.height)};
}
