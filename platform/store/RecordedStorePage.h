#pragma once

#include <vector>

#include "engine/core/Log.h"
#include "platform/store/StorePage.h"

namespace platform {

/// Opens nothing, and remembers what it was asked to open.
class RecordedStorePage : public StorePage {
 public:
  std::vector<std::string> opened;

  void Open(const std::string& url) override {
    engine::Log::Info("Store page: {}", url);
    opened.push_back(url);
  }
};

}  // namespace platform
