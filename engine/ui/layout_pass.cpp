#include "engine/ui/layout_pass.hpp"

namespace vh {
namespace {

// Every pass gets a number of its own, so what one remembered never counts in another.
thread_local std::uint64_t current = 0;
thread_local std::uint64_t last = 0;

}  // namespace

LayoutPass::LayoutPass() : outer_(current) {
    current = ++last;
}

LayoutPass::~LayoutPass() {
    current = outer_;
}

std::uint64_t LayoutPass::Current() {
    return current;
}

}  // namespace vh
