/*
 * Draws a sprite sliced, stretched or scaled in shape about the rectangle's centre; a border takes
 * precedence over `fit`.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace engine {

void Image::SetNativeSize() { Object().SetSize(sprite.Size()); }

void Image::Draw(Painter& painter, const Pen& pen) const {
  if (!sprite) return;
  Rect area = Object().LocalRect();
  if (border != Vec2(0)) return painter.DrawSliced(sprite, area, border, pen);
  if (fit != Fit::Stretch) {
    const Vec2 room = area.Size() / sprite.Size();
    // A 100 x 50 picture in a 200 x 200 rectangle has room 2 and 4: `Inside` scales by 2, `Cover`
    // by 4 and never below 1.
    const float scale = fit == Fit::Inside ? std::min(room.x, room.y) : std::max({room.x, room.y, 1.f});
    area = Rect::Around(area.Centre(), sprite.Size() * scale);
  }
  painter.DrawPicture(sprite, area, pen);
}

}  // namespace engine
