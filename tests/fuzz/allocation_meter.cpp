// Counts the heap bytes in use while an input is replayed and fails inputs whose peak, up
// to the target's checkpoint, goes past the MS-NRBF reader's stated bound (about 110
// bytes per input byte plus 64 KB).
#include <malloc.h>

#include <cstdlib>
#include <new>

#include "tests/fuzz/replay_hooks.hpp"

namespace {

size_t g_inUse = 0;
size_t g_base = 0;
size_t g_peak = 0;
bool g_counting = true;

void* Allocate(size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    g_inUse += malloc_usable_size(p);
    if (g_counting && g_inUse > g_peak) g_peak = g_inUse;
    return p;
}

void Release(void* p) {
    if (!p) return;
    g_inUse -= malloc_usable_size(p);
    std::free(p);
}

}  // namespace

void* operator new(size_t size) {
    return Allocate(size);
}
void* operator new[](size_t size) {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete[](void* p) noexcept {
    Release(p);
}
void operator delete(void* p, size_t) noexcept {
    Release(p);
}
void operator delete[](void* p, size_t) noexcept {
    Release(p);
}

extern "C" void FuzzReplayBefore() {
    g_base = g_peak = g_inUse;
    g_counting = true;
}

extern "C" void FuzzReplayCheckpoint() {
    g_counting = false;
}

extern "C" bool FuzzReplayAfter(size_t inputSize) {
    return g_peak - g_base <= 110 * inputSize + (64 << 10);
}
