/*
 * Records the sound calls a test causes as short text lines, and starts a headless game whose
 * files lie in the machine's run folder. Every recording method also passes its call on to
 * NullSound, so the log keeps the order of calls while the silent device supplies the results.
 */
#include "tests/fakes/Fakes.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "headless/HeadlessMachine.h"

namespace sc::fakes {

bool RecordingSound::create() {
    log.push_back(deviceAvailable ? "create" : "create failed");
    return NullSound::create();
}

int RecordingSound::load(const std::string& file) {
    // The load comes before the log line, because a negative id marks a failure and decides the
    // wording.
    const int id = NullSound::load(file);
    log.push_back((id < 0 ? "load failed " : "load ") + file);
    return id;
}

void RecordingSound::playOnce(int b) {
    log.push_back("play " + std::to_string(b));
    NullSound::playOnce(b);
}

void RecordingSound::playLooping(int b) {
    log.push_back("loop " + std::to_string(b));
    NullSound::playLooping(b);
}

void RecordingSound::stop(int b) {
    log.push_back("stop " + std::to_string(b));
    NullSound::stop(b);
}

void RecordingSound::setVolume(int b, int v) {
    log.push_back("volume " + std::to_string(b) + " " + std::to_string(v));
    NullSound::setVolume(b, v);
}

void RecordingSound::setMixAttenuation(int v) {
    log.push_back("mix " + std::to_string(v));
    NullSound::setMixAttenuation(v);
}

Game& FakeMachine::start() {
    return headless::startGame(headless::machineOf(*this), loop, screenW_, screenH_, game);
}

void FakeMachine::writeFile(const std::string& name, const std::string& contents) {
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before the game reads it.
    std::ofstream(runDir + "/" + name, std::ios::binary) << contents;
}

std::string FakeMachine::readFile(const std::string& name) {
    // A missing file gives an empty string, so a test cannot tell it from an empty one.
    std::ifstream in(runDir + "/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace sc::fakes
