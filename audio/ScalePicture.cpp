#include "audio/ScalePicture.h"

#include "game/Sprite.h"

namespace sc {

void ScalePicture(Sprite& picture, double factor) {
    picture.Width = static_cast<float>(picture.Width * factor);
    picture.Height = static_cast<float>(picture.Height * factor);
}

}  // namespace sc
