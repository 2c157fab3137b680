// Dresses nodes and units in a fraction's skin. Painters are shared between the nodes of one
// fraction, so they are held through shared pointers.
#pragma once

#include <memory>

class INode;
class IUnit;

class IPainter {
public:
    virtual ~IPainter() = default;
    virtual void PaintNode(INode& node) = 0;
    virtual void PaintUnit(IUnit& unit) = 0;
};

using PainterPtr = std::shared_ptr<IPainter>;
