#pragma once
// Checks a target may add around each replayed input (the replay only; libFuzzer runs
// have their own limits). Both are optional.
#include <cstddef>

// Before the input is handed to the target.
extern "C" __attribute__((weak)) void FuzzReplayBefore();
// After it; false fails the replay.
extern "C" __attribute__((weak)) bool FuzzReplayAfter(size_t inputSize);
// Called by a target: what comes after this point is not held to the check.
extern "C" __attribute__((weak)) void FuzzReplayCheckpoint();
