// A headless run's sound: no device, but the scene's sources are followed as the window's mixer
// follows them, so a clip ends when its samples would have been heard and its source may play
// again; a looping one goes on; a run without an audio index goes on silently.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/audio/HeadlessSound.h"
#include "platform/core/EngineFixture.h"
#include "platform/render/AudioSource.h"

namespace {
class HeadlessSoundTest : public EngineFixture {
protected:
    HeadlessSoundTest() {
        std::filesystem::create_directories(_folder);
        // A tenth of a second: six frames.
        std::ofstream(_folder / "index.json") << R"({"SampleRate": 22050, "Clips": [
            {"Name": "take", "File": "take.wav", "Samples": 2205}]})";
    }
    ~HeadlessSoundTest() override { std::filesystem::remove_all(_folder); }

    AudioSource& MakeSource(bool loop) {
        AudioSource& source = scene().CreateObject("Speaker").AddComponent<AudioSource>();
        source.clip = "take";
        source.loop = loop;
        return source;
    }

    const std::filesystem::path _folder =
        std::filesystem::temp_directory_path() /
        ("bf-headless-sound-" +
         std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
};

TEST_F(HeadlessSoundTest, AClipEndsWhenItWouldHaveBeenHeardAndMayPlayAgain) {
    HeadlessSound sound(engine, _folder);
    AudioSource& once = MakeSource(false);
    AudioSource& looping = MakeSource(true);
    once.Play();
    looping.Play();
    Frames(6);
    EXPECT_TRUE(once.IsPlaying());
    Frames(2);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(looping.IsPlaying());
    once.Play();
    Frames(1);
    EXPECT_TRUE(once.IsPlaying());
    EXPECT_TRUE(once.PendingRequests().empty());
}

TEST_F(HeadlessSoundTest, WithoutItsIndexARunHasNoSoundAndSaysWhy) {
    std::filesystem::remove(_folder / "index.json");
    EXPECT_THROW({ HeadlessSound sound(engine, _folder); }, GameError);
}
}  // namespace
