#include "platform/audio/AudioIndex.h"

#include <cstdint>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/GameError.h"
#include "platform/core/JsonReader.h"

namespace {
// A whole number from 0 to `most`; a float or a number past it is refused, not converted.
size_t Count(const nlohmann::json& value, size_t most) {
    if (!value.is_number_unsigned() || value.get<uint64_t>() > most)
        throw nlohmann::json::out_of_range::create(406, "not a whole number in range", &value);
    return size_t(value.get<uint64_t>());
}
}  // namespace

AudioIndex AudioIndex::Read(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "index.json";
    std::ifstream in(file);
    if (!in) throw GameError("The audio index " + file.string() + " cannot be opened");
    try {
        const nlohmann::json index = JsonReader::Parse(in);
        AudioIndex out;
        out.sampleRate = int(Count(index.at("SampleRate"), size_t(INT32_MAX)));
        for (const nlohmann::json& clip : index.at("Clips"))
            out.clips.push_back(
                {clip.at("Name").get<std::string>(), folder / clip.at("File").get<std::string>(),
                 clip.contains("Samples") ? Count(clip.at("Samples"), SIZE_MAX) : size_t(0)});
        return out;
    } catch (const nlohmann::json::exception& e) {
        throw GameError("The audio index " + file.string() + " does not read: " + e.what());
    }
}
