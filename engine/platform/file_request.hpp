#pragma once
// Reads a file of the read-only data folder in the background; a timed sequence polls
// isDone once per frame. On the phone the same call reads from inside the package.
#include <future>
#include <memory>
#include <string>

namespace vh {

class FileRequest {
  public:
    static std::shared_ptr<FileRequest> Start(const std::string& path);
    // Headless runs finish each request at its first poll, so every run is the same.
    static void SetDeterministic(bool deterministic);
    static bool Deterministic();

    bool isDone();
    const std::string& error() const { return error_; }  // "" on success
    const std::string& text() const { return text_; }

  private:
    struct Result {
        std::string text, error;
    };
    std::future<Result> future_;
    bool done_ = false;
    std::string text_, error_;
};

}  // namespace vh
