/*
 * Candidates collects the neighbours the player does not own; TryOpen opens on whether there are
 * some, and YesAction draws one, hands it over, saves and restarts the scene.
 */
#include "events/TakeProvEvent.h"

#include <algorithm>

#include "events/MapEventHelpers.h"
#include "platform/core/Engine.h"
#include "platform/store/SaveStore.h"
#include "shell/RestartScene.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/model/NeiborHelper.h"
#include "worldmap/model/Region.h"
#include "worldmap/model/SaveProvinceSystem.h"

using Tamber::ProceduralLevels::NeiborHelper;

bool TakeProvEvent::TryOpen() {
    MoneyCostEvent::TryOpen();
    return !Candidates().empty();
}

void TakeProvEvent::YesAction() {
    // The list is built afresh, since ownership may have changed after the window opened; if it is
    // now empty, nothing is given, saved or restarted.
    const ProvincePtr bought = MapEventHelpers::Draw(Candidates(), GetRandom());
    if (!bought) return;
    // The bought land and the restart mark go to the file in one write.
    SaveStore::Batch oneWrite(GetEngine().Saves());
    MapEventHelpers::GiveProvince(bought, RegionFractionsSystem::c_playerFraction);
    SaveProvinceSystem::Save();
    RestartScene::CallRestartSceneStatic();
}

std::vector<ProvincePtr> TakeProvEvent::Candidates() {
    std::vector<ProvincePtr> candidates;
    for (const ProvincePtr& own : MapEventHelpers::PlayerProvinces()) {
        if (!own->ParentRegion) continue;
        // The search covers just the own province's region. A candidate bordering two of the
        // player's provinces is found twice but added once, so the draw does not favour it.
        for (const ProvincePtr& near : NeiborHelper::GetProvinceNeibor(
                 own->ParentRegion->Provinces, *own, NeiborHelper::c_sortCount,
                 NeiborHelper::c_segmentAngel, NeiborHelper::c_distCountRule, 0))
            if (near->Fraction != RegionFractionsSystem::c_playerFraction &&
                std::ranges::find(candidates, near) == candidates.end())
                candidates.push_back(near);
    }
    return candidates;
}
