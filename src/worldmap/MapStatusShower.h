// The map's top bar beside the money: the level of the coming battle, the number of the
// player's provinces and the money one more conquest pays, kept up to date as they change.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class IncomeUpgrade;
class Text;

class MapStatusShower final : public Component {
public:
    struct Status {
        int level = -1;  // the coming battle's, counted from 0 as stored
        int provinces = -1;
        float income = -1;
        bool operator==(const Status&) const = default;
    };

    // Set in the scene.
    Ref<Text> _levelText;
    Ref<Text> _provincesText;
    Ref<Text> _incomeText;
    Ref<IncomeUpgrade> _income;

    static std::string LevelText(int level);
    static std::string ProvincesText(int provinces);
    static std::string IncomeText(float income);

private:
    // Polled each frame: a conquest, an AI turn or an upgrade may change any of them.
    void Update() override;
    Status Current() const;
    void Show(const Status& status);

    Status _shown;
};
