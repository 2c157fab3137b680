// Animator parameters and fired triggers; audio sources queue requests for the front end.
#include <gtest/gtest.h>

#include "platform/core/EngineFixture.h"
#include "platform/render/Animator.h"
#include "platform/render/AudioSource.h"

class AnimatorTest : public EngineFixture {
protected:
    // Bound after the base fixture is constructed, which scene() relies on. It is only a reference
    // to the component on the new object.
    Animator& animator = scene().CreateObject("node").AddComponent<Animator>();
};

TEST_F(AnimatorTest, TriggersStaySetUntilResetOrConsumed) {
    animator.SetTrigger("Capture");
    EXPECT_TRUE(animator.IsTriggerSet("Capture"));
    // Consuming answers whether the trigger was set and clears it in the same call, so one
    // SetTrigger() can be acted on once.
    EXPECT_TRUE(animator.ConsumeTrigger("Capture"));
    EXPECT_FALSE(animator.ConsumeTrigger("Capture"));
    animator.SetTrigger("Open");
    animator.ResetTrigger("Open");
    EXPECT_FALSE(animator.IsTriggerSet("Open"));
}

TEST_F(AnimatorTest, KeepsTheMostRecentFiredTriggersWithTheirTime) {
    // Moves the clock off its start, so that a firing stored with a time of 0 would fail the last
    // check.
    Seconds(1);
    const double now = engine.GetTime().time;
    // Past three capacities, so the oldest have been dropped more than once.
    const size_t count = 3 * Animator::c_firedTriggerCapacity + 3;
    for (size_t i = 0; i < count; ++i) animator.SetTrigger("T" + std::to_string(i));
    const auto& fired = animator.FiredTriggers();
    ASSERT_EQ(fired.size(), Animator::c_firedTriggerCapacity);
    // The list runs from oldest to newest. With a capacity of 4, count would be 15 and the names
    // left would be T11 to T14.
    EXPECT_EQ(fired.front().name, "T" + std::to_string(count - Animator::c_firedTriggerCapacity));
    EXPECT_EQ(fired.back().name, "T" + std::to_string(count - 1));
    EXPECT_DOUBLE_EQ(fired.back().time, now);
}

TEST_F(AnimatorTest, UnsetParametersReadTheirDefaults) {
    animator.SetInteger("Level", 3);
    animator.SetBool("Active", true);
    animator.Play("Idle");
    EXPECT_EQ(animator.GetInteger("Level"), 3);
    EXPECT_EQ(animator.GetInteger("Other"), 0);
    EXPECT_TRUE(animator.GetBool("Active"));
    EXPECT_FALSE(animator.GetBool("Other"));
    EXPECT_EQ(animator.GetFloat("Other"), 0.f);
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

class AudioTest : public EngineFixture {
protected:
    AudioSource& MakeSource(bool playOnAwake) {
        SceneObject& o = scene().CreateObject("audio");
        // The scope stays open until the return, so the clip, loop and playOnAwake are filled in
        // before the source wakes. Woken inside AddComponent(), it would act without them.
        Scene::ConstructionScope scope(scene());
        auto& source = o.AddComponent<AudioSource>();
        source.clip = "music";
        source.loop = true;
        source.playOnAwake = playOnAwake;
        return source;
    }
};

TEST_F(AudioTest, PlayOnAwakeQueuesALoopingPlay) {
    AudioSource& source = MakeSource(true);
    EXPECT_TRUE(source.IsPlaying());
    // Draining hands over the queued requests and empties the queue, as the last check confirms.
    const auto requests = source.DrainRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].kind, AudioSource::Request::Kind::Play);
    EXPECT_EQ(requests[0].clip, "music");
    EXPECT_TRUE(requests[0].loop);
    EXPECT_TRUE(source.PendingRequests().empty());
}

TEST_F(AudioTest, MutedOneShotIsSilentAndDisabledSourceStaysQuiet) {
    AudioSource& source = MakeSource(false);
    source.mute = true;
    // A muted shot is still queued, but with volume 0 in place of 0.5. It does not loop either,
    // although the source itself is set to.
    source.PlayOneShot("click", 0.5f);
    ASSERT_EQ(source.PendingRequests().size(), 1u);
    EXPECT_EQ(source.PendingRequests()[0].volume, 0.f);
    EXPECT_FALSE(source.PendingRequests()[0].loop);
    // Clears the one-shot away, so that an empty queue at the end speaks for Play() alone.
    source.DrainRequests();
    source.SetEnabled(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.PendingRequests().empty());
}

TEST_F(AudioTest, DisablingAPlayingSourceStopsIt) {
    AudioSource& source = MakeSource(true);
    // Takes out the play queued on waking, which leaves the stop as the only request to count.
    source.DrainRequests();
    source.GetObject().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    ASSERT_EQ(source.PendingRequests().size(), 1u);
    EXPECT_EQ(source.PendingRequests()[0].kind, AudioSource::Request::Kind::Stop);
}
