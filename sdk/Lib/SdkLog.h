/*
 * Formats a message, puts the SDK's prefix before it and passes it to the engine's log. The three
 * templates differ only in level and share Write, which takes the arguments in type-erased form.
 */
#pragma once

#include "engine/core/Log.h"
#include "sdk/Scripts/CONSTANT.h"

/// Log lines that begin with the SDK's tag.
namespace ZIRK::SdkLog {

inline void Write(engine::Log::Level level, fmt::string_view format, fmt::format_args args) {
  // The prefix is joined on after formatting, so braces in it would not be taken for placeholders
  // by vformat.
  engine::Log::Write(level, CONSTANT::Prefix + fmt::vformat(format, args));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(engine::Log::Level::Info, format, fmt::make_format_args(args...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(engine::Log::Level::Warning, format, fmt::make_format_args(args...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(engine::Log::Level::Error, format, fmt::make_format_args(args...));
}

}  // namespace ZIRK::SdkLog
