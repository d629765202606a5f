#pragma once

namespace ZIRK {

/// The texts that several parts of the SDK agree on.
struct CONSTANT {
  static constexpr char Prefix[] = "[Pellor3rdLib]";
  /// Takes the names of a format and of a network.
  static constexpr char AdUnitClassName[] = "ZIRK.AdUnitModule{0}_{1}";
  static constexpr char Check_rev[] = "CHECK_REV";
};

}  // namespace ZIRK
