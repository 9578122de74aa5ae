#include "tests/fakes/Fakes.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/Startup.h"

namespace sc::fakes {

void VirtualLoop::pollInput() {
    while (!pending.empty() && pending.begin()->first <= now) {
        auto action = std::move(pending.begin()->second);
        pending.erase(pending.begin());
        action();
    }
}

void VirtualLoop::sleepUntil(double until) {
    if (!pending.empty()) until = std::min(until, pending.begin()->first);
    // Time always moves on, even when a timer is due right now.
    now = std::max(until, now + 1e-6);
}

void VirtualLoop::runFor(double seconds) {
    loopUntil(game, *this, now + seconds);
    doEvents();
}

bool RecordingSound::create() {
    log.push_back(deviceAvailable ? "create" : "create failed");
    return deviceAvailable;
}

int RecordingSound::load(const std::string& file) {
    if (!deviceAvailable || std::find(missing.begin(), missing.end(), file) != missing.end()) {
        log.push_back("load failed " + file);
        return -1;
    }
    buffers.push_back(Buffer{file});
    log.push_back("load " + file);
    return static_cast<int>(buffers.size()) - 1;
}

void RecordingSound::playOnce(int b) {
    log.push_back("play " + std::to_string(b));
    buffers.at(static_cast<std::size_t>(b)).playing = true;
}

void RecordingSound::playLooping(int b) {
    log.push_back("loop " + std::to_string(b));
    auto& buf = buffers.at(static_cast<std::size_t>(b));
    buf.playing = buf.looping = true;
}

void RecordingSound::stop(int b) {
    log.push_back("stop " + std::to_string(b));
    buffers.at(static_cast<std::size_t>(b)).playing = false;
}

bool RecordingSound::isPlaying(int b) { return buffers.at(static_cast<std::size_t>(b)).playing; }

void RecordingSound::setVolume(int b, int v) {
    log.push_back("volume " + std::to_string(b) + " " + std::to_string(v));
    buffers.at(static_cast<std::size_t>(b)).volume = v;
}

FakeMachine::FakeMachine(std::uint64_t seed, float screenW, float screenH)
    : random(seed), screenW_(screenW), screenH_(screenH) {
    char pattern[] = "/tmp/spacecombat-test-XXXXXX";
    runDir = ::mkdtemp(pattern);
    oldDir_ = std::filesystem::current_path().string();
    std::filesystem::current_path(runDir);
}

FakeMachine::~FakeMachine() {
    std::error_code ec;
    std::filesystem::current_path(oldDir_, ec);
    std::filesystem::remove_all(runDir, ec);
}

Game& FakeMachine::start() {
    Machine m;
    m.loop = &loop;
    m.random = &random;
    m.sound = &sound;
    m.speech = &speech;
    m.joystick = &joystick;
    m.clipboard = &clipboard;
    m.dialogs = &dialogs;
    game = std::make_unique<Game>(m, screenW_, screenH_);
    loop.game = game.get();
    OpenGameWindow(*game);
    return *game;
}

void FakeMachine::writeFile(const std::string& name, const std::string& contents) {
    std::ofstream(runDir + "/" + name, std::ios::binary) << contents;
}

std::string FakeMachine::readFile(const std::string& name) {
    std::ifstream in(runDir + "/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace sc::fakes
