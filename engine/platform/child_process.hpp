#pragma once
// A program run beside the game, whose standard output the game reads a piece at a time
// without waiting (the workshop's proof runs in a copy of the game's own program). On the
// desktop it is a child process; a browser page cannot start programs, so there Start
// always fails and Available() is false. Destroying a child that still runs stops it.
#include <string>
#include <vector>

namespace vh {

class ChildProcess {
  public:
    // Whether this platform can start programs at all.
    static bool Available();
    // The running program's own file, to start a copy of it ("" where there is none).
    static std::string OwnProgram();

    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Runs `program` with `args` (args[0] is the name it sees), its standard output to us.
    // False when it could not be started, or one is still running; nothing is logged.
    bool Start(const std::string& program, const std::vector<std::string>& args);

    enum class Output { Some, None, Ended };
    // Appends what the child wrote since the last call. None: nothing for now. Ended: the
    // child closed its output, and is gone (its exit awaited). `wait`: blocks until
    // something comes or the output ends.
    Output Read(std::string& into, bool wait);
    bool running() const { return pid_ > 0; }

  private:
    void Reap();

    int pid_ = -1;
    int out_ = -1;
};

}  // namespace vh
