#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>
#include <string_view>

/// The log of the run. Any thread may write to it; while no file is open, lines are dropped.
namespace engine::Log {

enum class Level { Info, Warning, Error };

/// Starts the file anew. Throws if it can't be written.
void Open(const std::string& file);
void Close();
void Write(Level level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Runs `action`. An exception that leaves it is logged as "Exception in `where`: …" and goes no further.
template <class Action>
void Guarded(std::string_view where, Action&& action) {
  try {
    action();
  } catch (const std::exception& error) {
    Error("Exception in {}: {}", where, error.what());
  }
}

}  // namespace engine::Log
