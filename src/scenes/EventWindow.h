// The look of a map event's window, shared by the map events and the zombie outbreak's events: a
// dimmed full-screen panel named after the event, hidden until the queue shows it, with a fading
// group and a box holding the title and the story; a priced event's three answers bound to it.
#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

namespace EventWindow {
// The canvas of the event windows: over the map's controls and its debug panel, under the end
// screens.
constexpr int c_canvasOrder = 16;
constexpr Vector2 c_wideButton{640, 110};
constexpr Color c_dimColor{0, 0, 0, 0.6f};
constexpr Color c_boxColor{0.16f, 0.19f, 0.25f, 1};

struct Window {
    SceneObject& screen;
    UiBuilder& box;
};

Window Make(UiBuilder& canvas, const std::string& name, const std::string& title,
            const std::string& story);

struct Answers {
    const char* pay;
    const char* payByAd;
    const char* decline;
};

// The window of a yes/no event priced at `cost`, its three buttons bound to the event.
template <typename Event>
Event& Priced(UiBuilder& canvas, const std::string& name, const std::string& title,
              const std::string& story, const Answers& answers, int cost) {
    const Window window = Make(canvas, name, title, story);
    auto& event = window.screen.AddComponent<Event>();
    event._cost = cost;
    Button& pay =
        window.box.Button("PayMoney", answers.pay, UiAnchors::Center(c_wideButton, {0, -40}));
    pay.onClick.AddListener([&event] { event.OnYes(); });
    Button& ad =
        window.box.Button("PayAd", answers.payByAd, UiAnchors::Center(c_wideButton, {0, -165}));
    ad.onClick.AddListener([&event] { event.OnYesAD(); });
    window.box.Button("Decline", answers.decline, UiAnchors::Center(c_wideButton, {0, -290}))
        .onClick.AddListener([&event] { event.OnNo(); });
    event._moneyButton = &pay.GetObject();
    event._adButton = &ad.GetObject();
    event._unlockByMoneyCostText = pay.GetObject().GetComponentInChildren<Text>(true);
    return event;
}
}  // namespace EventWindow
