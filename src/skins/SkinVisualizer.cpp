/*
 * Switches one icon between hat, face and flag. Each Visualize() overload sets the flag picture,
 * lets ShowParts() switch on just the parts its kind needs, and fills their sprites, so an icon
 * can be reused for another reward.
 */
#include "skins/SkinVisualizer.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

void SkinVisualizer::Awake() {
    if (_flagIcon) _flagIcon->sprite = _defaultFlag;
}

void SkinVisualizer::Visualize(const HatSkin& hat) {
    // Replaces the flag an earlier flag reward may have left.
    if (_flagIcon) _flagIcon->sprite = _defaultFlag;
    ShowParts(true, false);
    if (_hatIcon) _hatIcon->sprite = hat.Hat;
}

void SkinVisualizer::Visualize(const FaceSkin& face) {
    if (_flagIcon) _flagIcon->sprite = _defaultFlag;
    ShowParts(false, true);
    if (_eyeIcon) _eyeIcon->sprite = face.Eye;
    if (_mouthIcon) _mouthIcon->sprite = face.Mouth;
}

void SkinVisualizer::Visualize(const BodySkin& body) {
    if (_flagIcon) _flagIcon->sprite = body.Flag;
    ShowParts(false, false);
}

void SkinVisualizer::SetAlpha(float alpha) {
    if (_canvasGroup) _canvasGroup->alpha = alpha;
}

void SkinVisualizer::ShowParts(bool hat, bool face) {
    if (_hatIcon) _hatIcon->GetObject().SetActive(hat);
    if (_eyeIcon) _eyeIcon->GetObject().SetActive(face);
    if (_mouthIcon) _mouthIcon->GetObject().SetActive(face);
}
