// Where a save-store operation goes: straight to the file, or to the cached copy of the whole
// file that CacheFile loads and StoreCachedFile writes back in one go.
#pragma once

enum class SaveLocation { File, Cache };

struct SaveSettings {
    SaveLocation location = SaveLocation::File;

    static constexpr SaveSettings Direct() { return {SaveLocation::File}; }
    static constexpr SaveSettings Cached() { return {SaveLocation::Cache}; }
};
