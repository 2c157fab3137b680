// A moving physics body: each physics step it moves its object by its velocity, or to the
// position asked for by MovePosition. Its position is the object's world position.
#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class Rigidbody2D final : public Component {
public:
    Vector2 velocity;  // world units per second

    Vector2 Position() const;
    // Puts the body there at once.
    void SetPosition(Vector2 position);
    // Moves the body there at the next physics step (instead of moving it by its velocity).
    void MovePosition(Vector2 position) { _pendingMove = position; }

private:
    friend class Physics2D;

    void OnEnable() override;
    void OnDisable() override;
    // One physics step of dt seconds.
    void Advance(float dt);

    std::optional<Vector2> _pendingMove;
    uint32_t _index = 0;
    bool _inSimulation = false;
};
