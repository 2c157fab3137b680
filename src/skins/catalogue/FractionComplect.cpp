/*
 * Dresses nodes and units in one shared set of pieces. PaintNode() remembers its node, and the
 * piece setters store the new piece before repainting that node alone; other nodes keep their
 * pictures until they are painted again.
 */
#include "skins/catalogue/FractionComplect.h"

#include "battle/INode.h"
#include "battle/IUnit.h"
#include "platform/render/SpriteRenderer.h"

void FractionComplect::PaintNode(INode& node) {
    _lastNode = &node;
    if (SpriteRenderer* territory = node.Region()) territory->color = BodyColor();
    if (SpriteRenderer* body = node.SkinSprite())
        body->sprite = _fractionSkin ? _fractionSkin->Flag : nullptr;
    node.SetHat(_fractionHat ? _fractionHat->Hat : nullptr);
    node.SetEye(_fractionFace ? _fractionFace->Eye : nullptr);
    node.SetMouth(_fractionFace ? _fractionFace->Mouth : nullptr);
}

void FractionComplect::PaintUnit(IUnit& unit) {
    if (SpriteRenderer* body = unit.SkinSprite())
        body->sprite = _fractionSkin ? _fractionSkin->Flag : nullptr;
}

void FractionComplect::SetFractionSkin(BodySkinPtr body) {
    _fractionSkin = std::move(body);
    RepaintLastNode();
}

void FractionComplect::SetFractionHat(HatSkinPtr hat) {
    _fractionHat = std::move(hat);
    RepaintLastNode();
}

void FractionComplect::SetFractionFace(FaceSkinPtr face) {
    _fractionFace = std::move(face);
    RepaintLastNode();
}

Color FractionComplect::BodyColor() const {
    // A palette colour outlasts a change of flag, since SetFractionSkin() leaves it alone.
    if (_territoryColor) return *_territoryColor;
    return _fractionSkin ? _fractionSkin->FractionColor : Color::White();
}

void FractionComplect::RepaintLastNode() {
    if (INode* node = _lastNode.Get()) PaintNode(*node);
}
