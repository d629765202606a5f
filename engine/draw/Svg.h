#pragma once

#include "engine/draw/Bitmap.h"
#include "engine/draw/Picture.h"

namespace engine {

/// The picture at `scale` times its own size, rounded up to whole pixels, which it fills exactly. One that can't be
/// read is logged and gives an empty bitmap. Any thread may call it.
Bitmap RasteriseSvg(const Picture& picture, float scale);

}  // namespace engine
