// Facts fixed when the game is built: its version, where its data lives in a source-tree build,
// and whether it is a debug build (one without NDEBUG: the Debug build type), which shows the
// debug objects that a release build hides.
#pragma once

#include <string>

namespace BuildInfo {
std::string Version();
std::string DefaultAssetsDir();
bool IsDebugBuild();
}  // namespace BuildInfo
