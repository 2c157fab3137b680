#include "zombies/events/ZombieInfectionPopUp.h"

#include "events/MapEventHelpers.h"
#include "platform/core/Engine.h"
#include "worldmap/model/Fraction.h"
#include "worldmap/model/SaveProvinceSystem.h"
#include "zombies/ZombieFractionsHandler.h"
#include "zombies/events/NewZombieFraction.h"
#include "zombies/events/ZombieEventReport.h"

bool ZombieInfectionPopUp::TryOpen() {
    return ZombieFractionsHandler::ZombieIsSpawned() && MoneyCostEvent::TryOpen();
}

void ZombieInfectionPopUp::OnNo() {
    MoneyCostEvent::OnNo();
    ZombieEventReport::Send("zombie_zombie_infection");
    ConquerePlayerProvinces();
    Engine& engine = GetEngine();
    engine.Scenes().LoadScene(engine.Scenes().ActiveName());
}

// Walks the player's list once, taking the province at each place with the chance of the takes
// still to make among the provinces still ahead. A take shifts the next province into the place
// just visited, which is then passed over. A take that would leave the player with no province
// is not made.
void ZombieInfectionPopUp::ConquerePlayerProvinces() {
    const Fraction* player = Fraction::ById(0);
    if (!player) return;
    int c = int(player->Provinces.size());
    int k = _provincesCountUnderAttack;
    for (int i = 0; i < c && k > 0; ++i) {
        if (GetRandom().Range(0, c - i) >= k) continue;
        if (player->Provinces.size() <= 1) return;
        // A copy: the take removes the province from the list it was read from.
        const ProvincePtr province = player->Provinces[size_t(i)];
        ConquereProvince(province);
        --k;
        --c;
    }
}

void ZombieInfectionPopUp::ConquereProvince(const ProvincePtr& province) {
    Fraction* conqueror = Fraction::ById(_currentZombieFraction);
    if (!conqueror) return;
    NewZombieFraction::Infect(province, _currentZombieFraction, *conqueror,
                              Fraction::ById(province->Fraction));
    SaveProvinceSystem::Save();
}
