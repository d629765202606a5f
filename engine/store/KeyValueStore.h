#pragma once

#include <map>
#include <string>

namespace engine {

/// Texts by key that survive the run once they are flushed. Reach it with `App().Store()`.
class KeyValueStore {
 public:
  /// A file that can't be understood is kept under another name, and the store starts empty.
  explicit KeyValueStore(std::string file);

  /// Empty for an absent key.
  std::string Get(const std::string& key) const;
  void Set(const std::string& key, std::string text) { entries_[key] = std::move(text); }
  /// A failure is logged as an error and leaves the old file.
  bool Flush();

 private:
  void SetAside(const std::string& reason);

  std::string file_;
  std::map<std::string, std::string> entries_;
  bool wouldLoseOldFile_ = false;
};

}  // namespace engine
