// Start-up cost of the sound: opening the device and loading the fourteen buffers from the eight
// WAV files, as the load handler does, with the real SDL_mixer device. Prints the time and the
// resident memory each step adds. Run by sound_bank_bench.sh in a fresh process per sample.
//
// usage: sound_bank_startup <run dir>
// When the run dir lacks the game's sounds, stand-ins of the same shape are written to a
// temporary folder first (two one-minute stereo tunes, short effects).
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "audio/SoundBank.h"
#include "audio/adapter/MixerSoundDevice.h"
#include "state/Game.h"

namespace {

namespace fs = std::filesystem;

const char* const soundFiles[] = {"shotgun.wav", "explosion1.wav", "rpg.wav",     "starwars.wav",
                                  "rpg1.wav",    "Phaserxx.wav",   "cantina.wav", "r2d2.wav"};

double residentMb() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void put32(std::ofstream& out, std::uint32_t v) {
    const char b[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
    out.write(b, 4);
}
void put16(std::ofstream& out, std::uint16_t v) {
    const char b[2] = {static_cast<char>(v), static_cast<char>(v >> 8)};
    out.write(b, 2);
}

void writeStandIn(const fs::path& path, double seconds) {
    const auto frames = static_cast<std::uint32_t>(seconds * 44100);
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    put32(out, 36 + frames * 4);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);
    put16(out, 2);
    put32(out, 44100);
    put32(out, 44100 * 4);
    put16(out, 4);
    put16(out, 16);
    out.write("data", 4);
    put32(out, frames * 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const auto s = static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.0627)));
        put16(out, s);
        put16(out, s);
    }
}

bool haveAllSounds(const fs::path& dir) {
    for (const char* f : soundFiles)
        if (!fs::exists(dir / f)) return false;
    return true;
}

double msSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

}  // namespace

int main(int argc, char** argv) {
    fs::path dir = argc > 1 ? fs::path(argv[1]) : fs::current_path();
    if (!haveAllSounds(dir)) {
        dir = fs::temp_directory_path() / ("spacecombat-bench-" + std::to_string(getpid()));
        fs::create_directories(dir);
        for (const char* f : soundFiles) {
            const std::string name = f;
            writeStandIn(dir / f, name == "starwars.wav" || name == "cantina.wav" ? 60.0 : 2.0);
        }
        std::printf("stand-in sounds: %s\n", dir.c_str());
    }
    fs::current_path(dir);

    auto device = sc::makeMixerSoundDevice();
    sc::Machine m;
    m.sound = device.get();
    sc::Game g(m);

    const double rss0 = residentMb();
    auto t0 = std::chrono::steady_clock::now();
    sc::openSoundDevice(g);
    const double deviceMs = msSince(t0);
    const double rss1 = residentMb();
    t0 = std::chrono::steady_clock::now();
    sc::createSoundBank(g);
    const double bankMs = msSince(t0);
    const double rss2 = residentMb();

    int loaded = 0;
    for (int slot = 1; slot <= 14; ++slot) loaded += g.bank.buffer[slot] >= 0;
    std::printf("device_ms %.2f bank_ms %.2f device_mb %.2f bank_mb %.2f slots %d\n", deviceMs, bankMs, rss1 - rss0,
                rss2 - rss1, loaded);
    if (dir.filename().string().rfind("spacecombat-bench-", 0) == 0) fs::remove_all(dir);
    return loaded == 14 ? 0 : 1;
}
