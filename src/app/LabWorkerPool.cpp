/*
 * Plays jobs through long-lived child processes, each joined to the pool by two pipes. RunAll
 * hands idle workers a job through Give, which starts a process when the slot has none, and then
 * waits in Collect for output. ReadLines turns whole lines into results or failures and frees the
 * worker; Bury clears a slot whose output ended. The steps share two marks: a set job means busy,
 * a negative pid means no process.
 */
#include "app/LabWorkerPool.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
constexpr size_t c_readChunk = 4096;
// Start cannot see a failed exec, as the fork itself went well. The child then leaves with this
// status, its output ends, and Bury reports the job with "exit status 127".
constexpr int c_execFailed = 127;

// Resetting to -1 makes a second call do nothing; otherwise it could close a number the system has
// since given to another file.
void Close(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}
}  // namespace

LabWorkerPool::LabWorkerPool(std::filesystem::path program, std::vector<std::string> sharedArgs,
                             int workers)
    : _program(std::move(program)),
      _sharedArgs(std::move(sharedArgs)),
      _workers(std::max(1, workers)) {}

std::vector<LabBattleResult> LabWorkerPool::RunAll(const std::vector<Job>& jobs,
                                                   std::vector<LabBattleFailure>& failures) {
    // A worker that dies while it is given a job must not take the lab with it.
    std::signal(SIGPIPE, SIG_IGN);
    std::vector<LabBattleResult> results;
    std::deque<Job> queue(jobs.begin(), jobs.end());
    std::vector<Worker> workers(std::min(size_t(_workers), jobs.size()));
    for (;;) {
        for (Worker& worker : workers)
            if (!worker.job && !queue.empty()) Give(worker, queue, failures);
        if (std::none_of(workers.begin(), workers.end(), [](const Worker& w) { return w.job; }))
            break;
        Collect(workers, results, failures);
    }
    for (Worker& worker : workers) Stop(worker);
    return results;
}

// A worker that is not running (not yet, or no longer) is started first; one that cannot be
// started fails the job it was to take, so the lab always moves on.
void LabWorkerPool::Give(Worker& worker, std::deque<Job>& queue,
                         std::vector<LabBattleFailure>& failures) {
    const Job job = queue.front();
    queue.pop_front();
    std::string error;
    if (worker.pid < 0 && !Start(worker, error)) {
        failures.push_back({job.level, job.seed, error});
        return;
    }
    const std::string line = std::to_string(job.level) + " " + std::to_string(job.seed) + "\n";
    // A failed write means the worker is gone: its output ends and Collect names the failure.
    [[maybe_unused]] const ssize_t written = ::write(worker.input, line.data(), line.size());
    // Set even when the write failed, since Collect watches just the workers that have a job.
    worker.job = job;
}

// Its output goes into a pipe; what it logs to its error stream is dropped: its result line or
// its failure line is all the lab reads.
bool LabWorkerPool::Start(Worker& worker, std::string& error) {
    // In each pair 0 is the reading end and 1 the writing end. O_CLOEXEC keeps them out of workers
    // started later: a copy of this worker's input held there would keep it open after Stop closes
    // it, and the wait would not end. The copies dup2 makes do not carry the flag, so they outlive
    // the exec.
    std::array<int, 2> jobs{}, lines{};
    if (::pipe2(jobs.data(), O_CLOEXEC) != 0) {
        error = std::string("no pipe: ") + std::strerror(errno);
        return false;
    }
    if (::pipe2(lines.data(), O_CLOEXEC) != 0) {
        error = std::string("no pipe: ") + std::strerror(errno);
        ::close(jobs[0]);
        ::close(jobs[1]);
        return false;
    }
    std::vector<std::string> args{_program.string(), "--lab-worker"};
    args.insert(args.end(), _sharedArgs.begin(), _sharedArgs.end());
    std::vector<char*> argv;
    // argv points into the strings of args, so args must not change between here and the exec.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(jobs[0], STDIN_FILENO);
        ::dup2(lines[1], STDOUT_FILENO);
        const int quiet = ::open("/dev/null", O_WRONLY);
        if (quiet >= 0) ::dup2(quiet, STDERR_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(c_execFailed);
    }
    ::close(jobs[0]);
    ::close(lines[1]);
    // The parent has closed the child's ends by now. Holding lines[1] open would keep the output
    // from ever ending, and a dead worker would go unnoticed.
    if (pid < 0) {
        error = std::string("no worker process: ") + std::strerror(errno);
        ::close(jobs[1]);
        ::close(lines[0]);
        return false;
    }
    worker.pid = pid;
    worker.input = jobs[1];
    worker.output = lines[0];
    // Half a line left by the slot's last process must not join the new one's first.
    worker.unread.clear();
    return true;
}

void LabWorkerPool::Collect(std::vector<Worker>& workers, std::vector<LabBattleResult>& results,
                            std::vector<LabBattleFailure>& failures) {
    std::vector<pollfd> polled;
    std::vector<Worker*> busy;
    for (Worker& worker : workers)
        if (worker.job) {
            polled.push_back({worker.output, POLLIN, 0});
            busy.push_back(&worker);
        }
    if (::poll(polled.data(), polled.size(), -1) < 0) return;  // a signal: look again
    for (size_t i = 0; i < busy.size(); ++i) {
        // poll also reports a hang-up or an error without being asked, so a dead worker gets past
        // this test and the read finds its end.
        if (polled[i].revents == 0) continue;
        Worker& worker = *busy[i];
        std::array<char, c_readChunk> chunk{};
        const ssize_t got = ::read(worker.output, chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR) continue;
        if (got > 0) {
            worker.unread.append(chunk.data(), size_t(got));
            ReadLines(worker, results, failures);
        } else {
            Bury(worker, failures);
        }
    }
}

void LabWorkerPool::ReadLines(Worker& worker, std::vector<LabBattleResult>& results,
                              std::vector<LabBattleFailure>& failures) {
    for (size_t end; (end = worker.unread.find('\n')) != std::string::npos;) {
        const std::string line = worker.unread.substr(0, end);
        worker.unread.erase(0, end + 1);
        // A line that is neither kind is dropped and the worker stays busy.
        if (const auto result = LabBattleResult::Parse(line)) {
            results.push_back(*result);
            worker.job.reset();
        } else if (const auto failure = LabBattleFailure::Parse(line)) {
            failures.push_back(*failure);
            worker.job.reset();
        }
    }
}

void LabWorkerPool::Bury(Worker& worker, std::vector<LabBattleFailure>& failures) {
    Close(worker.input);
    Close(worker.output);
    int status = 0;
    // A signal may interrupt the wait; without the retry the process would stay unreaped and
    // status would still be 0, which reads as a normal exit.
    while (::waitpid(worker.pid, &status, 0) < 0 && errno == EINTR) {
    }
    worker.pid = -1;
    if (worker.job)
        failures.push_back({worker.job->level, worker.job->seed,
                            "the worker process ended in the battle (" +
                                LabBattleFailure::ProcessEnd(status) + ")"});
    worker.job.reset();
}

// Its input ends, so it leaves its loop and exits.
void LabWorkerPool::Stop(Worker& worker) {
    if (worker.pid < 0) return;
    // Closing has to come before the wait below, or both processes would wait for each other.
    Close(worker.input);
    Close(worker.output);
    int status = 0;
    while (::waitpid(worker.pid, &status, 0) < 0 && errno == EINTR) {
    }
    worker.pid = -1;
}
