// Facts fixed when the game is built: its version and where its data lives in a source-tree build.
#pragma once

#include <string>

namespace BuildInfo {
std::string Version();
std::string DefaultAssetsDir();
}  // namespace BuildInfo
