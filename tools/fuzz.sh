#!/usr/bin/env bash
# Fuzzes the loaders with libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer.
#   tools/fuzz.sh [SECONDS] [TARGET...]     default: 600 seconds each, every target
# Targets: nrbf (save files), scene (scenes and templates), input_script, animator, config,
# lang_file (language files), replay (replay files).
# Builds with clang into build-fuzz/. Each target starts from tests/fuzz/corpus/<target> and
# the crashes found so far (tests/fuzz/crashes/<target>), keeps the inputs it finds in
# build-fuzz/corpus/<target>, and stops at the first finding, writing the input to
# build-fuzz/crashes/<target>/. Fix it, then copy the input into tests/fuzz/crashes/<target>/
# so that ./test.sh replays it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(nrbf scene input_script animator config lang_file share_code replay)

cmake -S . -B build-fuzz -DVORNHOLD_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build build-fuzz -j "${VORNHOLD_JOBS:-2}" --target "${targets[@]/#/fuzz_}"

for target in "${targets[@]}"; do
    dict=()
    [ "$target" != nrbf ] && dict=(-dict=tests/fuzz/json.dict)
    mkdir -p "build-fuzz/corpus/$target" "build-fuzz/crashes/$target"
    echo "== $target: $seconds s"
    "build-fuzz/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 "${dict[@]}" \
        -artifact_prefix="build-fuzz/crashes/$target/" "build-fuzz/corpus/$target" \
        "tests/fuzz/corpus/$target" "tests/fuzz/crashes/$target"
done
