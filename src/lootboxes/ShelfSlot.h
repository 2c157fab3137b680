// One slot of the loot box shelf: shows its box's picture and, while the box waits, a countdown
// and a bar that fills as the time passes; "Ready" once the box may be opened for free. The
// stored ready time, not the countdown, decides readiness whenever the slot is shown again.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "lootboxes/LootBoxData.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class Image;
class SceneObject;
class Text;

class ShelfSlot final : public Component {
public:
    static constexpr const char* c_readyText = "<color=green>Ready</color>";

    // Set in the slot's template.
    Ref<SceneObject> _lootBoxUiOrigin;
    Ref<Image> _lootBoxIcon;
    Ref<Text> _tillOpenBoxTimerText;
    Ref<Image> _tillOpenBoxTimerFiller;

    const std::optional<LootBoxData>& Data() const { return _data; }
    bool IsEmpty() const { return !_data.has_value(); }
    bool IsReady() const { return _ready; }
    const std::string& TimerText() const;
    int ID() const { return _id; }
    void SetSlotID(int id) { _id = id; }
    float SecondsLeft() const { return _currentSecondsTillLootBoxOpen; }

    void SubscribeOnClick(std::function<void(ShelfSlot&)> callback);
    ListenerHandle SubscribeToTimerUpdate(std::function<void(bool, std::string)> callback);
    void UnsubscribeFromTimerUpdate(ListenerHandle handle);
    // The slot's tap.
    void Click();

    void SetupAsEmpty();
    void SetupAsFilled(LootBoxData data);
    void SetupAsReadyForOpen();
    // One second of the countdown; true when the box has become ready.
    bool UpdateTimer();

private:
    void OnEnable() override;
    void OnDisable() override;
    // Seconds from now to the ready time, from 0 up to the whole open time: a clock set back
    // must not make a box wait longer than its kind does, nor run its bar backwards.
    void ReadSecondsLeft();
    void StartCountdownOrReady();
    void StopCountdown();
    void SetFill(float amount);
    Routine Countdown();

    std::optional<LootBoxData> _data;
    bool _ready = false;
    int _id = 0;
    RoutineHandle _timerRoutine;
    float _currentSecondsTillLootBoxOpen = 0;
    float _totalSecondsTillLootBoxOpen = 0;
    std::function<void(ShelfSlot&)> _onClickCallback;
    Event<bool, std::string> _onTimerUpdate;
};
