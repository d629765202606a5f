#pragma once

#include <stdexcept>
#include <string>

namespace ZIRK {

/// Thrown for an operation that a network or a format does not have.
class NotImplemented : public std::logic_error {
 public:
  explicit NotImplemented(const std::string& operation) : std::logic_error(operation + " is not implemented") {}
};

}  // namespace ZIRK
