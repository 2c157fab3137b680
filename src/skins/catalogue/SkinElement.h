// One piece of a ball's skin as the designers made it: a flag body, a hat or a face. Its id is
// its position in the catalogue list of its kind, which is all the game stores about it.
#pragma once

#include <string>

class SkinBuyElement;

class SkinElement {
public:
    virtual ~SkinElement() = default;

    std::string Name;

    // Shows this piece's pictures on a shop card.
    virtual void ProcessUI(SkinBuyElement& element) const = 0;
};
