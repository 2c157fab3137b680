/*
 * Tries out an assets folder by running the game's own readers on it and collecting what goes
 * wrong. Check points the resources root at the folder, then goes through the atlas, the audio and
 * the settings in turn, each adding to one shared list of failures. Exceptions derived from
 * std::exception are turned into entries of that list at the smallest step that can fail, so one
 * broken asset does not hide the next.
 */
#include "content/AssetLoadCheck.h"

#include <cmath>
#include <exception>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "ads/AdsSettings.h"
#include "battle/BallVoices.h"
#include "battle/BattleSceneSettings.h"
#include "economy/EconomySettings.h"
#include "events/MapEventSettings.h"
#include "lootboxes/LootBoxSettings.h"
#include "lootboxes/LootBoxesLib.h"
#include "platform/assets/PngFile.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextureAtlas.h"
#include "platform/audio/AudioIndex.h"
#include "platform/audio/WavFile.h"
#include "platform/core/Log.h"
#include "platform/render/AnimatorTweens.h"
#include "selection/SelectionSettings.h"
#include "services/PlayerServicesSettings.h"
#include "shell/ShellSettings.h"
#include "tutorials/TutorialSettings.h"
#include "worldmap/CampaignSettings.h"
#include "worldmap/MapCameraSettings.h"
#include "worldmap/WorldAiSettings.h"
#include "zombies/ZombieAISettings.h"

namespace {
namespace fs = std::filesystem;

const char* const c_atlasFile = "Textures/atlas.json";
const char* const c_audioIndexFile = "Audio/index.json";

// A data asset and the game's reader of it.
struct SettingsReader {
    // Names the asset in a failure; the reader is called without it and finds its data by itself.
    const char* file;
    std::function<void()> read;
};

const std::vector<SettingsReader>& SettingsReaders() {
    // Built once, on the first call. A file with several readers has a row for each, so a failure
    // in one does not keep the others from running.
    static const std::vector<SettingsReader> readers{
        {"Resources/Data/battle.json", [] { BattleSceneSettings::Load(); }},
        {"Resources/Data/worldmap.json", [] { CampaignSettings::Load(); }},
        {"Resources/Data/worldmap.json", [] { WorldAiSettings::Load(); }},
        {"Resources/Data/worldmap.json", [] { MapCameraSettings::Load(); }},
        {"Resources/Data/shell.json", [] { ShellSettings::Load(); }},
        {"Resources/Data/shell.json", [] { TutorialSettings::Load(); }},
        {"Resources/Data/selection.json", [] { SelectionSettings::Load(); }},
        {"Resources/Data/ads-settings.json", [] { DrovaneGames::DrovaneAds::AdsSettings::Load(); }},
        {"Resources/Data/services.json", [] { PlayerServicesSettings::Load(); }},
        {"Resources/Data/animation.json", [] { AnimatorTweens::Load(); }},
        {"Resources/Data/economy.json", [] { EconomySettings::Load(); }},
        {"Resources/Data/lootboxes.json", [] { LootBoxSettings::Load(); }},
        {"Resources/Data/lootboxes.json", [] { LootBoxesLib::Load(); }},
        {"Resources/Data/events.json", [] { MapEventSettings::Load(); }},
        {"Resources/Data/zombies.json", [] { ZombieAISettings::Load(); }},
        {c_audioIndexFile, [] { BallVoices::Load(); }},
    };
    return readers;
}

// Runs a reader; what it threw or logged as a warning or an error is the failure.
std::vector<std::string> Problems(const std::function<void()>& read) {
    // The log is shared with whatever ran before, so its length at this point marks where the
    // reader's own lines begin.
    const size_t logged = Log::Lines().size();
    std::vector<std::string> problems;
    try {
        read();
    } catch (const std::exception& e) {
        problems.push_back(e.what());
    }
    const auto& lines = Log::Lines();
    for (size_t i = std::min(logged, lines.size()); i < lines.size(); ++i)
        if (lines[i].level >= LogLevel::Warning) problems.push_back(lines[i].text);
    return problems;
}

bool Inside(const Rect& r, int width, int height) {
    // Touching the edge counts as inside: x 96 with width 32 fits an image 128 wide, while x 97
    // does not.
    return r.x >= 0 && r.y >= 0 && r.width >= 0 && r.height >= 0 && r.x + r.width <= width &&
           r.y + r.height <= height;
}

// The root the game reads from, set to the checked folder for the checks' time.
class RootFor {
public:
    // Saves the current root before replacing it, so that the destructor can put it back, also
    // when an exception ends the checks.
    explicit RootFor(const fs::path& folder) : _previous(Resources::Root()) {
        Resources::SetRoot(folder);
    }
    ~RootFor() { Resources::SetRoot(_previous); }
    // A copy would restore the root a second time, at the end of its own life.
    RootFor(const RootFor&) = delete;
    RootFor& operator=(const RootFor&) = delete;

private:
    fs::path _previous;
};
}  // namespace

AssetLoadCheck::AssetLoadCheck(std::filesystem::path assetsFolder)
    : _folder(std::move(assetsFolder)) {}

std::vector<AssetFailure> AssetLoadCheck::Check() const {
    std::vector<AssetFailure> failures;
    // Has to live until the return, as the settings readers depend on the resources root. The
    // atlas and audio checks build their paths from _folder instead.
    const RootFor root(_folder);
    CheckAtlas(failures);
    CheckAudio(failures);
    CheckSettings(failures);
    return failures;
}

void AssetLoadCheck::CheckAtlas(std::vector<AssetFailure>& out) const {
    TextureAtlas atlas;
    try {
        atlas = TextureAtlas::Load(_folder / c_atlasFile);
    } catch (const std::exception& e) {
        out.push_back({c_atlasFile, "", "atlas-readable", e.what()});
        // Without an atlas there are no sizes or rectangles to compare.
        return;
    }
    const std::string image = "Textures/" + atlas.ImageFile();
    try {
        const PngFile png = PngFile::ReadHeader(atlas.ImagePath());
        if (png.width != atlas.Width() || png.height != atlas.Height())
            out.push_back({image, "", "atlas-size",
                           "the image is " + std::to_string(png.width) + "x" +
                               std::to_string(png.height) + ", the atlas says " +
                               std::to_string(atlas.Width()) + "x" +
                               std::to_string(atlas.Height())});
    } catch (const std::exception& e) {
        // An unreadable image does not end the check: the rectangles below are measured against
        // the size the atlas states, not against the image.
        out.push_back({image, "", "image-readable", e.what()});
    }
    for (const std::string& name : atlas.Names())
        if (!Inside(atlas.Get(name)->TextureRect(), atlas.Width(), atlas.Height()))
            out.push_back({c_atlasFile, "Sprites[" + name + "]", "rect-inside-image",
                           "the rectangle reaches outside the atlas image"});
}

void AssetLoadCheck::CheckAudio(std::vector<AssetFailure>& out) const {
    AudioIndex index;
    try {
        index = AudioIndex::Read(_folder / "Audio");
    } catch (const std::exception& e) {
        out.push_back({c_audioIndexFile, "", "audio-index-readable", e.what()});
        return;
    }
    for (const AudioIndex::Clip& clip : index.clips) {
        const std::string file = "Audio/" + clip.file.filename().string();
        // Caught clip by clip, so the sounds after a broken one are still checked.
        try {
            const WavFile wav = WavFile::ReadHeader(clip.file);
            // Headless runs hear a clip for as long as the index says; the window, the file.
            const double atIndexRate = double(wav.frames) * index.sampleRate / wav.sampleRate;
            // Lengths are compared at the index's rate: 44100 frames at 44100 Hz count as 22050
            // samples when the index rate is 22050. A difference of one sample is let through for
            // rounding, and an index length of 0 skips the comparison.
            if (clip.samples != 0 && std::abs(atIndexRate - double(clip.samples)) > 1)
                out.push_back({file, clip.name, "sound-length",
                               "the sound holds " + std::to_string(size_t(atIndexRate)) +
                                   " samples, the index says " + std::to_string(clip.samples)});
        } catch (const std::exception& e) {
            out.push_back({file, clip.name, "sound-readable", e.what()});
        }
    }
}

void AssetLoadCheck::CheckSettings(std::vector<AssetFailure>& out) const {
    // One reader can yield several failures, one for what it threw and one for each warning or
    // error it logged.
    for (const SettingsReader& reader : SettingsReaders())
        for (const std::string& problem : Problems(reader.read))
            out.push_back({reader.file, "", "loads", problem});
}
