/*
 * Replaces libasound's error handler with an empty function, variadic because the handler type
 * requires it.
 */
#include "engine/audio/alsa_messages.hpp"

#ifdef VORNHOLD_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

namespace vh {

#ifdef VORNHOLD_HAVE_ALSA
namespace {
void Ignore(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

void SilenceAlsaMessages() {
    snd_lib_error_set_handler(&Ignore);
}
#else
void SilenceAlsaMessages() {}
#endif

}  // namespace vh
