/*
 * Reads four clip lists from the audio index and copies them onto a sounder.
 */
#include "battle/BallVoices.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "battle/BallSounder.h"
#include "platform/assets/Resources.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"

BallVoices BallVoices::Load() {
    const auto file = Resources::Root() / "Audio" / "index.json";
    try {
        std::ifstream in(file);
        const nlohmann::json voices = JsonReader::Parse(in).at("Voices");
        BallVoices out;
        voices.at("Damage").get_to(out.Damage);
        voices.at("Attack").get_to(out.Attack);
        voices.at("Get").get_to(out.Get);
        voices.at("Lose").get_to(out.Lose);
        // Reached only when all four lists have read. If one is missing, those already filled are
        // dropped with the local, so the result is complete or empty.
        return out;
    } catch (const nlohmann::json::exception& e) {
        // Only JSON exceptions end here; any other kind passes on to the caller.
        Log::Error("The ball voices in " + file.string() + " do not read: " + e.what());
        return {};
    }
}

void BallVoices::ApplyTo(BallSounder& sounder) const {
    sounder.Damage = Damage;
    sounder.Attack = Attack;
    sounder.Get = Get;
    sounder.Lose = Lose;
}
