/*
 * Keeps one logger behind a mutex, which `Open` creates, `Write` uses and `Close` drops.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <fstream>
#include <mutex>

namespace engine::Log {
namespace {

constexpr std::size_t kMaxFileBytes = 8 << 20;

std::mutex mutex;
std::unique_ptr<spdlog::logger> logger;

}  // namespace

void Open(const std::string& file) {
  const std::lock_guard lock(mutex);
  // Opening the stream empties the file and shows whether it can be written, before the old logger
  // is replaced.
  if (!std::ofstream(file)) throw std::runtime_error("can't write " + file);
  logger = std::make_unique<spdlog::logger>(
      "game", std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, kMaxFileBytes, 1));
  logger->set_pattern("[%T.%e] [%l] %v");
  logger->flush_on(spdlog::level::info);
  // A full disk must not fill the terminal.
  logger->set_error_handler([](const std::string&) {});
}

void Close() {
  const std::lock_guard lock(mutex);
  logger.reset();
}

void Write(Level level, std::string_view text) {
  // Indexed by `Level`, so the order must match that enum.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  const std::lock_guard lock(mutex);
  if (logger) logger->log(kLevels[static_cast<int>(level)], spdlog::string_view_t(text.data(), text.size()));
}

}  // namespace engine::Log
