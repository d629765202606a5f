/*
 * Holds texts in a map that is read from a JSON file once and written back whole by `Flush`. A
 * file that can't be read or parsed is moved aside; if even that fails, `Flush` refuses to
 * overwrite it.
 */
#include "engine/store/KeyValueStore.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/resources/Json.h"
#include "engine/store/Files.h"

namespace engine {

KeyValueStore::KeyValueStore(std::string file) : file_(std::move(file)) {
  std::error_code ignored;
  // No file is no error: the store just starts empty.
  if (!std::filesystem::exists(file_, ignored)) return;
  const auto text = ReadFile(file_);
  try {
    if (!text) throw std::runtime_error("it can't be opened");
    // Assigned only once parsing and conversion have succeeded, so a failure leaves no half-filled
    // map.
    entries_ = ParseJson(*text).get<decltype(entries_)>();
  } catch (const std::exception& error) {
    SetAside(error.what());
  }
}

void KeyValueStore::SetAside(const std::string& reason) {
  std::error_code error;
  std::string aside = file_ + ".unreadable";
  // Earlier copies are kept: after `.unreadable` come `.unreadable2`, `.unreadable3` and so on.
  for (int copy = 2; std::filesystem::exists(aside, error); ++copy) aside = fmt::format("{}.unreadable{}", file_, copy);
  std::filesystem::rename(file_, aside, error);
  wouldLoseOldFile_ = static_cast<bool>(error);
  Log::Error("{} can't be read ({}); {}", file_, reason, error ? "it is left alone" : "it is kept as " + aside);
}

std::string KeyValueStore::Get(const std::string& key) const {
  const auto found = entries_.find(key);
  return found == entries_.end() ? "" : found->second;
}

bool KeyValueStore::Flush() {
  try {
    // Thrown so that it is logged and reported like a failed write.
    if (wouldLoseOldFile_) throw std::runtime_error("the unreadable " + file_ + " is in the way");
    ReplaceFile(file_, DumpJson(Json(entries_)));
    return true;
  } catch (const std::exception& error) {
    Log::Error("The store was not saved: {}", error.what());
    return false;
  }
}

}  // namespace engine
