#include "platform/Views.h"

namespace sc {
void drawLevelsDialog(Game&, float) {}
}  // namespace sc
