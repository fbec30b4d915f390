#include "solve/Forks.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <optional>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace tarnwick {
namespace {

using Clock = std::chrono::steady_clock;

struct Child {
    pid_t process;
    int pipe;
    std::size_t index;
    /// When the parent kills the child. The parent keeps the time, not the child: a copy can deadlock on a lock that
    /// another thread held when the process forked, or inherit a blocked or ignored alarm signal.
    std::optional<Clock::time_point> deadline{};
    std::string output{};
};

[[noreturn]] void RunChild(int pipe, const std::function<Json()>& task)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    int status = EXIT_FAILURE;
    try {
        const std::string text = task().Dump();
        std::FILE* stream = fdopen(pipe, "w");
        if (stream != nullptr && std::fputs(text.c_str(), stream) >= 0 && std::fclose(stream) == 0) {
            status = EXIT_SUCCESS;
        }
    } catch (...) {
        Log::CurrentException("A search step failed");
    }
    std::fflush(stdout);
    // Nothing of the parent's is taken down from here.
    _exit(status);
}

Child Start(std::size_t index, unsigned timeoutSeconds, const std::function<Json(std::size_t)>& task)
{
    std::fflush(stdout);
    std::array<int, 2> ends{};
    const pid_t process = pipe(ends.data()) == 0 ? fork() : -1;
    if (process < 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot start a search process");
    }
    if (process == 0) {
        close(ends[0]);
        RunChild(ends[1], [&] { return task(index); });
    }
    close(ends[1]);
    Child child{process, ends[0], index};
    if (timeoutSeconds > 0) {
        child.deadline = Clock::now() + std::chrono::seconds(timeoutSeconds);
    }
    return child;
}

/// Milliseconds until the first deadline of the running children, for poll: -1 for none.
int MillisecondsToDeadline(const std::vector<Child>& running)
{
    std::optional<Clock::time_point> first;
    for (const Child& child : running) {
        if (child.deadline && (!first || *child.deadline < *first)) {
            first = child.deadline;
        }
    }
    if (!first) {
        return -1;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*first - Clock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, 60'000));
}

/// Kills the children past their deadline; each then closes its pipe and is finished as one that failed.
void EndOverdue(std::vector<Child>& running)
{
    const Clock::time_point now = Clock::now();
    for (Child& child : running) {
        if (child.deadline && *child.deadline <= now) {
            Log::Warning("A search process took longer than its time limit and was ended");
            kill(child.process, SIGKILL);
            child.deadline.reset();
        }
    }
}

/// False at the end of the child's output.
bool ReadSome(Child& child)
{
    std::array<char, 4096> buffer;
    const ssize_t size = read(child.pipe, buffer.data(), buffer.size());
    if (size > 0) {
        child.output.append(buffer.data(), static_cast<std::size_t>(size));
    }
    return size > 0;
}

Json Finish(const Child& child)
{
    close(child.pipe);
    int status = 0;
    waitpid(child.process, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS ? Json::Parse(child.output) : Json();
}

} // namespace

std::vector<Json> RunInForks(
    std::size_t count, int jobs, unsigned timeoutSeconds, const std::function<Json(std::size_t)>& task)
{
    std::vector<Json> results(count);
    std::vector<Child> running;
    for (std::size_t next = 0; next < count || !running.empty();) {
        while (next < count && std::ssize(running) < jobs) {
            running.push_back(Start(next++, timeoutSeconds, task));
        }
        std::vector<pollfd> watched;
        for (const Child& child : running) {
            watched.push_back({child.pipe, POLLIN, 0});
        }
        poll(watched.data(), watched.size(), MillisecondsToDeadline(running));
        EndOverdue(running);
        for (std::size_t i = running.size(); i-- > 0;) {
            if (watched[i].revents != 0 && !ReadSome(running[i])) {
                results[running[i].index] = Finish(running[i]);
                running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
    return results;
}

Json RunInFork(const std::function<Json()>& task)
{
    return RunInForks(1, 1, 0, [&](std::size_t) { return task(); }).front();
}

} // namespace tarnwick
