#pragma once

#include "Scripts/Tutorial/BoardTutorial.h"

namespace Tutorial::Level1 {

/// Teaches one straight stroke from the walker to the home.
class TutorialLevel1 : public DrawingTutorial {
 public:
  TutorialLevel1() : DrawingTutorial(1) {}
};

}  // namespace Tutorial::Level1
