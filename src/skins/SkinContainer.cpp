/*
 * Gives access to the flag, hat and face lists, asking for the catalogue to be loaded before each
 * read. The counts and `GenerateComplect` use the same accessors, so callers need no loading step
 * of their own. The lists are returned by reference and are the shared ones of `SkinArray`, not
 * copies.
 */
#include "skins/SkinContainer.h"

#include <string>

#include "platform/core/GameError.h"

namespace {
template <typename Skin>
const Skin& At(const std::vector<Skin>& all, int id, const char* kind) {
    // With 10 hats, 0 to 9 pass and 12 raises "Hat id 12 out of bounds".
    if (id < 0 || size_t(id) >= all.size())
        throw GameError(std::string(kind) + " id " + std::to_string(id) + " out of bounds");
    return all[size_t(id)];
}
}  // namespace

int SkinContainer::FlagCount() const {
    return int(_bodySkins().size());
}
int SkinContainer::HatCount() const {
    return int(_hatSkins().size());
}
int SkinContainer::FaceCount() const {
    return int(_faceSkins().size());
}

const std::vector<BodySkinPtr>& SkinContainer::_bodySkins() const {
    SkinArray::LoadCatalogue();
    return SkinArray::AllFlags;
}

const std::vector<HatSkinPtr>& SkinContainer::_hatSkins() const {
    SkinArray::LoadCatalogue();
    return SkinArray::AllHats;
}

const std::vector<FaceSkinPtr>& SkinContainer::_faceSkins() const {
    SkinArray::LoadCatalogue();
    return SkinArray::AllFaces;
}

FractionComplectPtr SkinContainer::GenerateComplect(int body, int hat, int face) {
    auto complect = std::make_shared<FractionComplect>();
    // The ids are checked in the order flag, hat, face, so with several bad ones the error names
    // the first.
    complect->SetFractionSkin(At(_bodySkins(), body, "Body"));
    complect->SetFractionHat(At(_hatSkins(), hat, "Hat"));
    complect->SetFractionFace(At(_faceSkins(), face, "Face"));
    return complect;
}
