// The painter of one fraction: the body, hat and face it dresses nodes and units in. One
// complect is shared by every node it paints; it remembers the last one, so changing a piece
// keeps that node (the skin menu's preview ball) up to date.
#pragma once

#include <memory>
#include <optional>

#include "battle/IPainter.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "skins/catalogue/BodySkin.h"
#include "skins/catalogue/FaceSkin.h"
#include "skins/catalogue/HatSkin.h"

class FractionComplect : public IPainter {
public:
    // Territory colour, flag, hat, eyes and mouth; remembers the node.
    void PaintNode(INode& node) override;
    // Only the flag: units wear no hat or face.
    void PaintUnit(IUnit& unit) override;

    const BodySkinPtr& FractionSkin() const { return _fractionSkin; }
    const HatSkinPtr& FractionHat() const { return _fractionHat; }
    const FaceSkinPtr& FractionFace() const { return _fractionFace; }
    // Each setter stores the piece, then repaints the last painted node, if any.
    void SetFractionSkin(BodySkinPtr body);
    void SetFractionHat(HatSkinPtr hat);
    void SetFractionFace(FaceSkinPtr face);

    // The territory colour: the one set for the fraction's palette, else the body's; white
    // without either.
    Color BodyColor() const;
    void SetTerritoryColor(Color color) { _territoryColor = color; }

private:
    void RepaintLastNode();

    Ref<INode> _lastNode;
    BodySkinPtr _fractionSkin;
    HatSkinPtr _fractionHat;
    FaceSkinPtr _fractionFace;
    std::optional<Color> _territoryColor;
};

using FractionComplectPtr = std::shared_ptr<FractionComplect>;
