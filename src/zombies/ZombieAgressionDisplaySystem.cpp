/*
 * Turns a plan into arrows on the map, one from each key to each of its targets, and takes them
 * away again. The arrows are remembered per key in _lines and also join the shared map markers, so
 * Clear has to remove them from both places.
 */
#include "zombies/ZombieAgressionDisplaySystem.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "worldmap/procedural/ProvinceNeibors.h"
#include "zombies/AggressionArrow.h"
#include "zombies/ConquerTree.h"

namespace {
// Arrows lie flat on the map, whatever depth the provinces' objects stand at.
Vector3 OnMap(Vector3 position) {
    return {position.x, position.y, 0};
}
}  // namespace

void ZombieAgressionDisplaySystem::DisplayProvincesInDanger(const ConquerTree& frontlineTree) {
    // Starts a new list without destroying the objects of the old one, so a caller showing a
    // second plan calls Clear first.
    _lines = Lines{};
    for (const ConquerTree::Branch& branch : frontlineTree.Branches()) {
        if (!branch.Key) continue;
        // These references hold only until the next emplace_back, which may move the list; they
        // are not used beyond this pass.
        auto& [key, arrows] = _lines->emplace_back(branch.Key, std::vector<Ref<AggressionArrow>>{});
        for (const ProvincePtr& target : branch.Targets)
            if (target)
                if (Ref<AggressionArrow> arrow = MakeArrow(*key, *target)) arrows.push_back(arrow);
    }
}

Ref<AggressionArrow> ZombieAgressionDisplaySystem::MakeArrow(const Province& from,
                                                             const Province& to) {
    if (!_arrow) return nullptr;
    SceneObject& object = GetObject().GetScene().Instantiate(_arrow, OnMap(from.Pos()));
    auto* arrow = object.GetComponent<AggressionArrow>();
    if (!arrow) return nullptr;
    arrow->SetLine(OnMap(from.Pos()), OnMap(to.Pos()));
    if (_provinceNeibors) _provinceNeibors->Markers.push_back(&object);
    return arrow;
}

void ZombieAgressionDisplaySystem::Clear() {
    if (!_lines) return;
    for (auto& [key, arrows] : *_lines) {
        while (!arrows.empty()) {
            const Ref<AggressionArrow> arrow = arrows.front();
            arrows.erase(arrows.begin());
            // An arrow that no longer exists has only its entry dropped.
            if (!arrow) continue;
            SceneObject* object = &arrow->GetObject();
            // The marker entry goes before the object does, so the shared list is not left
            // pointing at a destroyed arrow.
            if (_provinceNeibors)
                std::erase_if(_provinceNeibors->Markers,
                              [object](const Ref<SceneObject>& m) { return m.Get() == object; });
            GetObject().GetScene().Destroy(*object);
        }
    }
}
