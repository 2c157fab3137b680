/*
 * Reads a recording, plays it in a fresh engine and reports the verdict as text and as a return
 * code. The file is read before anything is built, so a refused one costs no engine; the assets
 * folder is set before the scene is made.
 */
#include "app/ReplayRunner.h"

#include <iostream>
#include <memory>

#include "app/BuildInfo.h"
#include "platform/assets/Resources.h"
#include "platform/core/Engine.h"
#include "replay/BattleReplayer.h"
#include "replay/ReplayFile.h"
#include "scenes/BattleScene.h"

namespace {
constexpr int c_same = 0, c_apart = 1;
}  // namespace

namespace ReplayRunner {
int Run(const std::filesystem::path& file, const std::filesystem::path& assetsDir) {
    const ReplayRead read = ReplayFile::Read(file, BuildInfo::Version());
    if (!read.Ok()) {
        std::cerr << "borderfall: cannot replay: " << read.error << "\n";
        return c_apart;
    }
    Resources::SetRoot(assetsDir);
    Engine engine;  // its own private data folder: the player's stores stay untouched
    // Declared after the engine, so it is destroyed first.
    const std::unique_ptr<BattleReplayer> replayer = BattleScene::BuildReplay(engine);
    const ReplayVerdict verdict = replayer->Play(read.record);
    (verdict.same ? std::cout : std::cerr) << "replay: " << verdict.text << "\n";
    return verdict.same ? c_same : c_apart;
}
}  // namespace ReplayRunner
