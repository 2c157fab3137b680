// The interface's tap: a press of any button of the scene asks the tap's source for its clip
// once, heard over whatever it plays; a button that ignores the press stays silent.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/render/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/TapSound.h"

namespace {
class TapSoundTest : public UiFixture {
protected:
    AudioSource& MakeTap() {
        SceneObject& object = scene().CreateObject("Tap Sound");
        AudioSource& source = object.AddComponent<AudioSource>();
        object.AddComponent<TapSound>().clip = "tap";
        return source;
    }
    static int TapsAsked(const AudioSource& source) {
        int taps = 0;
        for (const AudioSource::Request& r : source.PendingRequests())
            taps += r.kind == AudioSource::Request::Kind::PlayOneShot && r.clip == "tap";
        return taps;
    }

    Button& button = ui.Button("Play", "Play", UiAnchors::Center({300, 100}));
};

TEST_F(TapSoundTest, APressSoundsTheTapOnce) {
    AudioSource& tap = MakeTap();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    input().FeedMouseMove(CenterOf(button).x, CenterOf(button).y);
    input().FeedMouseButton(0, true);
    Frames(1);
    input().FeedMouseButton(0, false);
    Frames(1);  // no sound player drains the request in this engine
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(TapsAsked(tap), 1);
}

TEST_F(TapSoundTest, AButtonThatIgnoresThePressStaysSilent) {
    AudioSource& tap = MakeTap();
    button.interactable = false;
    button.Press();
    EXPECT_EQ(TapsAsked(tap), 0);
    button.interactable = true;
    button.Press();
    EXPECT_EQ(TapsAsked(tap), 1);
}

}  // namespace
