// The skin catalogue: every flag, hat, face and pack the game ships, loaded once per process,
// and the lists of pieces the player has unlocked, in the order they were unlocked. A piece's id
// is its index in its All list; the folders' load order never changes, so stored ids stay valid.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "skins/catalogue/BodySkin.h"
#include "skins/catalogue/FaceSkin.h"
#include "skins/catalogue/HatSkin.h"
#include "skins/catalogue/SkinPack.h"

class SkinArray final : public Component {
public:
    static constexpr const char* c_flagsFolder = "Skins/Bodes/";
    static constexpr const char* c_hatsFolder = "Skins/Hats/";
    static constexpr const char* c_facesFolder = "Skins/Faces/";
    static constexpr const char* c_packsFolder = "Skins/Packs/";

    static inline Ref<SkinArray> _instance;

    static inline std::vector<BodySkinPtr> AllFlags;
    static inline std::vector<HatSkinPtr> AllHats;
    static inline std::vector<FaceSkinPtr> AllFaces;
    static inline std::vector<SkinPackPtr> AllPacks;
    static inline std::vector<BodySkinPtr> UnlockedFlags;
    static inline std::vector<HatSkinPtr> UnlockedHats;
    static inline std::vector<FaceSkinPtr> UnlockedFaces;

    // Loads the catalogue and, once per process, builds the unlocked lists from the stored ids.
    static void Init();
    // The catalogue alone; a no-op once loaded. Everything that turns ids into pieces needs it.
    static void LoadCatalogue();
    // Pieces and packs by their asset name; null for a name the catalogue does not hold.
    static BodySkinPtr FindFlag(const std::string& name);
    static HatSkinPtr FindHat(const std::string& name);
    static FaceSkinPtr FindFace(const std::string& name);
    static SkinPackPtr FindPack(const std::string& name);
    // Forgets the catalogue and the unlocked lists, as a new process starts (tests).
    static void Unload();

    // The first instance keeps itself across scene loads and runs Init; later ones remove
    // their own object.
    void Awake() override;

private:
    static void BuildUnlockedLists();

    static inline bool _catalogueLoaded = false;
    static inline bool _unlockedBuilt = false;
};
