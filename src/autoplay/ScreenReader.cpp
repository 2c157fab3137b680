#include "autoplay/ScreenReader.h"

#include <algorithm>
#include <cctype>

#include "battle/GameManager.h"
#include "battle/Node.h"
#include "events/PopUpsManager.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "scenes/BootScene.h"
#include "scenes/GameStartScene.h"
#include "selection/CountrySearch.h"
#include "selection/DisplayingList.h"
#include "selection/DisplayingListItem.h"
#include "selection/FractionSelector.h"
#include "selection/StartButton.h"
#include "shell/EndStageController.h"
#include "shell/TermsDialogPanel.h"
#include "worldmap/ProvinceBase.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/procedural/ProvinceNeibors.h"

namespace {
using Tamber::Balance::GameManager;

// Attack buttons this close to the screen's edge are left alone: half of them may be off it.
constexpr float c_edgeMargin = 0.05f;

bool IsUnder(const SceneObject* object, const SceneObject& root) {
    for (; object; object = object->Parent())
        if (object == &root) return true;
    return false;
}

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

const DisplayingList* Rows(const FractionSelector& selector) {
    return selector._search ? selector._search->_displayingList.Get() : nullptr;
}
}  // namespace

void ScreenReader::SceneLoaded(const std::string& name) {
    Scene& scene = _engine.GetScene();
    _terms = name == BootScene::Name ? scene.FindObjectOfType<TermsDialogPanel>() : nullptr;
    _selector = name == GameStartScene::Name ? scene.FindObjectOfType<FractionSelector>() : nullptr;
    _elementsFrame = -1;
}

std::optional<Vector2> ScreenReader::TermsAcceptButton() {
    if (!_terms || !_terms->_window || !_terms->_window->ActiveInHierarchy()) return std::nullopt;
    return ButtonUnder(*_terms->_window);
}

bool ScreenReader::CountryChosen() const {
    return _selector && _selector->SelectedFraction();
}

std::vector<std::string> ScreenReader::CountryNames() const {
    std::vector<std::string> names;
    if (const DisplayingList* rows = _selector ? Rows(*_selector) : nullptr)
        for (const Ref<DisplayingListItem>& row : rows->Items())
            if (row) names.push_back(row->Name);
    return names;
}

std::string ScreenReader::CountryNamed(const std::string& name) const {
    for (const std::string& country : CountryNames())
        if (Lower(country) == Lower(name)) return country;
    return "";
}

std::string ScreenReader::SearchText() const {
    if (!_selector || !_selector->_search || !_selector->_search->_inputField) return "";
    return _selector->_search->_inputField->GetText();
}

std::optional<Vector2> ScreenReader::SearchField() {
    if (!_selector || !_selector->_search || !_selector->_search->_inputField) return std::nullopt;
    return Element(_selector->_search->_inputField->GetObject());
}

std::optional<Vector2> ScreenReader::CountryRow(const std::string& name) {
    const DisplayingList* rows = _selector ? Rows(*_selector) : nullptr;
    if (!rows) return std::nullopt;
    for (const Ref<DisplayingListItem>& row : rows->Items())
        if (row && row->Name == name && row->_button) return Element(row->_button->GetObject());
    return std::nullopt;
}

std::optional<Vector2> ScreenReader::StartButton() {
    if (!_selector || !_selector->_startButton || !_selector->_startButton->_button)
        return std::nullopt;
    return Element(_selector->_startButton->_button->GetObject());
}

std::optional<Vector2> ScreenReader::PlayButton() {
    const UiElementInfo* play = UiElements::Find(Elements(), c_playButton);
    if (!play || !play->interactable) return std::nullopt;
    return play->screenRect.Center();
}

std::vector<Vector2> ScreenReader::AttackButtons() {
    std::vector<Vector2> taps;
    const RegionFractionsSystem* campaign = RegionFractionsSystem::Instance.Get();
    if (!campaign || !campaign->_neiborsGenerator || !RegionBase::ClickCheck()) return taps;
    for (const Ref<ProvinceBase>& button : campaign->_neiborsGenerator->ProvButtons) {
        if (!button || !button->GetObject().ActiveInHierarchy()) continue;
        const auto at = OnScreen(button->GetTransform().Position().XY());
        if (at && !CoveredByUi(*at)) taps.push_back(*at);
    }
    return taps;
}

std::optional<Vector2> ScreenReader::PopUpButton() {
    const PopUpsManager* popUps = PopUpsManager::_intstance.Get();
    const PopUp* shown = popUps ? popUps->CurrentPopUp() : nullptr;
    if (!shown || !shown->GetObject().ActiveInHierarchy()) return std::nullopt;
    return ButtonUnder(shown->GetObject());
}

bool ScreenReader::BattleRunning() {
    return GameManager::Instance && GameManager::CurrentRegion && !EndScreenButton() &&
           !Returning();
}

std::vector<BattleTactics::Base> ScreenReader::BattleBases() {
    std::vector<BattleTactics::Base> bases;
    if (!GameManager::Instance) return bases;
    const Camera* camera = _camera.Get(_engine);
    if (!camera) return bases;
    for (const Ref<Node>& node : GameManager::Instance->Nodes)
        if (node)
            bases.push_back({node->Fraction(), node->UnitCount(),
                             camera->WorldToScreenPoint(Vector3(node->WorldPosition())).XY()});
    return bases;
}

std::optional<Vector2> ScreenReader::EndScreenButton() {
    const EndStageController* end = EndStageController::Instance.Get();
    if (!end || end->IsReturning()) return std::nullopt;
    return ButtonUnder(end->GetObject());
}

bool ScreenReader::Returning() const {
    return EndStageController::Instance && EndStageController::Instance->IsReturning();
}

std::optional<Vector2> ScreenReader::ButtonUnder(const SceneObject& root) {
    const auto& elements = Elements();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (it->kind == "Button" && it->interactable && IsUnder(it->object, root))
            return it->screenRect.Center();
    return std::nullopt;
}

std::optional<Vector2> ScreenReader::Element(const SceneObject& object) {
    for (const UiElementInfo& element : Elements())
        if (element.object == &object && element.interactable) return element.screenRect.Center();
    return std::nullopt;
}

// A tap there would reach the interface, not the map: any element smaller than the screen.
bool ScreenReader::CoveredByUi(Vector2 screen) {
    const Screen& size = _engine.GetScreen();
    return std::ranges::any_of(Elements(), [&](const UiElementInfo& e) {
        const bool wholeScreen =
            e.screenRect.width >= float(size.width) && e.screenRect.height >= float(size.height);
        return !wholeScreen && e.screenRect.Contains(screen);
    });
}

std::optional<Vector2> ScreenReader::OnScreen(Vector2 world) {
    const Camera* camera = _camera.Get(_engine);
    if (!camera) return std::nullopt;
    const Vector2 viewport = camera->WorldToViewportPoint(Vector3(world)).XY();
    if (viewport.x < c_edgeMargin || viewport.x > 1 - c_edgeMargin || viewport.y < c_edgeMargin ||
        viewport.y > 1 - c_edgeMargin)
        return std::nullopt;
    return camera->WorldToScreenPoint(Vector3(world)).XY();
}

const std::vector<UiElementInfo>& ScreenReader::Elements() {
    const int64_t frame = _engine.GetTime().frameCount;
    if (frame != _elementsFrame) {
        _elements = UiElements::List(_engine);
        _elementsFrame = frame;
    }
    return _elements;
}
