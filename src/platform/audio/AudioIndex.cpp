/*
 * Reads the audio folder's index.json into a sample rate and a clip list in index order. The clip
 * files themselves are not opened here.
 */
#include "platform/audio/AudioIndex.h"

#include <cstdint>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/GameError.h"
#include "platform/core/JsonReader.h"

AudioIndex AudioIndex::Read(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "index.json";
    std::ifstream in(file);
    if (!in) throw GameError("The audio index " + file.string() + " cannot be opened");
    try {
        const nlohmann::json index = JsonReader::Parse(in);
        AudioIndex out;
        out.sampleRate = JsonReader::WholeAt(index, "SampleRate", 0, INT32_MAX);
        // "Name" and "File" are required, and a clip lacking either fails the whole index;
        // "Samples" may be absent.
        for (const nlohmann::json& clip : index.at("Clips"))
            out.clips.push_back({clip.at("Name").get<std::string>(),
                                 folder / clip.at("File").get<std::string>(),
                                 JsonReader::WholeOr(clip, "Samples", size_t(0))});
        return out;
    } catch (const nlohmann::json::exception& e) {
        throw GameError("The audio index " + file.string() + " does not read: " + e.what());
    }
}
