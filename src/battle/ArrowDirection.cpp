/*
 * Lowers the texture's x offset by 0.1 times the frame's deltaTime until it reaches -5 or less,
 * then stops.
 */
#include "battle/ArrowDirection.h"

#include "platform/core/Time.h"
#include "platform/render/LineRenderer.h"

namespace {
constexpr float c_crawlSpeed = 0.1f;
constexpr float c_crawlEnd = -5;
}  // namespace

void ArrowDirection::Update() {
    if (!linemat) return;
    Vector2& offset = linemat->material.textureOffset;
    if (offset.x > c_crawlEnd) offset.x -= c_crawlSpeed * GetTime().deltaTime;
}
