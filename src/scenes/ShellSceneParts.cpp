/*
 * Builds pieces that several scenes put together the same way, and wires each to the component
 * that drives it afterwards. The caller supplies the scene, canvas or window to build on.
 * MakeLoadingScreen also records its panel in a static field of FancyLoad, so the screen built
 * last is the one in use.
 */
#include "scenes/ShellSceneParts.h"

#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasGroupShowUp.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "shell/FancyLoad.h"
#include "shell/LoadSceenDisplayer.h"
#include "shell/ShellSettings.h"
#include "shell/VersionDisplayer.h"

namespace ShellSceneParts {
namespace {
constexpr Color c_screenColor{0.08f, 0.1f, 0.14f, 1};
constexpr Color c_barColor{0.36f, 0.78f, 0.38f, 1};
}  // namespace

SceneObject& MakeCamera(Scene& scene) {
    SceneObject& object = scene.CreateObject("Main Camera");
    object.SetTag("MainCamera");
    object.GetTransform().SetPosition({0, 0, -10});
    object.AddComponent<Camera>();
    return object;
}

SceneObject& MakeLoadingScreen(UiBuilder& canvas) {
    UiBuilder& screen = canvas.Panel("LoadingScreen");
    screen.Object().AddComponent<Image>().color = c_screenColor;
    screen.Label("Title", "Borderfall", UiAnchors::Center({900, 200}, {0, 300}), 110);
    Slider& bar = screen.Slider("LoadingBar", 0, 1, UiAnchors::Center({800, 50}, {0, -300}));
    // The bar only shows progress: with both flags off a touch cannot move the value away from
    // what the load reports.
    bar.draggable = false;
    bar.interactable = false;
    bar.fillRect->GetComponent<Image>()->color = c_barColor;
    Text& percent = screen.Label("LoadingPercent", "0%", UiAnchors::Center({400, 80}, {0, -380}));
    auto& displayer = screen.Object().AddComponent<LoadSceenDisplayer>();
    displayer._text = &percent;
    displayer._slider = &bar;
    FancyLoad::_loadingScreen = &screen.Object();
    return screen.Object();
}

void FadeIn(SceneObject& window) {
    // A GameError from the load is not caught here; it reaches the caller before the window has
    // been changed.
    const ShellSettings settings = ShellSettings::Load();
    window.AddComponent<CanvasGroup>();
    auto& showUp = window.AddComponent<CanvasGroupShowUp>();
    showUp._curve = settings.PanelCurve;
    showUp._speed = settings.PanelSpeed;
    showUp._fadeInOnEnable = true;
}

void MakeVersionLabel(UiBuilder& canvas) {
    Text& version = canvas.Label("Version", "", UiAnchors::At({1, 0}, {300, 60}, {-170, 50}), 30);
    // Aligned to the right so that a longer version text grows inward, away from the screen's
    // edge.
    version.alignment = TextAnchor::MiddleRight;
    version.GetObject().AddComponent<VersionDisplayer>()._text = &version;
}
}  // namespace ShellSceneParts
