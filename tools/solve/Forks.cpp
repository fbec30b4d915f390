#include "solve/Forks.h"

#include "platform/core/Log.h"

#include <array>
#include <csignal>
#include <cstdio>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace tarnwick {
namespace {

struct Child {
    pid_t process;
    int pipe;
    std::size_t index;
    std::string output{};
};

[[noreturn]] void RunChild(int pipe, unsigned timeoutSeconds, const std::function<Json()>& task)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    alarm(timeoutSeconds);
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
        RunChild(ends[1], timeoutSeconds, [&] { return task(index); });
    }
    close(ends[1]);
    return {process, ends[0], index};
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
        poll(watched.data(), watched.size(), -1);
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
