#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace Utils::Pattern {

/// The record that is sent with a topic, or nothing. It only looks at the sender's record: don't keep it.
class Payload {
 public:
  Payload() = default;
  template <class Record>
  requires std::is_class_v<Record> Payload(const Record& record) : record_(&record), type_(&typeid(Record)) {}

  /// Null when nothing, or another kind of record, was sent.
  template <class Record>
  const Record* Find() const {
    return type_ && *type_ == typeid(Record) ? static_cast<const Record*>(record_) : nullptr;
  }
  /// Throws unless that kind of record was sent.
  template <class Record>
  const Record& As() const {
    if (const Record* record = Find<Record>()) return *record;
    throw std::logic_error(std::string("the signal carries no ") + typeid(Record).name());
  }

 private:
  const void* record_ = nullptr;
  const std::type_info* type_ = nullptr;
};

}  // namespace Utils::Pattern
