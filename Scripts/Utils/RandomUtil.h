#pragma once

#include <span>

namespace Utils {

/// Random choices, drawn from the run's own source so that a seed repeats them.
struct RandomUtil {
  /// An even chance.
  static bool NextBoolean();
  /// 0, with no draw, for an empty list.
  static int GetRandomValueInList(std::span<const int> list);
};

}  // namespace Utils
