// The dialog of a shelved loot box: its name, a countdown while it waits, and the buttons that
// open it by watching an ad, open it once its time is up, or close the dialog.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

class Button;
class Image;
class SceneObject;
class Shelf;
class ShelfSlot;
class Text;

class LootBoxDialogWindow final : public Component {
public:
    // Set in the scene.
    Ref<SceneObject> _window;
    Ref<Text> _lootBoxName;
    Ref<Image> _lootBoxIcon;
    Ref<Text> _lootBoxTimer;
    Ref<Button> _openByAds;
    Ref<Button> _openByTimerExpired;
    Ref<Button> _closeWindow;

    ShelfSlot* SelectedSlot() const { return _selectedSlot.Get(); }
    bool Active() const;
    // Hiding stops following the selected slot and forgets it.
    void SetActive(bool value);
    void Subscribe(std::function<void()> openByTimer, std::function<void()> openByAds);
    void Setup(ShelfSlot& slotToView, Shelf& shelf);
    void HideButtons();
    void ShowButtons();
    void UpdateTimerText(bool readyToOpen, const std::string& text);
    void Close();

private:
    void Awake() override;
    void StopListening();
    static void Show(const Ref<Button>& button, bool shown);
    static bool Shown(const Ref<Button>& button);

    Ref<ShelfSlot> _selectedSlot;
    ListenerHandle _timerListener;
    bool _listening = false;
};
