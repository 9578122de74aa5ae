#include "state/LevelReading.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace sc {

double levelDecibels(LevelScale scale, int value) {
    if (scale == LevelScale::Attenuation) {
        // Nothing plays louder than its file: a level above 0 sounds as 0.
        return std::min(value, 0) / 100.0;
    }
    // The voice's volume scales its samples: amplitude, so twenty times the logarithm.
    const int percent = std::clamp(value, 0, 100);
    if (percent == 0) return -std::numeric_limits<double>::infinity();
    return 20 * std::log10(percent / 100.0);
}

std::string levelReading(LevelScale scale, int value) {
    const double db = levelDecibels(scale, value);
    if (std::isinf(db)) return "off";
    // Hundredths of a dB: every step of every bar reads differently from its neighbours.
    const long hundredths = std::lround(db * 100);
    if (hundredths == 0) return "0 dB";
    const long whole = std::labs(hundredths) / 100, fraction = std::labs(hundredths) % 100;
    std::string text = (hundredths < 0 ? "-" : "") + std::to_string(whole);
    if (fraction != 0) {
        text += '.';
        text += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
    }
    return text + " dB";
}

}  // namespace sc
