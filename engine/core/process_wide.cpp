#include "engine/core/process_wide.hpp"

#include <algorithm>
#include <mutex>
#include <vector>

namespace vh {
namespace {

// Values are created at start-up and on first use, possibly off the main thread (a scene
// parsed in the background logs), so the list is guarded.
struct Registry {
    std::mutex mutex;
    std::vector<ProcessWideBase*> values;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

ProcessWideBase::ProcessWideBase() {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    r.values.push_back(this);
}

ProcessWideBase::~ProcessWideBase() {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    std::erase(r.values, this);
}

void ProcessWideBase::RememberAll() {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    for (ProcessWideBase* v : r.values) v->Remember();
}

void ProcessWideBase::RestoreAll() {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    for (ProcessWideBase* v : r.values) v->Restore();
}

}  // namespace vh
