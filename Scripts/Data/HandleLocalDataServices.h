#pragma once

#include <exception>
#include <optional>
#include <string>

namespace Data {

/// Keeps records in the key-value store, one entry for each type. A record has `kTypeName`, `ToJson` and `FromJson`.
class HandleLocalDataServices {
 public:
  template <class T>
  static void Save(const T& data) {
    SaveText(KeyOf<T>(), data.ToJson());
  }

  /// Nothing when none is stored. An entry that can't be read is copied to its key plus ".unreadable", where the next
  /// save does not reach it, and the reader's exception passes on.
  template <class T>
  static std::optional<T> Load() {
    const std::string text = LoadText(KeyOf<T>());
    if (text.empty()) return std::nullopt;
    try {
      return T::FromJson(text);
    } catch (const std::exception&) {
      KeepUnreadable(KeyOf<T>(), text);
      throw;
    }
  }

 private:
  template <class T>
  static std::string KeyOf() {
    return std::string("LD-") + T::kTypeName;
  }
  static void SaveText(const std::string& key, const std::string& text);
  static std::string LoadText(const std::string& key);
  static void KeepUnreadable(const std::string& key, const std::string& text);
};

}  // namespace Data
