// `borderfall --replay FILE`: plays a recorded battle again headless in a battle scene of its own,
// with a throw-away data folder so nothing the player keeps is written, and says whether it ended
// the same. A file of another build or a damaged one is refused before anything plays.
#pragma once

#include <filesystem>

namespace ReplayRunner {
// 0 when the replay ended the same, 1 when it went apart or the file was refused.
int Run(const std::filesystem::path& file, const std::filesystem::path& assetsDir);
}  // namespace ReplayRunner
