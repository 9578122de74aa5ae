#include "platform/Views.h"

namespace sc {
void drawSpeechWindow(Game&, float) {}
}  // namespace sc
