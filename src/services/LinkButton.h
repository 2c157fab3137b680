// A button that opens a web page in the browser; only http and https addresses are opened.
#pragma once

#include <string>

#include "platform/core/Component.h"

class LinkButton final : public Component {
public:
    // Set in the scene.
    std::string _url;

    // What a click on the button does; false when the address was refused.
    bool Open();

private:
    void Start() override;
};
