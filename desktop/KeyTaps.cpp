#include "desktop/KeyTaps.h"

namespace sc {

namespace {
std::vector<int> pending, current;
}  // namespace

void recordKeyTap(int key) {
    // Bounded: a key held through a long stall must not grow this without end.
    if (pending.size() < 256) pending.push_back(key);
}

void startKeyTapFrame() {
    current.swap(pending);
    pending.clear();
}

const std::vector<int>& keyTapsInOrder() { return current; }

}  // namespace sc
