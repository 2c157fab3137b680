#include "app/LabWorkerPool.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <sstream>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
constexpr size_t c_readChunk = 4096;
constexpr int c_execFailed = 127;

std::string Describe(const LabWorkerPool::Job& job) {
    return "level " + std::to_string(job.level) + " seed " + std::to_string(job.seed);
}

std::string ExitText(int status) {
    if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
    return "ended oddly";
}
}  // namespace

LabWorkerPool::LabWorkerPool(std::filesystem::path program, std::vector<std::string> sharedArgs,
                             int workers)
    : _program(std::move(program)),
      _sharedArgs(std::move(sharedArgs)),
      _workers(std::max(1, workers)) {}

std::vector<LabBattleResult> LabWorkerPool::RunAll(const std::vector<Job>& jobs,
                                                   std::vector<std::string>& failures) {
    std::vector<LabBattleResult> results;
    std::vector<Running> running;
    size_t next = 0;
    while (next < jobs.size() || !running.empty()) {
        while (next < jobs.size() && int(running.size()) < _workers) {
            Running worker = Start(jobs[next++]);
            if (worker.pid < 0)
                failures.push_back(Describe(worker.job) + ": " + worker.output);
            else
                running.push_back(std::move(worker));
        }
        if (!running.empty()) Collect(running, results, failures);
    }
    return results;
}

// The worker's output goes into a pipe; what it logs to its error stream is dropped, its result
// line or its failure is all the lab reads.
LabWorkerPool::Running LabWorkerPool::Start(const Job& job) {
    Running worker;
    worker.job = job;
    std::array<int, 2> pipeEnds{};
    if (::pipe2(pipeEnds.data(), O_CLOEXEC) != 0) {
        worker.output = std::string("no pipe: ") + std::strerror(errno);
        return worker;
    }
    std::vector<std::string> args{_program.string(), "--lab-battle", std::to_string(job.level),
                                  "--seed", std::to_string(job.seed)};
    args.insert(args.end(), _sharedArgs.begin(), _sharedArgs.end());
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        const int quiet = ::open("/dev/null", O_WRONLY);
        if (quiet >= 0) ::dup2(quiet, STDERR_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(c_execFailed);
    }
    ::close(pipeEnds[1]);
    if (pid < 0) {
        ::close(pipeEnds[0]);
        worker.output = std::string("no worker process: ") + std::strerror(errno);
        return worker;
    }
    worker.pid = pid;
    worker.fd = pipeEnds[0];
    return worker;
}

void LabWorkerPool::Collect(std::vector<Running>& running, std::vector<LabBattleResult>& results,
                            std::vector<std::string>& failures) {
    std::vector<pollfd> polled;
    for (const Running& worker : running) polled.push_back({worker.fd, POLLIN, 0});
    if (::poll(polled.data(), polled.size(), -1) < 0 && errno != EINTR) return;
    std::vector<Running> still;
    for (size_t i = 0; i < running.size(); ++i) {
        Running& worker = running[i];
        if (polled[i].revents == 0) {
            still.push_back(std::move(worker));
            continue;
        }
        std::array<char, c_readChunk> chunk{};
        const ssize_t got = ::read(worker.fd, chunk.data(), chunk.size());
        if (got > 0 || (got < 0 && errno == EINTR)) {
            if (got > 0) worker.output.append(chunk.data(), size_t(got));
            still.push_back(std::move(worker));
            continue;
        }
        Finish(worker, results, failures);
    }
    running = std::move(still);
}

void LabWorkerPool::Finish(Running& worker, std::vector<LabBattleResult>& results,
                           std::vector<std::string>& failures) {
    ::close(worker.fd);
    int status = 0;
    while (::waitpid(worker.pid, &status, 0) < 0 && errno == EINTR) {
    }
    std::istringstream lines(worker.output);
    for (std::string line; std::getline(lines, line);) {
        const auto result = LabBattleResult::Parse(line);
        if (result && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            results.push_back(*result);
            return;
        }
    }
    failures.push_back(Describe(worker.job) + ": the worker reported no result (" +
                       ExitText(status) + ")");
}
