/*
 * Runs a file read through StartInBackground and hands over its result by polling. isDone moves
 * the result out of the future, so text() and error() stay empty until it has returned true.
 */
#include "engine/platform/file_request.hpp"

#include "engine/core/process_wide.hpp"
#include "engine/platform/assets.hpp"
#include "engine/platform/background_task.hpp"

namespace vh {
namespace {
ProcessWide<bool> g_deterministic{false};
}

void FileRequest::SetDeterministic(bool deterministic) {
    g_deterministic = deterministic;
}
bool FileRequest::Deterministic() {
    return g_deterministic;
}

std::shared_ptr<FileRequest> FileRequest::Start(const std::string& path) {
    auto request = std::make_shared<FileRequest>();
    request->future_ = StartInBackground([path] {
        Result r;
        if (std::optional<std::string> text = Assets::ReadFileText(path))
            r.text = std::move(*text);
        else
            r.error = "Cannot open " + path;
        return r;
    });
    return request;
}

bool FileRequest::isDone() {
    // A future gives its result only once, so later calls must not reach get.
    if (done_) return true;
    // Deterministic runs skip this test and wait in get. Deferred work counts as finished and runs
    // inside get.
    if (!g_deterministic && !BackgroundTaskFinished(future_)) return false;
    Result r = future_.get();
    text_ = std::move(r.text);
    error_ = std::move(r.error);
    done_ = true;
    return true;
}

}  // namespace vh
