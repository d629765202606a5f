/*
 * Finds the cell for a picture by its index, copying the pattern when the container has too few,
 * so refilling reuses earlier cells.
 */
#include "sdk/Scripts/Ad/AdUnit/NativeModule/AdNativeObject.h"

namespace ZIRK::Ad::Native {

using namespace engine;

SceneObject& AdNativeObject::PictureCell(SceneObject& container, std::size_t index, SceneObject& pattern) {
  if (index < container.Children().size()) return container.Child(index);
  SceneObject& cell = pattern.Copy(container);
  cell.SetPosition(pattern.Position());
  cell.SetRotation(Vec3(0));
  return cell;
}

}  // namespace ZIRK::Ad::Native
