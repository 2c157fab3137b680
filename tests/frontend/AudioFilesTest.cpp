// The committed sound clips: every WAV the audio index names is a plain 16-bit mono PCM file at
// the index's rate whose length is the index's, and is not silent; the balls' voice lists and
// the music the designer data names are clips of the index; the sound bank reads them all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/BuildInfo.h"
#include "battle/BallVoices.h"
#include "platform/assets/Resources.h"
#if BF_HAVE_FRONTEND
#include "frontend/SoundBank.h"
#endif

namespace {
// Checks the WAV files byte by byte against index.json, without going through any audio library.
// The fixture reads the index anew for each test, so the tests share no clip state. The header
// readers do no bounds checks, so the per-clip test asserts the file's size before it calls them.
// The last test, built with the frontend, compares what the sound bank loaded with the same index.
constexpr size_t c_headerBytes = 44;
// Quieter than this (about 1 % of full scale) would be heard as nothing.
constexpr int c_audiblePeak = 330;

std::filesystem::path AudioFolder() {
    return std::filesystem::path(BuildInfo::DefaultAssetsDir()) / "Audio";
}

// A file that cannot be opened leaves nothing to parse, and the parse then throws, which fails the
// test.
nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

// Binary mode keeps bytes that look like line ends unchanged. An unopened file gives an empty
// vector, which the size assertion in the clip test catches.
std::vector<uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Little-endian whatever the host: bytes 10 00 00 00 in hex give 16. Each byte is widened before
// its shift, so the top one cannot overflow a signed int. The caller must make sure that at + 3 is
// inside the vector.
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
           uint32_t(b[at + 3]) << 24;
}
uint16_t U16(const std::vector<uint8_t>& b, size_t at) {
    return uint16_t(b[at] | b[at + 1] << 8);
}
std::string Tag(const std::vector<uint8_t>& b, size_t at) {
    return std::string(b.begin() + long(at), b.begin() + long(at) + 4);
}

// Widening to int before abs matters for the lowest sample: bytes 00 80 in hex read as -32768 and
// count as 32768, which int16_t cannot hold. An odd last byte is skipped, and no samples give 0.
int Peak(const std::vector<uint8_t>& b) {
    int peak = 0;
    for (size_t at = c_headerBytes; at + 1 < b.size(); at += 2)
        peak = std::max(peak, std::abs(int(int16_t(U16(b, at)))));
    return peak;
}

class AudioFiles : public testing::Test {
protected:
    nlohmann::json index = ReadJson(AudioFolder() / "index.json");

    bool HasClip(const std::string& name) const {
        const auto& clips = index.at("Clips");
        return std::any_of(clips.begin(), clips.end(),
                           [&](const nlohmann::json& c) { return c.at("Name") == name; });
    }
};

TEST_F(AudioFiles, EveryClipIsA16BitMonoPcmWaveOfItsIndexedLength) {
    const uint32_t rate = index.at("SampleRate").get<uint32_t>();
    ASSERT_FALSE(index.at("Clips").empty());
    for (const nlohmann::json& clip : index.at("Clips")) {
        const std::string file = clip.at("File").get<std::string>();
        SCOPED_TRACE(file);
        const std::vector<uint8_t> b = ReadBytes(AudioFolder() / file);
        // A bare header fails too, since at least one byte must follow it. The assertion ends the
        // whole test, so later clips are not looked at.
        ASSERT_GT(b.size(), c_headerBytes);
        EXPECT_EQ(Tag(b, 0), "RIFF");
        // The RIFF size leaves out the tag and the size field itself, 8 bytes.
        EXPECT_EQ(U32(b, 4), b.size() - 8);
        EXPECT_EQ(Tag(b, 8), "WAVE");
        EXPECT_EQ(Tag(b, 12), "fmt ");
        EXPECT_EQ(U32(b, 16), 16u);
        EXPECT_EQ(U16(b, 20), 1);  // PCM
        EXPECT_EQ(U16(b, 22), 1);  // mono
        EXPECT_EQ(U32(b, 24), rate);
        // Bytes a second: one channel of 2-byte samples, so a rate of 22050 would need 44100.
        EXPECT_EQ(U32(b, 28), rate * 2);
        EXPECT_EQ(U16(b, 32), 2);
        EXPECT_EQ(U16(b, 34), 16);
        EXPECT_EQ(Tag(b, 36), "data");
        // The data must run to the end of the file, so a further chunk after the samples fails
        // here.
        EXPECT_EQ(U32(b, 40), b.size() - c_headerBytes);
        EXPECT_EQ(U32(b, 40), clip.at("Samples").get<uint32_t>() * 2);
        EXPECT_GT(Peak(b), c_audiblePeak);
    }
}

TEST_F(AudioFiles, TheVoicesAndTheMusicAreClipsOfTheIndex) {
    if (Resources::Root() != BuildInfo::DefaultAssetsDir())
        Resources::SetRoot(BuildInfo::DefaultAssetsDir());
    const BallVoices voices = BallVoices::Load();
    for (const auto* takes : {&voices.Damage, &voices.Attack, &voices.Get, &voices.Lose}) {
        EXPECT_FALSE(takes->empty());
        for (const std::string& take : *takes) EXPECT_TRUE(HasClip(take)) << take;
    }
    const auto data = std::filesystem::path(BuildInfo::DefaultAssetsDir()) / "Resources" / "Data";
    // A missing key throws and fails the test, as does a value that is not a string.
    EXPECT_TRUE(HasClip(ReadJson(data / "battle-scene.json").at("BattleMusic")));
    EXPECT_TRUE(HasClip(ReadJson(data / "shell.json").at("MenuMusic")));
}

#if BF_HAVE_FRONTEND
TEST_F(AudioFiles, TheSoundBankReadsEveryClipAtFullLength) {
    const SoundBank bank(AudioFolder());
    EXPECT_EQ(bank.SampleRate(), index.at("SampleRate").get<int>());
    // With distinct names in the index, equal counts and a successful lookup of each name leave no
    // room for extra clips in the bank.
    ASSERT_EQ(bank.Clips().size(), index.at("Clips").size());
    for (const nlohmann::json& clip : index.at("Clips")) {
        const auto found = bank.Clips().find(clip.at("Name").get<std::string>());
        ASSERT_NE(found, bank.Clips().end()) << clip.at("Name");
        EXPECT_EQ(found->second->samples.size(), clip.at("Samples").get<size_t>());
    }
}
#endif
}  // namespace
