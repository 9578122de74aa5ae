#include "headless/ScriptRecorder.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace sc::headless {

ScriptRecorder::ScriptRecorder(std::ostream& out, VirtualLoop& loop, ScriptTargets targets, double origin)
    : out_(out), loop_(loop), targets_(std::move(targets)), origin_(origin) {}

void ScriptRecorder::writeStart(std::uint64_t seed, float screenW, float screenH, const std::string& settingsFile) {
    char screen[64];
    std::snprintf(screen, sizeof screen, "screen %.9g %.9g\n", static_cast<double>(screenW),
                  static_cast<double>(screenH));
    out_ << "# A mission recorded by spacecombat --record; spacecombat --replay plays it.\nseed " << seed << "\n"
         << screen;
    std::size_t start = 0;
    while (start < settingsFile.size()) {
        std::size_t end = settingsFile.find('\n', start);
        if (end == std::string::npos) end = settingsFile.size();
        std::string line = settingsFile.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out_ << "setting " << line << "\n";
        start = end + 1;
    }
    out_.flush();
}

double ScriptRecorder::record(const ScriptInput& input, double wallTime) {
    // The script's times are whole milliseconds from the origin, so the time written is read back
    // as the very same double; the loop has already passed its own time, so the input comes after.
    long ms = std::max(lastMs_, static_cast<long>(std::ceil((wallTime - origin_) * 1000)));
    while (origin_ + static_cast<double>(ms) / 1000 <= loop_.now) ++ms;
    lastMs_ = ms;
    const double seconds = static_cast<double>(ms) / 1000;
    loop_.at(origin_ + seconds, [this, input] { performInput(targets_, input); });
    out_ << scriptLine(seconds, input);
    out_.flush();
    return origin_ + seconds;
}

void ScriptRecorder::play() {
    for (long second = 1;; ++second) {
        const double until = origin_ + static_cast<double>(second);
        if (until > loop_.now) loop_.runFor(until - loop_.now);
        out_ << "run " << second << "\n";
        out_.flush();
    }
}

void ScriptRecorder::writeEnd() {
    if (ended_) return;
    ended_ = true;
    // The run that the game ended in, whole, then the state it ended in.
    out_ << "run " << static_cast<long>(std::floor(loop_.now - origin_)) + 1 << "\ndigest\n";
    out_.flush();
}

}  // namespace sc::headless
