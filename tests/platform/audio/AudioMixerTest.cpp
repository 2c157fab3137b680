// The mixer with no sound card: voices sum and clip at full scale, a silent voice adds nothing
// but keeps its place, loops wrap, pitch changes the speed, and ended voices are reported once.
#include <gtest/gtest.h>

#include "platform/audio/AudioMixer.h"

namespace {
std::shared_ptr<const AudioClip> Clip(std::vector<int16_t> samples) {
    return std::make_shared<const AudioClip>(AudioClip{std::move(samples)});
}

// The buffer starts full of a nonzero value, so a mixer that added to it, or left the tail alone
// once its voices ended, would fail the comparison.
std::vector<int16_t> Mix(AudioMixer& mixer, size_t frames) {
    std::vector<int16_t> out(frames, 12345);  // whatever was in the card's buffer before
    mixer.Mix(out.data(), frames);
    return out;
}

// Two one-shot voices with their gains. The length of want also sets how many frames are mixed, so
// a want longer than both clips checks the silence after them.
struct SumCase {
    const char* name;
    std::vector<int16_t> a;
    float gainA;
    std::vector<int16_t> b;
    float gainB;
    std::vector<int16_t> want;
};

class MixerSum : public testing::TestWithParam<SumCase> {};

TEST_P(MixerSum, AddsTheVoicesAndClipsAtFullScale) {
    const SumCase& c = GetParam();
    AudioMixer mixer;
    mixer.Start(Clip(c.a), c.gainA, 1, false);
    mixer.Start(Clip(c.b), c.gainB, 1, false);
    EXPECT_EQ(Mix(mixer, c.want.size()), c.want);
}

// The clipping cases pair an overflow with an exact fit: 30000 + 10000 = 40000 is held at 32767,
// while 20000 + 12767 = 32767 just fits. At the bottom, -20000 - 12768 = -32768 fits likewise.
INSTANTIATE_TEST_SUITE_P(
    Cases, MixerSum,
    testing::Values(
        SumCase{"two_voices_add", {1000, 2000, -300}, 1, {500, -500, -300}, 1, {1500, 1500, -600}},
        SumCase{"gain_scales", {1000, -1000}, 0.5f, {0, 0}, 1, {500, -500}},
        SumCase{"clips_at_the_top", {30000, 20000}, 1, {10000, 12767}, 1, {32767, 32767}},
        SumCase{"clips_at_the_bottom", {-30000, -20000}, 1, {-10000, -12768}, 1, {-32768, -32768}},
        SumCase{"silent_voice_adds_nothing", {1000, 1000}, 1, {32000, -32000}, 0, {1000, 1000}},
        SumCase{"ended_voices_leave_silence", {100}, 1, {200, 200}, 1, {300, 200, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AudioMixer, OneShotsEndOnceAndLoopsWrap) {
    AudioMixer mixer;
    const auto once = mixer.Start(Clip({1, 2, 3}), 1, 1, false);
    mixer.Start(Clip({10, 20}), 1, 1, true);
    // The loop gives 10, 20, 10, 20, 10 and the one-shot 1, 2, 3 and then nothing, which sums to
    // 11, 22, 13, 20, 10.
    EXPECT_EQ(Mix(mixer, 5), (std::vector<int16_t>{11, 22, 13, 20, 10}));
    // Taking the list empties it, so the second call finds nothing. The loop is still counted as a
    // voice.
    EXPECT_EQ(mixer.TakeFinished(), std::vector<AudioMixer::VoiceId>{once});
    EXPECT_TRUE(mixer.TakeFinished().empty());
    EXPECT_EQ(mixer.VoiceCount(), 1u);
}

TEST(AudioMixer, PitchChangesTheSpeedBetweenSamples) {
    AudioMixer fast, slow;
    fast.Start(Clip({0, 100, 200, 300}), 1, 2, false);
    slow.Start(Clip({0, 100, 200}), 1, 0.5f, false);
    // At pitch 2 the voice reads positions 0 and 2; position 4 is past the clip, hence the 0.
    EXPECT_EQ(Mix(fast, 3), (std::vector<int16_t>{0, 200, 0}));
    // At pitch 0.5 the positions are 0, 0.5, 1, 1.5, 2 and 2.5, and those between samples are
    // interpolated. The last lies halfway from 200 to the silence after the clip: 100.
    EXPECT_EQ(Mix(slow, 6), (std::vector<int16_t>{0, 50, 100, 150, 200, 100}));
}

TEST(AudioMixer, ASilencedVoiceKeepsItsPlace) {
    AudioMixer mixer;
    const auto voice = mixer.Start(Clip({1, 2, 3, 4}), 1, 1, false);
    mixer.SetGain(voice, 0);
    EXPECT_EQ(Mix(mixer, 2), (std::vector<int16_t>{0, 0}));
    mixer.SetGain(voice, 1);
    // Two frames passed at gain 0, so the voice goes on with 3 and 4 instead of starting over at
    // 1.
    EXPECT_EQ(Mix(mixer, 2), (std::vector<int16_t>{3, 4}));
}

// Finished means played to the end. A voice stopped by its caller must not be reported, since the
// caller already knows.
TEST(AudioMixer, AStoppedVoiceIsGoneWithoutEnding) {
    AudioMixer mixer;
    const auto voice = mixer.Start(Clip({500, 500}), 1, 1, false);
    mixer.Stop(voice);
    EXPECT_EQ(Mix(mixer, 2), (std::vector<int16_t>{0, 0}));
    EXPECT_TRUE(mixer.TakeFinished().empty());
}

// Where nobody listens the samples are skipped: voices must end on the sample they end on when
// mixed, and a skip must leave them where a mix of the same length leaves them.
struct SkipCase {
    const char* name;
    size_t length;
    float pitch;
    bool loop;
    size_t skipped;
};

class MixerSkip : public testing::TestWithParam<SkipCase> {};

TEST_P(MixerSkip, MovesTheVoicesAsAMixDoes) {
    const SkipCase& c = GetParam();
    std::vector<int16_t> samples(c.length);
    // Neighbouring samples differ, so a voice left at a slightly different position gives
    // different output afterwards.
    for (size_t i = 0; i < c.length; ++i) samples[i] = int16_t(i * 7 + 1);
    AudioMixer mixed, skipped;
    for (AudioMixer* mixer : {&mixed, &skipped}) {
        mixer->Start(Clip(samples), 1, c.pitch, c.loop);
        // A second voice that runs out within every skip in the table, the shortest being 4
        // frames, so there is an ended voice to report in each case.
        mixer->Start(Clip({3, 3, 3}), 1, 1, false);
    }
    Mix(mixed, c.skipped);
    skipped.Skip(c.skipped);
    EXPECT_EQ(skipped.TakeFinished(), mixed.TakeFinished());
    EXPECT_EQ(skipped.VoiceCount(), mixed.VoiceCount());
    // Eight more frames compare the positions themselves, fractions included, which the counts
    // above cannot show.
    EXPECT_EQ(Mix(skipped, 8), Mix(mixed, 8)) << "the voices go on from the same place";
}

// With uneven_pitch 13 frames reach about 13 * 0.7 = 9.1, between the last sample and the end at
// 10. In the loop 11 * 1.3 = 14.3 wraps twice past 5, to about 4.3.
INSTANTIATE_TEST_SUITE_P(Cases, MixerSkip,
                         testing::Values(SkipCase{"before_the_end", 10, 1, false, 4},
                                         SkipCase{"onto_the_last_sample", 10, 1, false, 9},
                                         SkipCase{"past_the_end", 10, 1, false, 12},
                                         SkipCase{"uneven_pitch", 10, 0.7f, false, 13},
                                         SkipCase{"a_loop_wraps", 5, 1.3f, true, 11}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AudioMixer, AnEmptyClipEndsAtOnce) {
    AudioMixer mixer;
    // Even without a clip the caller gets an id, and that id is reported finished before anything
    // is mixed.
    const auto voice = mixer.Start(nullptr, 1, 1, false);
    EXPECT_EQ(mixer.VoiceCount(), 0u);
    EXPECT_EQ(mixer.TakeFinished(), std::vector<AudioMixer::VoiceId>{voice});
}
}  // namespace
