/*
 * Draws from the application's random source, and answers an empty list before `PickRandom` could
 * throw for it.
 */
#include "Scripts/Utils/RandomUtil.h"

#include "Scripts/Utils/ListExtension.h"

namespace Utils {

using GameFoundation::Scripts::Utilities::Extension::ListExtension;

bool RandomUtil::NextBoolean() { return engine::App().Rng().Below(2) == 1; }

int RandomUtil::GetRandomValueInList(std::span<const int> list) {
  return list.empty() ? 0 : ListExtension::PickRandom(list);
}

}  // namespace Utils
