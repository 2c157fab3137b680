// The sound bank on a folder of its own: a clip recorded in another format comes out as mono at
// the index's rate, and a clip whose file is missing, damaged, cut short or longer than its
// header says is logged and left out while the others still load.
#if BF_HAVE_FRONTEND
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frontend/SoundBank.h"
#include "platform/core/EngineFixture.h"

namespace {
constexpr int c_rate = 22050;

void PutU32(std::ofstream& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.put(char((v >> (8 * i)) & 0xff));
}
void PutU16(std::ofstream& out, uint16_t v) {
    out.put(char(v & 0xff));
    out.put(char(v >> 8));
}

// A 16-bit PCM WAV of `frames` frames of a steady level on every channel.
void WriteWav(const std::filesystem::path& file, int rate, uint16_t channels, uint32_t frames) {
    std::ofstream out(file, std::ios::binary);
    const uint32_t data = frames * channels * 2;
    out.write("RIFF", 4);
    PutU32(out, 36 + data);
    out.write("WAVEfmt ", 8);
    PutU32(out, 16);
    PutU16(out, 1);
    PutU16(out, channels);
    PutU32(out, uint32_t(rate));
    PutU32(out, uint32_t(rate) * channels * 2);
    PutU16(out, uint16_t(channels * 2));
    PutU16(out, 16);
    out.write("data", 4);
    PutU32(out, data);
    for (uint32_t i = 0; i < frames * channels; ++i) PutU16(out, 8000);
}

class SoundBankTest : public EngineFixture {
protected:
    SoundBankTest() {
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "index.json") << R"({ "SampleRate": 22050, "Clips": [
            { "Name": "same", "File": "same.wav" },
            { "Name": "stereo", "File": "stereo.wav" },
            { "Name": "missing", "File": "missing.wav" },
            { "Name": "damaged", "File": "damaged.wav" },
            { "Name": "cut", "File": "cut.wav" },
            { "Name": "padded", "File": "padded.wav" } ] })";
        WriteWav(folder / "same.wav", c_rate, 1, 1000);
        WriteWav(folder / "stereo.wav", 2 * c_rate, 2, 2000);
        std::ofstream(folder / "damaged.wav") << "RIFF, but nothing after";
        // A file cut short, and one longer than its header says: SDL would play both.
        WriteWav(folder / "cut.wav", c_rate, 1, 1000);
        std::filesystem::resize_file(folder / "cut.wav", 44 + 1000);
        WriteWav(folder / "padded.wav", c_rate, 1, 1000);
        std::ofstream(folder / "padded.wav", std::ios::binary | std::ios::app) << "tail";
    }
    ~SoundBankTest() override { std::filesystem::remove_all(folder); }

    const std::filesystem::path folder = engine.DataDir() / "Audio";
};

TEST_F(SoundBankTest, ConvertsOtherFormatsAndLeavesOutClipsThatDoNotRead) {
    const SoundBank bank(folder);
    EXPECT_EQ(bank.SampleRate(), c_rate);
    ASSERT_EQ(bank.Clips().size(), 2u);
    EXPECT_EQ(bank.Clips().at("same")->samples.size(), 1000u);
    const auto& stereo = bank.Clips().at("stereo")->samples;
    EXPECT_NEAR(double(stereo.size()), 1000, 20);  // twice the rate and two channels, resampled
    EXPECT_NEAR(stereo[stereo.size() / 2], 8000, 100);
    EXPECT_TRUE(Log::Contains("missing.wav", LogLevel::Error));
    EXPECT_TRUE(Log::Contains("damaged.wav", LogLevel::Error));
    EXPECT_TRUE(Log::Contains("cut.wav", LogLevel::Error));
    EXPECT_TRUE(Log::Contains("padded.wav", LogLevel::Error));
}

TEST_F(SoundBankTest, AnUnreadableIndexIsAnError) {
    std::ofstream(folder / "index.json") << "{ not json";
    EXPECT_THROW(SoundBank{folder}, GameError);
    EXPECT_THROW(SoundBank{folder / "nowhere"}, GameError);
}
}  // namespace
#endif
