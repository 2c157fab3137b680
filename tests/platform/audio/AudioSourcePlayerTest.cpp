// The scene's audio sources heard through the mixer with no sound card: a source plays at its
// volume, one-shots sound over it, and a muted, disabled, inactive or destroyed source is
// silent; a clip that ends tells its source it stopped playing.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "platform/audio/AudioSourcePlayer.h"
#include "platform/core/EngineFixture.h"

namespace {
constexpr int16_t c_toneLevel = 1000;
constexpr int16_t c_blipLevel = 300;

std::shared_ptr<const AudioClip> Level(int16_t level, size_t samples) {
    return std::make_shared<const AudioClip>(AudioClip{std::vector<int16_t>(samples, level)});
}

class AudioSourcePlayerTest : public EngineFixture {
protected:
    AudioSource& MakeSource(const std::string& clip, bool loop) {
        _object = &scene().CreateObject("Speaker");
        AudioSource& source = _object->AddComponent<AudioSource>();
        source.clip = clip;
        source.loop = loop;
        return source;
    }

    // One frame of the game's sound: the player carries out the requests, the card takes
    // `frames` samples; the last one is returned.
    int16_t Hear(size_t frames = 1) {
        player.Update(scene());
        std::vector<int16_t> out(frames);
        mixer.Mix(out.data(), frames);
        return out.back();
    }

    AudioMixer mixer;
    AudioSourcePlayer player{mixer,
                             {{"tone", Level(c_toneLevel, 100)}, {"blip", Level(c_blipLevel, 10)}}};
    SceneObject* _object = nullptr;
};

TEST_F(AudioSourcePlayerTest, PlaysASourceAtItsVolumeAndOneShotsOverIt) {
    AudioSource& source = MakeSource("tone", true);
    source.volume = 0.5f;
    source.Play();
    EXPECT_EQ(Hear(), c_toneLevel / 2);
    source.Play();  // a second Play restarts the clip rather than doubling it
    source.PlayOneShot("blip", 2);
    EXPECT_EQ(Hear(), c_toneLevel / 2 + c_blipLevel);
    source.volume = 1;  // the source's own clip follows its volume
    EXPECT_EQ(Hear(), c_toneLevel + c_blipLevel);
}

struct SilenceCase {
    const char* name;
    std::function<void(AudioSource&, Scene&)> silence;
};

class SilencedSource : public AudioSourcePlayerTest,
                       public testing::WithParamInterface<SilenceCase> {};

TEST_P(SilencedSource, AddsNothing) {
    AudioSource& source = MakeSource("tone", true);
    source.Play();
    source.PlayOneShot("blip");
    ASSERT_EQ(Hear(), c_toneLevel + c_blipLevel);
    GetParam().silence(source, scene());
    Frames(1);  // a destroy takes effect at the end of the frame
    EXPECT_EQ(Hear(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SilencedSource,
    testing::Values(SilenceCase{"muted", [](AudioSource& s, Scene&) { s.mute = true; }},
                    SilenceCase{"disabled", [](AudioSource& s, Scene&) { s.SetEnabled(false); }},
                    SilenceCase{"object_inactive",
                                [](AudioSource& s, Scene&) { s.GetObject().SetActive(false); }},
                    SilenceCase{"destroyed", [](AudioSource& s,
                                                Scene& scene) { scene.Destroy(s.GetObject()); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioSourcePlayerTest, AMutedSourceComesBackWhereItsClipHasGotTo) {
    AudioSource& source = MakeSource("tone", true);
    source.mute = true;
    source.Play();
    EXPECT_EQ(Hear(), 0);
    source.mute = false;
    EXPECT_EQ(Hear(), c_toneLevel);
}

TEST_F(AudioSourcePlayerTest, AClipThatEndsStopsItsSourcePlaying) {
    AudioSource& once = MakeSource("blip", false);
    once.Play();
    Hear(20);
    AudioSource& looping = MakeSource("blip", true);
    looping.Play();
    Hear(20);
    Hear();
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(looping.IsPlaying());
}

TEST_F(AudioSourcePlayerTest, AnUnknownClipIsLoggedOnceAndEndsAtOnce) {
    AudioSource& source = MakeSource("missing", false);
    source.Play();
    Hear();
    source.Play();
    EXPECT_EQ(Hear(), 0);
    EXPECT_FALSE(source.IsPlaying());
    int errors = 0;
    for (const LogLine& line : Log::Lines())
        if (line.level == LogLevel::Error && line.text.find("missing") != std::string::npos)
            ++errors;
    EXPECT_EQ(errors, 1);
}
}  // namespace

// What a listener hears begin: each start of a clip, one-shots too; a clip nobody has, or one
// asked for at no loudness, starts nothing.
TEST_F(AudioSourcePlayerTest, CountsTheClipsThatStart) {
    AudioSource& source = MakeSource("tone", false);
    source.Play();
    source.PlayOneShot("blip");
    source.PlayOneShot("blip");
    source.PlayOneShot("missing");
    source.PlayOneShot("blip", 0);
    Hear();
    source.Play();
    Hear();
    EXPECT_EQ(player.ClipStarts(), (std::map<std::string, int>{{"blip", 2}, {"tone", 2}}));
}
