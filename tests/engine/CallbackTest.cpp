/*
 * Checks that Callback owns what it captures through moves, reassignment and clearing, by counting
 * the references to a shared token, and that an empty standard function stays empty when
 * converted.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

#include "engine/core/Callback.h"

namespace engine {
namespace {

TEST(Callbacks, KeepSmallAndLargeCapturesAliveThroughMovesAndFreeThemOnce) {
  auto token = std::make_shared<int>(0);
  std::array<int, 64> large{};
  large.back() = 5;
  Callback<int(int)> small = [token, count = 0](int add) mutable { return count += add; };
  Callback<int(int)> big = [token, large](int add) { return large.back() + add; };
  // One for token itself and one in each capture; the moves below must neither copy nor drop any.
  EXPECT_EQ(token.use_count(), 3);

  Callback<int(int)> moved = std::move(small);
  EXPECT_FALSE(small);  // NOLINT(bugprone-use-after-move): a moved-from callback must be empty
  EXPECT_EQ(moved(2), 2);
  EXPECT_EQ(moved(3), 5) << "a mutable capture keeps its state";
  Callback<int(int)> movedBig;
  movedBig = std::move(big);
  EXPECT_EQ(movedBig(1), 6);
  EXPECT_EQ(token.use_count(), 3);

  moved = {};
  movedBig = nullptr;
  // Both ways of emptying a callback must destroy its capture, leaving token alone.
  EXPECT_EQ(token.use_count(), 1);
  EXPECT_THROW(moved(1), std::bad_function_call);
}

TEST(Callbacks, AnEmptyStandardFunctionGivesAnEmptyCallback) {
  const std::function<void()> none;
  const Callback<void()> fromNone = none;
  EXPECT_FALSE(fromNone);
  int calls = 0;
  const std::function<void()> some = [&] { ++calls; };
  const Callback<void()> fromSome = some;
  fromSome();
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
