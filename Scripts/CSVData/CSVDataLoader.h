#pragma once

#include "engine/scene/Component.h"

namespace CSVData {

/// Reads both level tables when the first scene is made.
class CSVDataLoader : public engine::Component {
 protected:
  void OnCreate() override;
};

}  // namespace CSVData
