// Runs the balance lab's battles in worker processes, this program started again (fork and exec)
// as many at a time as asked: the engine keeps global instances, so battles cannot share a
// thread pool. A worker is started once and plays battle after battle, each job given as a line
// on its input and answered by one line on its output; a worker that dies is replaced, and its
// battle is reported as a failure with the reason.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/LabBattleFailure.h"
#include "app/LabBattleResult.h"

class LabWorkerPool {
public:
    struct Job {
        int level = 0;
        uint32_t seed = 0;
    };

    // `program` is started with `--lab-worker` and then `sharedArgs`.
    LabWorkerPool(std::filesystem::path program, std::vector<std::string> sharedArgs, int workers);

    // The results of the battles that gave one; a named failure for each that did not.
    std::vector<LabBattleResult> RunAll(const std::vector<Job>& jobs,
                                        std::vector<LabBattleFailure>& failures);

private:
    struct Worker {
        int pid = -1;
        int input = -1, output = -1;  // our ends of its standard input and output
        std::optional<Job> job;       // the battle it plays now
        std::string unread;           // what it wrote after its last whole line
    };

    // Starts the worker; false with `error` set when no process could be made.
    bool Start(Worker& worker, std::string& error);
    void Give(Worker& worker, std::deque<Job>& queue, std::vector<LabBattleFailure>& failures);
    // Waits until a busy worker writes, then reads what every busy one wrote.
    void Collect(std::vector<Worker>& workers, std::vector<LabBattleResult>& results,
                 std::vector<LabBattleFailure>& failures);
    static void ReadLines(Worker& worker, std::vector<LabBattleResult>& results,
                          std::vector<LabBattleFailure>& failures);
    // Reaps a worker whose output ended; the battle it had is a failure.
    static void Bury(Worker& worker, std::vector<LabBattleFailure>& failures);
    static void Stop(Worker& worker);

    std::filesystem::path _program;
    std::vector<std::string> _sharedArgs;
    int _workers;
};
