/*
 * Starts a program with its standard output on a pipe and collects that output piece by piece.
 * Start fills pid_ and out_, Read drains the pipe, and the end of the output leads to Reap, which
 * closes the pipe, waits for the process and sets both back to -1, so that the object can start
 * another. The browser variant has no process and reports failure or the end at once.
 */
#include "engine/platform/child_process.hpp"

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;
#endif

namespace vh {

#ifdef __EMSCRIPTEN__
bool ChildProcess::Available() {
    return false;
}
std::string ChildProcess::OwnProgram() {
    return {};
}
ChildProcess::~ChildProcess() = default;
bool ChildProcess::Start(const std::string&, const std::vector<std::string>&) {
    return false;
}
ChildProcess::Output ChildProcess::Read(std::string&, bool) {
    Reap();
    return Output::Ended;
}
void ChildProcess::Reap() {
    out_ = -1;
    pid_ = -1;
}
#else
bool ChildProcess::Available() {
    return true;
}

std::string ChildProcess::OwnProgram() {
    return "/proc/self/exe";
}

ChildProcess::~ChildProcess() {
    // Killed first, because Reap waits for the process to exit and would block on one that keeps
    // running.
    if (pid_ > 0) kill(pid_, SIGKILL);
    Reap();
}

bool ChildProcess::Start(const std::string& program, const std::vector<std::string>& args) {
    if (pid_ > 0 || args.empty()) return false;
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // dup2 clears close-on-exec on the copy the child keeps as its output.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    std::vector<std::string> copies = args;
    std::vector<char*> argv;
    // The pointers lead into copies, which must therefore stay unchanged until the spawn is done.
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end has to go: while it is open, read would never report the end of the
    // output.
    close(pipeEnds[1]);
    if (failed != 0) {
        close(pipeEnds[0]);
        return false;
    }
    pid_ = pid;
    out_ = pipeEnds[0];
    // Non-blocking, so that read fails on an empty pipe instead of waiting, which ends the loop in
    // Read.
    fcntl(out_, F_SETFL, fcntl(out_, F_GETFL) | O_NONBLOCK);
    return true;
}

ChildProcess::Output ChildProcess::Read(std::string& into, bool wait) {
    if (out_ < 0) return Output::Ended;
    char buffer[4096];
    Output got = Output::None;
    for (;;) {
        // Polls only while this call has read nothing; after that the loop takes what is there and
        // returns at the first empty read.
        if (wait && got == Output::None) {
            pollfd ready{out_, POLLIN, 0};
            poll(&ready, 1, -1);
        }
        const ssize_t n = read(out_, buffer, sizeof buffer);
        if (n > 0) {
            into.append(buffer, size_t(n));
            got = Output::Some;
        } else if (n == 0) {
            Reap();
            // Bytes read before the end are reported as Some; out_ is -1 by now, so the next call
            // returns Ended.
            return got == Output::Some ? got : Output::Ended;
        } else if (errno != EINTR) {
            return got;  // nothing more for now
        }
    }
}

void ChildProcess::Reap() {
    if (out_ >= 0) close(out_);
    out_ = -1;
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
    pid_ = -1;
}
#endif

}  // namespace vh
