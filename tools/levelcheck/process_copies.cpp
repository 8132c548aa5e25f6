/*
 * Forks one child per index and collects what each writes into its own pipe. The loop in
 * RunInCopies keeps up to `jobs` children going, polls their pipes and appends what arrives to the
 * output of that index, so the order in which they finish does not matter. End of file on a pipe
 * leads to the wait for that child, whose exit status decides between output and error.
 */
#include "tools/levelcheck/process_copies.hpp"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>

namespace vh {
namespace {
struct Running {
    size_t index;
    pid_t pid;
    int fd;
};

void WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    // A pipe may take only part of a long text at once, so the rest is offered again from `done`.
    while (done < text.size()) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

[[noreturn]] void RunChild(int fd, size_t index, const std::function<std::string(size_t)>& work,
                           int secondsLimit) {
    // SIGALRM's default action kills the child, which closes its pipe; that is why the parent can
    // poll without a timeout.
    alarm(static_cast<unsigned>(secondsLimit));
    int code = 0;
    try {
        WriteAll(fd, work(index));
    } catch (const std::exception& e) {
        WriteAll(fd, e.what());
        // Describe knows 3 as the mark of an exception whose text is in the pipe.
        code = 3;
    }
    close(fd);
    // No destructors, no flushed stdio: the copy leaves nothing of the parent's behind.
    _exit(code);
}

std::string Describe(int status, const std::string& output) {
    if (WIFSIGNALED(status)) {
        int sig = WTERMSIG(status);
        if (sig == SIGALRM) return "ran past its time limit";
        return std::string("crashed (") + strsignal(sig) + ")";
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 3) return "failed: " + output;
    return "ended with status " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
}

bool Start(size_t index, const std::function<std::string(size_t)>& work, int secondsLimit,
           Running& out) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    if (pid == 0) {
        close(fds[0]);
        RunChild(fds[1], index, work, secondsLimit);
    }
    // While the parent held this write end, its read would never reach end of file. Closing it
    // before the next fork also keeps later children from inheriting it.
    close(fds[1]);
    out = {index, pid, fds[0]};
    return true;
}
}  // namespace

std::vector<CopyResult> RunInCopies(size_t count, const std::function<std::string(size_t)>& work,
                                    int jobs, int secondsLimit, const EnoughAt& enough) {
    std::vector<CopyResult> results(count);
    std::vector<std::string> outputs(count);
    std::vector<Running> running;
    size_t next = 0;
    jobs = std::max(1, jobs);
    while (next < count || !running.empty()) {
        while (next < count && static_cast<int>(running.size()) < jobs) {
            Running r;
            if (Start(next, work, secondsLimit, r)) {
                running.push_back(r);
            } else {
                results[next].error = std::string("could not start: ") + strerror(errno);
            }
            ++next;
        }
        if (running.empty()) continue;
        std::vector<pollfd> fds;
        for (const Running& r : running) fds.push_back({r.fd, POLLIN, 0});
        if (poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR) break;
        // Backwards, because erasing entry i shifts only the entries after it, and `fds` and
        // `running` must keep matching for those still to come.
        for (size_t i = fds.size(); i-- > 0;) {
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            Running r = running[i];
            char buffer[65536];
            ssize_t n = read(r.fd, buffer, sizeof buffer);
            if (n > 0) {
                outputs[r.index].append(buffer, static_cast<size_t>(n));
                continue;
            }
            // End of the copy's output: collect it.
            close(r.fd);
            int status = 0;
            waitpid(r.pid, &status, 0);
            CopyResult& result = results[r.index];
            result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            if (result.ok)
                result.output = std::move(outputs[r.index]);
            else
                result.error = Describe(status, outputs[r.index]);
            running.erase(running.begin() + static_cast<long>(i));
            // Every index below has been started, so the results up to here will all come.
            if (enough && r.index < count && enough(r.index, result)) {
                // With copies 0 to 3 running and 2 accepted, `count` becomes 3 and nothing more
                // starts. Copy 3 still runs out and is cut off by the resize below; an accepted 1
                // could yet lower `count` to 2.
                count = r.index + 1;
                next = std::min(next, count);
            }
        }
    }
    results.resize(count);
    return results;
}

CopyResult RunInCopy(const std::function<std::string()>& work, int secondsLimit) {
    return RunInCopies(
        1, [&](size_t) { return work(); }, 1, secondsLimit)[0];
}

}  // namespace vh
