// The real world map in the middle of a zombie outbreak, for the zombie benchmarks: whole
// regions, in the map's order, go to the two zombie fractions in turn until they hold a third of
// the world; each fraction is played by its zombie AI, as the map scene sets them up. Restore()
// puts every province back with the owner it had then, so each measured step starts alike.
#pragma once

#include <algorithm>
#include <vector>

#include "RealMap.h"
#include "zombies/ProvinceCounterSystem.h"
#include "zombies/ZombieAILogic.h"
#include "zombies/ZombieFractionsHandler.h"

class ZombieWorld {
public:
    explicit ZombieWorld(int level) : map(level) {
        SceneObject& zombies = map.engine.GetScene().CreateObject("Zombies");
        handler = &zombies.AddComponent<ZombieFractionsHandler>();
        for (int fraction : ZombieFractionsHandler::ZombieFractions) {
            auto& logic = zombies.AddComponent<ZombieAILogic>();
            logic._zombieFractionID = fraction;
            handler->_zombieAis.push_back(&logic);
            map.ai->_logicOverrideArray.push_back({fraction, &logic});
        }
        ZombieFractionsHandler::SetZombieIsSpawned(true);
        GiveZombiesAThird();
        for (const Ref<Region>& region : map.controller->Regions)
            for (const ProvincePtr& province : region->Provinces)
                _owners.push_back({province, province->Fraction});
        _kings = KingProvinces();
    }

    // Every province back with its owner of the start, the lists and kings as they were.
    void Restore() {
        for (Fraction& fraction : map.controller->Fractions) fraction.Provinces.clear();
        for (auto& [province, owner] : _owners) {
            province->Fraction = owner;
            if (Fraction* fraction = Fraction::ById(owner)) fraction->Provinces.push_back(province);
        }
        for (size_t i = 0; i < _kings.size(); ++i)
            map.controller->Fractions[i].ProvinceWithKing = _kings[i];
        map.ai->BlockedFracs.clear();
    }

    // The map's start: both zombie fractions plan.
    void Plan() {
        for (const Ref<ZombieAILogic>& logic : handler->_zombieAis) logic->CalculatePlans();
    }

    // The zombies' share of all provinces now.
    double ZombieShare() const {
        size_t held = 0;
        for (auto& [province, owner] : _owners)
            held += ZombieFractionsHandler::IsZombieFraction(province->Fraction);
        return double(held) / double(std::max<size_t>(1, _owners.size()));
    }

    RealMap map;
    ZombieFractionsHandler* handler = nullptr;

private:
    void GiveZombiesAThird() {
        const int third = ProvinceCounterSystem::AllProvincesCount() / 3;
        int given = 0;
        size_t turn = 0;
        for (const Ref<Region>& region : map.controller->Regions) {
            if (given >= third) break;
            const int to = ZombieFractionsHandler::ZombieFractions[turn++ % 2];
            for (const ProvincePtr& province : region->Provinces) {
                if (Fraction* owner = Fraction::ById(province->Fraction))
                    std::erase(owner->Provinces, province);
                region->SaveChanges(*province, to);
                ++given;
            }
            map.controller->Fractions[size_t(to)].ProvinceWithKing = region->Provinces.front();
        }
    }

    std::vector<ProvincePtr> KingProvinces() const {
        std::vector<ProvincePtr> kings;
        for (const Fraction& fraction : map.controller->Fractions)
            kings.push_back(fraction.ProvinceWithKing);
        return kings;
    }

    std::vector<std::pair<ProvincePtr, int>> _owners;
    std::vector<ProvincePtr> _kings;
};
