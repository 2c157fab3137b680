/*
 * Points the marker at the king ball of fraction 0 and dresses its flag from that fraction's pack.
 * Init hooks SetData to the map's start event, and Start adds the events that hide the marker and
 * swap its flag. Below ShowFromLevel neither subscribes, so the marker is left switched off.
 */
#include "worldmap/PlayerMarker.h"

#include "battle/GameManager.h"
#include "platform/core/SceneObject.h"
#include "platform/input/PointerEventData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "skins/SkinSystem.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/RegionNode.h"
#include "worldmap/model/Level.h"
#include "worldmap/model/WorldState.h"

namespace {
constexpr size_t c_player = 0;

// Returns a pointer into the Fractions vector, or null without a world or with an empty list. Use
// it at once: a change to the vector can leave it dangling.
const Fraction* PlayerFraction() {
    const auto& controller = WorldState::Current;
    if (!controller || controller->Fractions.size() <= c_player) return nullptr;
    return &controller->Fractions[c_player];
}
}  // namespace

void PlayerMarker::Init() {
    if (Level::Current() < ShowFromLevel) {
        TurnOff();
        return;
    }
    RegionFractionsSystem::OnRegionsStart.AddListener([self = Ref<PlayerMarker>(this)] {
        if (self) self->SetData();
    });
}

void PlayerMarker::Start() {
    if (Level::Current() < ShowFromLevel) return;
    if (const auto& manager = Tamber::Balance::GameManager::Instance)
        manager->OnBattleStartEvent.AddListener([self = Ref<PlayerMarker>(this)] {
            if (self) self->TurnOff();
        });
    _skinListener = SkinSystem::OnSkinUpdate.AddListener([self = Ref<PlayerMarker>(this)] {
        if (self) self->SetSkin();
    });
}

// The skin event outlives every scene; the listener holds only a reference that reads null.
void PlayerMarker::OnDestroy() {
    SkinSystem::OnSkinUpdate.RemoveListener(_skinListener);
}

void PlayerMarker::TurnOff() {
    GetObject().SetActive(false);
    if (_displayObject) _displayObject->SetActive(false);
}

void PlayerMarker::SetData() {
    SetSkin();
    const Fraction* player = PlayerFraction();
    if (player && player->MainBall) {
        // A copy taken now, with z flattened to 0: if the king ball moves later, SetData has to
        // run again.
        const Vector3 king = player->MainBall->GetTransform().Position();
        _point = {king.x, king.y, 0};
    }
    BindFlagClick();
}

void PlayerMarker::SetSkin() {
    const Fraction* player = PlayerFraction();
    if (_flagImage && player && player->Pack && player->Pack->BodyPackSkin)
        _flagImage->sprite = player->Pack->BodyPackSkin->Flag;
}

// The flag is the part of the marker the player taps.
void PlayerMarker::BindFlagClick() {
    // _flagClickBound keeps a repeated SetData from adding a second listener, which would make one
    // tap call OnPointerClick twice.
    if (!_flagImage || _flagClickBound) return;
    SceneObject& flag = _flagImage->GetObject();
    Button* button = flag.GetComponent<Button>();
    if (!button) button = &flag.AddComponent<Button>();
    button->onClick.AddListener([self = Ref<PlayerMarker>(this)] {
        if (self) self->OnPointerClick({});
    });
    _flagClickBound = true;
}
