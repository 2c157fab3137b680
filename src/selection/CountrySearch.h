// The search box over the country list: every change of its text filters the rows by name.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class DisplayingList;
class InputField;

class CountrySearch final : public Component {
public:
    // Set in the scene.
    Ref<InputField> _inputField;
    Ref<DisplayingList> _displayingList;

    // Empties the box, which shows every row again.
    void ClearSearch();

private:
    void Start() override;
};
