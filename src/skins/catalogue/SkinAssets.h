// Reads the pieces of a skin data asset: sprites by their atlas name, colours as [r, g, b, a].
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace SkinAssets {
// The atlas sprite named by `asset[key]`; null when the key holds null (a hat-less hat).
SpritePtr SpriteAt(const nlohmann::json& asset, const std::string& key);
Color ColorAt(const nlohmann::json& asset, const std::string& key);
std::string NameOf(const nlohmann::json& asset);
}  // namespace SkinAssets
