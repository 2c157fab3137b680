/*
 * Turns a province's two levels and its owner into sprites, colours and a body scale. SetProve
 * drives the rest and can run again on the same marker after a level changes. Check lets one
 * action through per frame.
 */
#include "worldmap/ProvinceStatDisplay.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "skins/SkinSystem.h"
#include "skins/catalogue/FractionComplect.h"

// Levels 2 and 1 give 0.7 + 0.3 * 3 = 1.6; a sum of 4 reaches the 1.9 cap, and higher sums stay
// there.
float ProvinceStatDisplay::BodyScale(int power, int income) {
    return std::clamp(c_minScale + c_scalePerLevel * float(power + income), c_minScale, c_maxScale);
}

void ProvinceStatDisplay::SetProve(const ProvincePtr& province) {
    if (!province) return;
    SetStars(province->PowerLevel());
    SetCoins(province->IncomeLevel());
    if (SpriteTransf) {
        const float scale = BodyScale(province->PowerLevel(), province->IncomeLevel());
        SpriteTransf->GetTransform().SetLocalScale({scale, scale, scale});
    }
    UpdateSkin(province->Fraction);
    TargetProvince = province;
}

void ProvinceStatDisplay::SetStars(int level) {
    ShowLevel(_starRender.Get(), _stars, level);
}

void ProvinceStatDisplay::SetCoins(int level) {
    ShowLevel(_coinsRender.Get(), _coins, level);
}

void ProvinceStatDisplay::ShowLevel(SpriteRenderer* renderer, const std::vector<SpritePtr>& sprites,
                                    int level) {
    if (!renderer) return;
    renderer->color = level != 0 ? Color::White() : Color::Clear();
    // Level 1 takes entry 0, and a level past the list takes the last entry: level 7 with five
    // sprites shows entry 4. At level 0 the old sprite stays, hidden by the clear colour.
    if (level > 0 && !sprites.empty())
        renderer->sprite = sprites[size_t(std::min(level, int(sprites.size()))) - 1];
}

void ProvinceStatDisplay::UpdateSkin(int fracId) {
    if (!SkinSystem::_instance) return;
    const FractionComplectPtr skin = SkinSystem::GetSkin(fracId);
    if (!skin) return;
    if (_flag && skin->FractionSkin()) _flag->sprite = skin->FractionSkin()->Flag;
    if (const FaceSkinPtr& face = skin->FractionFace()) {
        if (_eyes) _eyes->sprite = face->Eye;
        if (_mouth) _mouth->sprite = face->Mouth;
    }
}

void ProvinceStatDisplay::Check() {
    const int64_t frame = GetTime().frameCount;
    if (frame == _lastActionFrame) return;
    _lastActionFrame = frame;
    ProvinceBase::Check();
}
