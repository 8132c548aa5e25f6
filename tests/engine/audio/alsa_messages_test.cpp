/*
 * Captures what reaches stderr while a device is opened and expects nothing after
 * SilenceAlsaMessages. The capture swaps the process's stderr descriptor for a temporary file and
 * restores it afterwards.
 */
#include "engine/audio/alsa_messages.hpp"

#include <alsa/asoundlib.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "tests/support/test_world.hpp"

namespace vh::test {
namespace {

// What libasound writes to stderr while a device that does not exist is opened.
std::string StderrOfOpeningNoDevice() {
    const auto file = TempFolder("alsa") / "stderr.txt";
    // Flushed before each swap, so buffered text lands on the side it was written for.
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    std::FILE* sink = std::fopen(file.c_str(), "w");
    dup2(fileno(sink), STDERR_FILENO);
    snd_pcm_t* pcm = nullptr;
    // Card 99 is expected to be absent; should it open, it is closed again.
    if (snd_pcm_open(&pcm, "hw:99,0", SND_PCM_STREAM_PLAYBACK, 0) == 0) snd_pcm_close(pcm);
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::fclose(sink);
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

TEST(AlsaMessages, OpeningNoDevicePrintsNothingOnceSilenced) {
    SilenceAlsaMessages();
    EXPECT_EQ(StderrOfOpeningNoDevice(), "");
}

}  // namespace
}  // namespace vh::test
