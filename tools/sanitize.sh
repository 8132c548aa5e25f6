#!/usr/bin/env bash
# The whole test suite, and with it a scripted play of every level in the build
# (scenario.every_level), built with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-sanitize/. Any finding stops the program that made it, so its test fails.
#   tools/sanitize.sh [ctest arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
install_missing_packages
build_game RelWithDebInfo build-sanitize -DVORNHOLD_SANITIZE=ON -DVORNHOLD_WERROR=ON
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Mesa's GL drivers leak a little by themselves; SDL's software renderer needs none.
export SDL_VIDEODRIVER=dummy
cd build-sanitize
ctest --output-on-failure -j "${VORNHOLD_JOBS:-$(nproc)}" "$@"
