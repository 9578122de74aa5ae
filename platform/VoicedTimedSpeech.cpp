#include "platform/VoicedTimedSpeech.h"

#include "state/ErrorPolicy.h"

namespace sc {

VoicedTimedSpeech::VoicedTimedSpeech(std::unique_ptr<SpeechEngine> voice) : voice_(std::move(voice)) {
    if (voice_ && !voice_->available()) voice_.reset();
    // The real voice's own events would tell the game a time of their own: only the sound is used.
    if (voice_) voice_->setEvents({});
}

std::vector<std::string> VoicedTimedSpeech::voices() { return voice_ ? voice_->voices() : TimedSpeech::voices(); }
std::vector<std::string> VoicedTimedSpeech::audioOutputs() {
    return voice_ ? voice_->audioOutputs() : TimedSpeech::audioOutputs();
}

// The real voice failing to follow must not change what the game does: its errors stay here.
void VoicedTimedSpeech::setVoice(int index) {
    TimedSpeech::setVoice(index);
    if (voice_) skipErrors([&] { voice_->setVoice(index); });
}
void VoicedTimedSpeech::setRate(int r) {
    TimedSpeech::setRate(r);
    if (voice_) skipErrors([&] { voice_->setRate(r); });
}
void VoicedTimedSpeech::setVolume(int v) {
    TimedSpeech::setVolume(v);
    if (voice_) skipErrors([&] { voice_->setVolume(v); });
}
void VoicedTimedSpeech::setAudioOutput(int index) {
    TimedSpeech::setAudioOutput(index);
    if (voice_) skipErrors([&] { voice_->setAudioOutput(index); });
}
void VoicedTimedSpeech::setFormat(int f) {
    TimedSpeech::setFormat(f);
    if (voice_) skipErrors([&] { voice_->setFormat(f); });
}
void VoicedTimedSpeech::speak(const std::string& text, int flags) {
    TimedSpeech::speak(text, flags);
    if (voice_) skipErrors([&] { voice_->speak(text, flags); });
}
void VoicedTimedSpeech::release() {
    TimedSpeech::release();
    if (voice_) voice_->release();
}

}  // namespace sc
