/*
 * Layers poses on one another and applies their flash to a colour: offsets and angles add up,
 * scales multiply.
 */
#include "platform/render/TweenPose.h"

TweenPose& TweenPose::operator+=(const TweenPose& other) {
    offset += other.offset;
    scale = {scale.x * other.scale.x, scale.y * other.scale.y};
    angle += other.angle;
    // Flashes do not blend: the stronger one brings its own colour, and a tie keeps the current
    // one.
    if (other.flash > flash) {
        flash = other.flash;
        flashColor = other.flashColor;
    }
    return *this;
}

bool TweenPose::AtRest() const {
    return offset == Vector2{} && scale == Vector2{1, 1} && angle == 0 && flash == 0;
}

Color TweenPose::Tint(Color color) const {
    Color out = Color::Lerp(color, flashColor, flash);
    // Restores the alpha that Lerp mixed, so a flash never changes transparency.
    out.a = color.a;
    return out;
}
