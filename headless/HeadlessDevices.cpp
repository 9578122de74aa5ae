/*
 * Loads sounds by checking name lists instead of reading files, and plays speech as timed events.
 * speak always notes the text, but start and end events need schedule to be set.
 */
#include "headless/HeadlessDevices.h"

#include <algorithm>

namespace sc::headless {

bool NullSound::has(const std::string& file) {
    return SoundDevice::has(file) || std::find(elsewhere.begin(), elsewhere.end(), file) != elsewhere.end();
}

int NullSound::load(const std::string& file) {
    // On success the index of the new buffer is returned, 0 for the first load.
    if (!deviceAvailable || std::find(missing.begin(), missing.end(), file) != missing.end()) return -1;
    buffers.push_back(Buffer{file});
    return static_cast<int>(buffers.size()) - 1;
}

void TimedSpeech::speak(const std::string& text, int flags) {
    if (failSpeak) throw std::runtime_error("the voice refused the text");
    spoken.emplace_back(text, flags);
    if (!schedule) return;
    // A talking voice: start now, end when the text has been said; a new text cuts the old.
    if (talking && events.streamEnd) events.streamEnd();
    talking = true;
    // A later speak raises generation, so the end timer of a text that was cut off no longer
    // matches and does nothing.
    const int mine = ++generation;
    if (events.streamStart) events.streamStart();
    schedule(secondsPerCharacter * static_cast<double>(text.size()), [this, mine] {
        if (mine != generation || !talking) return;
        talking = false;
        if (events.streamEnd) events.streamEnd();
    });
}

}  // namespace sc::headless
