// The log file goes on after a write that failed for want of room, once there is room again.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include "platform/core/Log.h"
#include "platform/store/TempFolder.h"

namespace {
// Caps the size of files this process writes, as a full disk would, until it goes out of scope.
class FileSizeCap {
public:
    explicit FileSizeCap(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_saved);
        _oldHandler = signal(SIGXFSZ, SIG_IGN);
        rlimit cap = _saved;
        cap.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &cap);
    }
    ~FileSizeCap() {
        setrlimit(RLIMIT_FSIZE, &_saved);
        signal(SIGXFSZ, _oldHandler);
    }

private:
    rlimit _saved{};
    sighandler_t _oldHandler;
};
}  // namespace

TEST(LogFile, GoesOnAfterAWriteFailedForWantOfRoom) {
    TempFolder folder;
    const auto file = folder / "borderfall.log";
    Log::SetEcho(false);
    Log::OpenFile(file);
    Log::Info("before");
    {
        const FileSizeCap cap(TempFolder::Read(file).size() + 8);
        Log::Info("a line far too long to fit in the room that is left");
    }
    Log::Info("after");
    Log::CloseFile();
    Log::SetEcho(true);
    const std::string text = TempFolder::Read(file);
    EXPECT_NE(text.find("before"), std::string::npos);
    EXPECT_NE(text.find("after"), std::string::npos) << text;
}
