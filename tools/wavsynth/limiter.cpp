#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include "dynamics.h"

namespace wavsynth {

namespace {
// The gain each frame could bear, laid out with room round it: for a loop, three turns
// of it (the middle one is kept); for a one-shot, full gain before and after.
std::vector<double> allowedGain(const Mono& peaks, double ceiling, std::size_t margin, Ends ends, std::size_t& offset) {
    const std::size_t n = peaks.size();
    auto allowed = [&](std::size_t i) { return std::min(1.0, ceiling / std::max(static_cast<double>(peaks[i]), 1e-12)); };
    std::vector<double> out;
    if (ends == Ends::Wrap) {
        out.reserve(3 * n);
        for (int turn = 0; turn < 3; ++turn)
            for (std::size_t i = 0; i < n; ++i) out.push_back(allowed(i));
        offset = n;
    } else {
        out.assign(margin, 1.0);
        for (std::size_t i = 0; i < n; ++i) out.push_back(allowed(i));
        out.insert(out.end(), margin, 1.0);
        offset = margin;
    }
    return out;
}

// Lowest value from each point to `span` points ahead.
std::vector<double> lowestAhead(const std::vector<double>& x, std::size_t span) {
    std::vector<double> out(x.size());
    std::deque<std::size_t> window;  // indices with rising values
    for (std::size_t j = x.size(); j-- > 0;) {
        while (!window.empty() && x[window.back()] >= x[j]) window.pop_back();
        window.push_back(j);
        while (window.front() > j + span) window.pop_front();
        out[j] = x[window.front()];
    }
    return out;
}
}  // namespace

// Each frame's gain is the average over the look-ahead of a curve that never exceeds the
// lowest allowed gain in the look-ahead that follows it, so it cannot exceed the gain
// the frame itself allows.
void limit(Clip& clip, const LimiterSettings& s, Ends ends) {
    const std::size_t n = clip.frames();
    if (n == 0) return;
    const auto span = static_cast<std::size_t>(s.lookahead * kRate);
    std::size_t offset = 0;
    const std::vector<double> allowed =
        allowedGain(truePeaks(clip, ends), std::pow(10.0, s.ceilingDb / 20.0), span, ends, offset);
    std::vector<double> curve = lowestAhead(allowed, span);

    const double rise = 1.0 - std::exp(-1.0 / (s.release * kRate));
    double held = 1.0;
    for (double& g : curve) {
        held = g < held ? g : held + rise * (g - held);
        g = held;
    }

    double sum = 0.0;
    std::vector<double> gain(curve.size(), 1.0);
    for (std::size_t j = 0; j < curve.size(); ++j) {
        sum += curve[j];
        if (j > span) sum -= curve[j - span - 1];
        gain[j] = j >= span ? sum / static_cast<double>(span + 1) : curve[j];
    }
    for (Mono* ch : {&clip.left, &clip.right}) {
        for (std::size_t i = 0; i < ch->size(); ++i) (*ch)[i] *= static_cast<float>(gain[offset + i]);
    }
}

}  // namespace wavsynth
