// Runs the balance lab's battles in worker processes, this program started again (fork and exec)
// once per battle, as many at a time as asked: the engine keeps global instances, so battles
// cannot share a process. Each worker writes its result on one line of its output.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/LabBattleResult.h"

class LabWorkerPool {
public:
    struct Job {
        int level = 0;
        uint32_t seed = 0;
    };

    // `program` is started with `--lab-battle LEVEL --seed SEED` and then `sharedArgs`.
    LabWorkerPool(std::filesystem::path program, std::vector<std::string> sharedArgs, int workers);

    // The results of the jobs whose worker reported one; a line per job that failed.
    std::vector<LabBattleResult> RunAll(const std::vector<Job>& jobs,
                                        std::vector<std::string>& failures);

private:
    struct Running {
        int pid = -1;
        int fd = -1;
        Job job;
        std::string output;
    };

    Running Start(const Job& job);
    // Reads what the running workers wrote; the finished ones are reaped and removed.
    void Collect(std::vector<Running>& running, std::vector<LabBattleResult>& results,
                 std::vector<std::string>& failures);
    static void Finish(Running& worker, std::vector<LabBattleResult>& results,
                       std::vector<std::string>& failures);

    std::filesystem::path _program;
    std::vector<std::string> _sharedArgs;
    int _workers;
};
