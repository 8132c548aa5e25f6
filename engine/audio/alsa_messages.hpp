#pragma once
// libasound writes its own "ALSA lib ..." lines to stderr when it finds no sound card,
// eight of them before SDL gives up; the audio system already says so in one line of the
// game's log. Call before the audio device is opened. Does nothing without ALSA.

namespace vh {

void SilenceAlsaMessages();

}  // namespace vh
