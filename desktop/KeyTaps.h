#pragma once
// Keys pressed since the previous frame, taken from the key events themselves: ImGui 1.86 sees
// only whether a key is down at each frame, so a press and release within one frame is lost.
#include <vector>

namespace sc {

// From the event loop, for every key press (SDL key codes; repeats included, as held keys step).
void recordKeyTap(int key);
// At the start of each frame: the taps recorded since the last frame become this frame's.
void startKeyTapFrame();
// Views: this frame's presses in the order they came (a step held against the end of a range
// depends on the order).
const std::vector<int>& keyTapsInOrder();

}  // namespace sc
