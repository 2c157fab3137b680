// The data-consent panel: it asks a player who has not agreed yet to let the ads use their data,
// and asks again when the ad SDK reports that consent applies to this player. Agreeing is
// remembered ("GDRP_ACCEPTED") and passed to the ad SDK.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

class SceneObject;

class GDRPSystem final : public Component {
public:
    static constexpr const char* c_acceptedKey = "GDRP_ACCEPTED";

    // Set in the scene.
    Ref<SceneObject> _panel;

    // Bound to the panel's accept button.
    void Accept();
    bool Accepted();
    // The panel is on screen.
    bool Showing() const;

private:
    void Awake() override;
    void OnDestroy() override;
    void ShowUnlessAccepted();

    ListenerHandle _onInitialized;
};
