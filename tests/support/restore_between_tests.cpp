// Every test starts from the same process-wide state: whatever a case changes of it (the
// settings store in use, the assets folder, the config, the loader's flags, the log, ...)
// is put back after it, and the random numbers are reseeded, so no test leans on what
// another one left behind.
#include <gtest/gtest.h>

#include "engine/core/process_wide.hpp"
#include "engine/platform/random.hpp"

namespace vh::test {
namespace {

class RestoreBetweenTests : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        ProcessWideBase::RememberAll();
        Random::Seed(1);
    }
    void OnTestEnd(const ::testing::TestInfo&) override { ProcessWideBase::RestoreAll(); }
};

const bool kInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new RestoreBetweenTests);
    return true;
}();

}  // namespace
}  // namespace vh::test
