#include "engine/platform/file_request.hpp"

#include "engine/core/process_wide.hpp"

#include <chrono>
#include <fstream>
#include <sstream>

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
    request->future_ = std::async(std::launch::async, [path] {
        Result r;
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            r.error = "Cannot open " + path;
            return r;
        }
        std::ostringstream s;
        s << in.rdbuf();
        r.text = s.str();
        return r;
    });
    return request;
}

bool FileRequest::isDone() {
    if (done_) return true;
    if (!g_deterministic && future_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return false;
    Result r = future_.get();
    text_ = std::move(r.text);
    error_ = std::move(r.error);
    done_ = true;
    return true;
}

}  // namespace vh
