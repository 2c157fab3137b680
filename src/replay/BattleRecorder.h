// Records one battle as it is played: the start state right before the launch, then every frame's
// length and the player's pointer, the board once a second, and the outcome. The finished record
// is handed to OnRecorded (the scene keeps it as a file); the same recorder checks a replay.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "replay/BattleRecord.h"

class Camera;
class Region;
namespace Tamber::Balance {
class GameManager;
}

class BattleRecorder final : public Component {
public:
    // The stored upgrade levels a battle reads.
    static constexpr const char* c_upgradeCodes[] = {"Production", "StartUnit"};

    Event<const BattleRecord&> OnRecorded;

    // Records every battle of the manager from the moment its area is chosen.
    void Bind(Tamber::Balance::GameManager& manager, Camera& camera, std::string build);
    bool Recording() const { return _recording; }
    bool Finished() const { return !_record.outcome.empty(); }
    const BattleRecord& Record() const { return _record; }
    // Battle frames run since the launch.
    int64_t Frame() const;

private:
    // Takes the start state of the battle whose nodes are about to be laid out on `area`.
    void Begin(const Region& area);
    void LateUpdate() override;
    void CaptureFrame();
    void CaptureKey(const char* key);
    void CaptureBoard();
    void End(const char* outcome);

    Ref<Tamber::Balance::GameManager> _manager;
    Ref<Camera> _camera;
    std::string _build;
    BattleRecord _record;
    bool _recording = false;
    int64_t _startFrame = 0;
    int64_t _captured = 0;  // the last battle frame whose length and pointer are recorded
    double _seconds = 0;    // battle seconds run
    double _nextCheck = 1;  // when the next board check is due
};
