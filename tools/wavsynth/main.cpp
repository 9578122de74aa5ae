// Writes every sound the game plays into the directory given on the command line, or
// reports the levels of audio files already made (our WAVs, or raw captures of the game).
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

#include "level_report.h"
#include "sounds.h"
#include "wav_reader.h"
#include "wav_writer.h"

namespace {
// Pairs a file name with the function that renders it. The table below is all that synthesise
// walks, so a new sound needs only a new row.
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

// Shared by both modes, so freshly made sounds and measured files can be compared column by
// column.
void printLevels(const std::string& name, const wavsynth::Clip& clip, int rate) {
    const wavsynth::LevelReport r = wavsynth::levelReport(clip, rate);
    std::printf("%-15s %6.2f s %s  peak %6.1f dBFS  true peak %6.1f dBTP  rms %6.1f dBFS  active rms %6.1f"
                "  seconds %6.1f..%6.1f  clipped %zu\n",
                name.c_str(), r.seconds, clip.stereo() ? "stereo" : "mono  ", r.peakDb, r.truePeakDb, r.rmsDb,
                r.activeRmsDb, r.quietestSecondDb, r.loudestSecondDb, r.clipped);
}

// Returns 2 for a bad command line, while failures during the work return 1, so a script can tell
// them apart.
int usage(const char* self) {
    std::fprintf(stderr,
                 "usage: %s <output-dir>                          synthesise the game's sounds\n"
                 "       %s --measure FILE.wav...                 levels of 16-bit WAV files\n"
                 "       %s --measure-raw RATE CHANNELS FILE...   levels of raw s16le captures\n",
                 self, self, self);
    return 2;
}

// Zero channels means WAV files, which supply their own rate; a positive count means headerless
// samples read with the rate given. The first file that fails ends the run, after the levels of
// those before it are printed.
int measureFiles(int argc, char** argv, int first, int rate, int channels) {
    for (int i = first; i < argc; ++i) {
        wavsynth::Clip clip;
        std::string error;
        // A new copy per file, so the rate found in one WAV does not carry over to the next.
        int fileRate = rate;
        const bool ok = channels > 0 ? wavsynth::readRawPcm(argv[i], channels, clip, error)
                                     : wavsynth::readWav(argv[i], clip, fileRate, error);
        if (!ok) {
            std::fprintf(stderr, "wavsynth: %s\n", error.c_str());
            return 1;
        }
        printLevels(std::filesystem::path(argv[i]).filename().string(), clip, fileRate);
    }
    return 0;
}

int synthesise(const std::filesystem::path& dir) {
    std::error_code ec;
    // With an error code this reports failure without throwing, and a directory that already
    // exists is no error.
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "wavsynth: cannot create %s: %s\n", dir.string().c_str(), ec.message().c_str());
        return 1;
    }
    for (const Output& o : kOutputs) {
        // One clip lives at a time, freed before the next sound is rendered.
        const wavsynth::Clip clip = o.make();
        std::string error;
        // A failed write stops the run but leaves the earlier files in place.
        if (!wavsynth::writeWav((dir / o.file).string(), clip, error)) {
            std::fprintf(stderr, "wavsynth: %s\n", error.c_str());
            return 1;
        }
        printLevels(o.file, clip, wavsynth::kRate);
    }
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    const char* self = argc > 0 ? argv[0] : "wavsynth";
    // Turns exceptions such as running out of memory into a message and an exit code.
    try {
        const std::string mode = argc > 1 ? argv[1] : "";
        // Without a file name this falls through to the usage text, because the directory case
        // below refuses names starting with two dashes.
        if (mode == "--measure" && argc > 2) return measureFiles(argc, argv, 2, wavsynth::kRate, 0);
        if (mode == "--measure-raw" && argc > 4) {
            // Text that is not a number becomes 0 here, which the range check then turns away.
            const int rate = std::atoi(argv[2]), channels = std::atoi(argv[3]);
            if (rate <= 0 || channels < 1 || channels > 2) return usage(self);
            return measureFiles(argc, argv, 4, rate, channels);
        }
        // Searching backwards from position 0 tests only the start of the string, so a mistyped
        // option is not taken for a directory.
        if (argc == 2 && mode.rfind("--", 0) != 0) return synthesise(argv[1]);
        return usage(self);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "wavsynth: %s\n", e.what());
        return 1;
    }
}
