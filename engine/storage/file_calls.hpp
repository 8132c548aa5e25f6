#pragma once
// The system calls that make a save crash-safe, behind one seam so that a test can watch
// their order (a file flushed before its rename, the folder after it). The default is
// the system's own; tests install their own and put back nullptr when done.
#include <sys/types.h>

#include <cstddef>
#include <string>

namespace vh {

class FileCalls {
  public:
    virtual ~FileCalls() = default;
    // mkstemp: makes and opens a new file from the template's XXXXXX.
    virtual int MakeTemp(std::string& pathTemplate);
    virtual ssize_t Write(int fd, const void* data, size_t size);
    virtual int Sync(int fd);
    virtual int Close(int fd);
    virtual int Rename(const std::string& from, const std::string& to);
    virtual int Unlink(const std::string& path);
    virtual int OpenFolder(const std::string& path);

    // The calls in use; Use(nullptr) goes back to the system's.
    static FileCalls& Current();
    static void Use(FileCalls* calls);
};

}  // namespace vh
