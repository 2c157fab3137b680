// The window's fullscreen switch answers F11 and Alt+Enter, and nothing else a player types.
#if BF_HAVE_FRONTEND
#include <gtest/gtest.h>

#include "frontend/FullscreenKey.h"

namespace {
// Hands IsFullscreenKey a key symbol with a modifier mask and compares its answer with the one the
// row expects, so another key combination needs only another row.
struct KeyCase {
    const char* name;
    SDL_Keycode sym;
    Uint16 mod;
    bool switches;
};

class FullscreenKey : public testing::TestWithParam<KeyCase> {};

TEST_P(FullscreenKey, SwitchesOnlyOnItsKeys) {
    const KeyCase& c = GetParam();
    // Zeroed first, so that only the symbol and the modifiers set below can decide the answer.
    SDL_Keysym key{};
    key.sym = c.sym;
    key.mod = c.mod;
    EXPECT_EQ(IsFullscreenKey(key), c.switches);
}

// Left Alt is paired with the main Enter and right Alt with the keypad's, so a check that knows
// only one side or one key fails. Control with Enter and Alt with a letter show that neither half
// is enough alone.
INSTANTIATE_TEST_SUITE_P(Cases, FullscreenKey,
                         testing::Values(KeyCase{"F11", SDLK_F11, KMOD_NONE, true},
                                         KeyCase{"F11WithShift", SDLK_F11, KMOD_LSHIFT, true},
                                         KeyCase{"LeftAltEnter", SDLK_RETURN, KMOD_LALT, true},
                                         KeyCase{"RightAltKeypadEnter", SDLK_KP_ENTER, KMOD_RALT,
                                                 true},
                                         KeyCase{"EnterAlone", SDLK_RETURN, KMOD_NONE, false},
                                         KeyCase{"ControlEnter", SDLK_RETURN, KMOD_LCTRL, false},
                                         KeyCase{"AltOtherKey", SDLK_a, KMOD_LALT, false},
                                         KeyCase{"F10", SDLK_F10, KMOD_NONE, false}),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
#endif
