#pragma once

#include <memory>
#include <optional>

#include "engine/draw/Bitmap.h"
#include "engine/draw/Picture.h"

namespace engine {

/// Rasterises pictures on a thread of its own, the one asked for last first.
class SvgWorker {
 public:
  struct Job {
    Picture picture;
    float scale = 1;
    /// Delivered as `Bitmap::Transposed`.
    bool transposed = false;
    bool operator==(const Job&) const = default;
  };
  struct Result {
    Job job;
    Bitmap bitmap;
  };

  SvgWorker();
  ~SvgWorker();

  /// Replaces a request for the same picture, turned the same way, that is still waiting, so that a zoom leaves no
  /// backlog.
  void Request(const Job& job);
  std::optional<Result> TakeResult();
  /// True when every request has been answered and taken.
  bool IsIdle() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
