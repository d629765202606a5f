#pragma once

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutSine, InBack, OutBack, Step };

/// How far along the way is, `progress` (0 to 1) into the time.
float Eased(Ease ease, float progress);

}  // namespace engine
