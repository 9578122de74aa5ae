// Writes every sound the game plays into the directory given on the command line.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "mastering.h"
#include "sounds.h"
#include "wav_writer.h"

namespace {
struct Output {
    const char* file;
    wavsynth::Clip (*make)();
};

// The file names are the ones the game's sound bank loads.
constexpr Output kOutputs[] = {
    {"shotgun.wav", wavsynth::makeGunshot},
    {"explosion1.wav", wavsynth::makeExplosion},
    {"rpg.wav", wavsynth::makeTorpedoLaunch},
    {"rpg1.wav", wavsynth::makeFighterLaser},
    {"Phaserxx.wav", wavsynth::makePhaserBeam},
    {"r2d2.wav", wavsynth::makeDroidChatter},
    {"starwars.wav", wavsynth::makeHeroicTheme},
    {"cantina.wav", wavsynth::makeCantinaSwing},
};
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output-dir>\n", argc > 0 ? argv[0] : "wavsynth");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "wavsynth: cannot create %s: %s\n", dir.string().c_str(), ec.message().c_str());
        return 1;
    }
    try {
        for (const Output& o : kOutputs) {
            const wavsynth::Clip clip = o.make();
            std::string error;
            if (!wavsynth::writeWav((dir / o.file).string(), clip, error)) {
                std::fprintf(stderr, "wavsynth: %s\n", error.c_str());
                return 1;
            }
            const wavsynth::Meter m = wavsynth::measure(clip);
            std::printf("%-15s %6.2f s  %s  peak %6.1f dBFS  rms %6.1f dBFS\n", o.file, clip.seconds(),
                        clip.stereo() ? "stereo" : "mono  ", m.peakDb, m.rmsDb);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "wavsynth: %s\n", e.what());
        return 1;
    }
    return 0;
}
