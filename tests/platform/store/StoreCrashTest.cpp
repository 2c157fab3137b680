// A game killed with SIGKILL in the middle of saving leaves a store that reads cleanly and holds
// one of the states it wrote.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/store/SaveStore.h"
#include "platform/store/TempFolder.h"

namespace {
// Every state holds its number twice: as "state" and spread over a list long enough that a
// write takes a while, so the kill lands inside one.
void WriteStatesForever(const std::filesystem::path& file, int ackFd) {
    SaveStore store(file);
    for (int32_t state = 1;; ++state) {
        store.SaveIntList("payload", std::vector<int32_t>(4000, state));
        store.SaveInt("state", state);
        const char ack = 1;
        if (write(ackFd, &ack, 1) != 1) _exit(1);
    }
}

// Lets the child save `states` times, then kills it as soon as its next temp file shows up,
// which is between creating the new text and renaming it over the file.
void KillAfter(const std::filesystem::path& file, int states) {
    const auto temp = std::filesystem::path(file.string() + ".tmp");
    std::filesystem::remove(temp);  // left by the previous kill
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFds[0]);
        WriteStatesForever(file, pipeFds[1]);
    }
    close(pipeFds[1]);
    char ack;
    int acks = 0;
    while (acks < states && read(pipeFds[0], &ack, 1) == 1) ++acks;
    for (int look = 0; look < 1000000 && !std::filesystem::exists(temp); ++look) {
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(pipeFds[0]);
    EXPECT_EQ(acks, states);
    EXPECT_TRUE(WIFSIGNALED(status));
}
}  // namespace

TEST(StoreCrash, KilledWhileWritingLeavesOneOfTheWrittenStates) {
    TempFolder folder;
    const auto file = folder / "save.json";
    Log::SetEcho(false);
    for (int round = 1; round <= 12; ++round) {
        KillAfter(file, round * 3);
        Log::Clear();
        SaveStore store(file);
        const int32_t state = store.LoadInt("state", -1);
        const auto payload = store.LoadIntList("payload");
        EXPECT_FALSE(Log::Contains("", LogLevel::Error)) << "round " << round;
        EXPECT_FALSE(Log::Contains("", LogLevel::Warning)) << "round " << round;
        ASSERT_GE(state, 1) << "round " << round;
        // The payload is written first, so it holds this state or the next one.
        ASSERT_EQ(payload.size(), 4000u);
        EXPECT_TRUE(payload.front() == state || payload.front() == state + 1) << "round " << round;
        EXPECT_EQ(payload.front(), payload.back());
    }
    Log::SetEcho(true);
}

// Watched while the store writes over and over, the backup never goes missing once it exists:
// the new one is renamed over the old instead of being made after the old one is deleted.
TEST(StoreCrash, ABackupIsThereAtEveryInstantOfAWrite) {
    TempFolder folder;
    const auto file = folder / "save.json";
    const auto backup = std::filesystem::path(file.string() + ".bak");
    { SaveStore(file).SaveInt("state", 0); }
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFds[0]);
        WriteStatesForever(file, pipeFds[1]);
    }
    close(pipeFds[1]);
    char ack;
    ASSERT_EQ(read(pipeFds[0], &ack, 1), 1);  // from here on a backup exists
    int missing = 0, acks = 1;
    while (acks < 400) {
        if (!std::filesystem::exists(backup)) ++missing;
        pollfd ready{pipeFds[0], POLLIN, 0};
        if (poll(&ready, 1, 0) == 1 && read(pipeFds[0], &ack, 1) == 1) ++acks;
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(pipeFds[0]);
    EXPECT_EQ(missing, 0);
}
