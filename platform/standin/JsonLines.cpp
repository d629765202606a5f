/*
 * Appends JSON records to a file in the data folder, moving a full file aside first.
 */
#include "platform/standin/JsonLines.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/resources/Json.h"

namespace platform {

using namespace engine;

void AppendJsonLine(const std::string& name, const Json& record) {
  const std::string path = App().DataFile(name);
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  // A missing file sets `error` and is simply created below. The check precedes the write, so the
  // last record may pass the limit.
  if (!error && size >= kMaxJsonLinesBytes) std::filesystem::rename(path, path + ".old", error);

  std::ofstream file(path, std::ios::app);
  file << DumpJson(record) + "\n" << std::flush;
  if (!file) Log::Error("Can't write to {}", path);
}

}  // namespace platform
