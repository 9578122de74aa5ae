#include "platform/ExitReport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "game/CockpitReadings.h"
#include "game/StateDigest.h"
#include "platform/FrameStatistics.h"
#include "platform/ImGuiDialogs.h"
#include "platform/SdlApp.h"
#include "state/Game.h"

namespace sc {

namespace {

// What the instruments showed at the end, for the tests that look at them.
void writeCockpitState(FILE* out, const CockpitReadings& r) {
    static const char* const lamps[lampCount] = {"NAV", "TRP", "GUN", "PHS", "ELEC", "CPU"};
    std::string damaged;
    for (int i = 0; i < lampCount; ++i)
        if (r.damaged[i]) damaged += (damaged.empty() ? "" : ",") + std::string(lamps[i]);
    std::fprintf(out, "damaged=%s targetsInView=%d contacts=%zu\n", damaged.c_str(), r.targetsInView,
                 r.contacts.size());
    for (const RadarContact& c : r.contacts)
        std::fprintf(out, "contact kind=%d bearing=%.1f range=%.2f inView=%d\n", static_cast<int>(c.kind), c.bearing,
                     c.range, c.inView);
}

}  // namespace

double wallClockSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::function<void()> countFrames(SdlApp& app, FrameStatistics& stats) {
    return [&app, &stats, next = 0.0]() mutable {
        stats.frameShown(app.lastFrameAt());
        const double now = wallClockSeconds();
        if (now < next) return;
        std::fprintf(stderr, "spacecombat: frames=%ld at wall=%.6f\n", app.framesDrawn(), now);
        next = now + 1;
    };
}

double settleSeconds() {
    const char* s = std::getenv("SPACECOMBAT_TIMING_SETTLE");
    return s && *s ? std::max(0.0, std::atof(s)) : 0.0;
}

void writeStateFile(Game& g, double seconds) {
    const char* path = std::getenv("SPACECOMBAT_STATE_FILE");
    if (!path) return;
    FILE* out = std::fopen(path, "w");
    if (!out) return;
    std::fputs(stateDigest(g, seconds).c_str(), out);
    const Timer& tick = g.timers[g.mainTimer];
    std::fprintf(out, "longestTickGapMs=%.1f at=%.1fs\n", tick.longestGap * 1000, tick.longestGapAt);
    writeCockpitState(out, readCockpit(g));
    std::fclose(out);
}

void printTimingAtExit(SdlApp& app, std::chrono::steady_clock::time_point t0, const FrameStatistics& stats) {
    std::fprintf(stderr, "spacecombat: first frame at %.1f ms\n",
                 std::chrono::duration<double, std::milli>(app.firstFrameAt() - t0).count());
    // As bare_scene prints them: the frames presented after the first, and the seconds from the
    // first to the last, so the quit's saves after the last frame do not count as a slow rate.
    const auto now = std::chrono::steady_clock::now();
    const double shown = std::chrono::duration<double>(app.lastFrameAt() - app.firstFrameAt()).count();
    std::fprintf(stderr, "spacecombat: frames=%ld seconds=%.3f\n", std::max(0L, app.framesDrawn() - 1), shown);
    std::fputs(stats.report().c_str(), stderr);
    // On the wall clock, for a benchmark that noted when it started the program.
    std::fprintf(stderr, "spacecombat: first frame wall=%.6f\n",
                 wallClockSeconds() - std::chrono::duration<double>(now - app.firstFrameAt()).count());
}

int tellAtEnd(SdlApp& app, ImGuiDialogs& dialogs, const std::string& failure) {
    // A box left open in play (Help, say) must not hold the program open once it has ended.
    dialogs.dropShownMessage();
    if (!failure.empty()) {
        std::fprintf(stderr, "spacecombat: %s\n", failure.c_str());
        dialogs.messageBox(failure, "Space Combat");
    }
    if (dialogs.hasMessage()) app.showMessagesUntilAcknowledged(dialogs);
    return failure.empty() ? 0 : 1;
}

}  // namespace sc
