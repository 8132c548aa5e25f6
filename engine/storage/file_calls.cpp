/*
 * Hands each call straight to the operating system and returns its result unchanged, so callers do
 * their own error checks, while Current picks the installed replacement or else one built-in
 * object.
 */
#include "engine/storage/file_calls.hpp"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>

#include "engine/core/process_wide.hpp"

namespace vh {
namespace {
ProcessWide<FileCalls*> g_calls{nullptr};
}

int FileCalls::MakeTemp(std::string& pathTemplate) {
    // mkstemp overwrites the XXXXXX in place, so afterwards the caller's string holds the real
    // path.
    return ::mkstemp(pathTemplate.data());
}
ssize_t FileCalls::Write(int fd, const void* data, size_t size) {
    return ::write(fd, data, size);
}
int FileCalls::Sync(int fd) {
    return ::fsync(fd);
}
int FileCalls::Close(int fd) {
    return ::close(fd);
}
int FileCalls::Rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str());
}
int FileCalls::Unlink(const std::string& path) {
    return ::unlink(path.c_str());
}
int FileCalls::OpenFolder(const std::string& path) {
    return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

FileCalls& FileCalls::Current() {
    static FileCalls system;
    return *g_calls ? **g_calls : system;
}

void FileCalls::Use(FileCalls* calls) {
    // Only the pointer is kept, so the object must outlive its use.
    g_calls = calls;
}

}  // namespace vh
