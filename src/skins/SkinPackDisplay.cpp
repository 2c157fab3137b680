/*
 * Copies the pictures of the assigned Pack onto the ball's images; Pack must be set before
 * Paint(), which otherwise does nothing.
 */
#include "skins/SkinPackDisplay.h"

#include "platform/ui/Image.h"

void SkinPackDisplay::Paint() {
    if (!Pack) return;
    if (_hat) {
        _hat->sprite = Pack->HatPackSkin ? Pack->HatPackSkin->Hat : nullptr;
        // Alpha follows the sprite, so the hat reappears after a hatless pack.
        _hat->color = _hat->sprite ? Color{1, 1, 1, 1} : Color{0, 0, 0, 0};
    }
    if (_flag && Pack->BodyPackSkin) _flag->sprite = Pack->BodyPackSkin->Flag;
    if (Pack->FacePackSkin) {
        if (_faceEye) _faceEye->sprite = Pack->FacePackSkin->Eye;
        if (_faceMounth) _faceMounth->sprite = Pack->FacePackSkin->Mouth;
    }
}
