// What is stored about skins: the ids of the unlocked flags, hats and faces (save store) and the
// flag, hat and face the player wears (preference store). Unlocked ids are read once, lazily;
// callers append to the live lists and then call Save.
#pragma once

#include <cstdint>
#include <vector>

class SkinSaver {
public:
    static constexpr const char* c_flagsKey = "SavedBodyFlagsArray";
    static constexpr const char* c_hatsKey = "SavedBodyHatsArray";
    static constexpr const char* c_facesKey = "SavedBodyFacesArray";
    static constexpr const char* c_bodyIdKey = "BodyId";
    static constexpr const char* c_hatIdKey = "HatId";
    static constexpr const char* c_faceIdKey = "FaceId";

    // The worn pieces, read modulo the catalogue size so a stale id falls back into range.
    static int SavedBodyId();
    static int SavedHatId();
    static int SavedFaceId();
    // Stored as given.
    static void SetSavedBodyId(int id);
    static void SetSavedHatId(int id);
    static void SetSavedFaceId(int id);

    // The live unlocked id lists; the first read of any loads all three.
    static std::vector<int32_t>& SavedBodyFlags();
    static std::vector<int32_t>& SavedBodyHats();
    static std::vector<int32_t>& SavedBodyFaces();

    // Reads the three lists from the save store; hat 0 and face 0 are unlocked by default.
    static void Load();
    // Drops repeated ids (the first stays, order kept), then writes the three lists.
    static void Save();

    static bool IsUnlockedFlag(int id);
    static bool IsUnlockedHat(int id);
    static bool IsUnlockedFace(int id);

    // Forgets the lists read so far, so the next read goes to the store (a new process, tests).
    static void Unload();

private:
    static void EnsureLoaded();

    static inline bool _loaded = false;
    static inline std::vector<int32_t> _savedBodyFlags;
    static inline std::vector<int32_t> _savedBodyHats;
    static inline std::vector<int32_t> _savedBodyFaces;
};
