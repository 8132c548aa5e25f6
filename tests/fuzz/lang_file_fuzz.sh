#!/usr/bin/env bash
# Fuzzes the language-file reader with libFuzzer, ASan and UBSan (clang 14 from the base
# image), starting from corpus/lang_file. Usage: tests/fuzz/lang_file_fuzz.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/../.."
out=build/fuzz_lang_file
mkdir -p "$out/corpus"
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -I. \
    tests/fuzz/lang_file_fuzz.cpp game/localization/language_file.cpp -o "$out/fuzz_lang_file"
"$out/fuzz_lang_file" -max_total_time="${1:-60}" -max_len=4096 "$out/corpus" tests/fuzz/corpus/lang_file
