/*
 * Paints small sketches into an off-screen frame and judges the painter, the window renderer and
 * the software target by the pixels. SetUp writes three test pictures, starts the engine and puts
 * one Sketch on a canvas. Paint swaps in new strokes and redraws, so At, Extent and Count describe
 * the latest painting until the next one. Sketches use canvas units with y upwards, while pixel
 * rows count downwards. The window tests compare a Renderer's frame with the snapshot or watch
 * when it settles.
 */
#include <cmath>
#include <functional>

#include "engine/draw/Renderer.h"
#include "engine/draw/Snapshot.h"
#include "engine/draw/SoftwareTarget.h"
#include "engine/draw/Svg.h"
#include "engine/ui/Canvas.h"
#include "tests/support/Sandbox.h"

namespace engine {
namespace {

using Strokes = std::function<void(Painter&, const Pen&)>;

// Hands its Draw call to whatever strokes the test has set. An empty function would throw, so
// strokes must be set before the first drawing.
struct Sketch : Drawable {
  Strokes strokes;
  void Draw(Painter& painter, const Pen& pen) const override { strokes(painter, pen); }
};

/// Draws on black, at half the screen's size: a canvas unit is half a pixel, and the origin is the middle.
class Painting : public testing_support::Sandbox {
 protected:
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 960;

  void SetUp() override {
    WriteSvg("tile", R"(<rect width="100" height="100" fill="#fff"/>)");
    WriteSvg("disc", R"(<circle cx="50" cy="50" r="40" fill="#fff"/>)");
    WriteSvg("corner", R"(<rect width="100" height="100" fill="#00f"/><rect width="20" height="20" fill="#f00"/>)");
    StartEngine();
    Tree().Build("Sheet", [&](SceneObject& sheet) {
      Canvas::AddTo(sheet, 0);
      // The tree owns the sketch; the fixture just points to it.
      sketch = &sheet.Add<Sketch>();
    });
  }
  void WriteSvg(const std::string& name, const std::string& shapes) {
    assets.Write(name + ".svg", R"(<svg width="100" height="100" viewBox="0 0 100 100">)" + shapes + "</svg>");
  }
  void Paint(Strokes strokes) {
    sketch->strokes = std::move(strokes);
    shot.Draw();
  }
  // Canvas y points up and pixel rows run down: (-80, 80) is read at pixel (230, 440).
  Color At(Vec2 unit) const { return shot.Pixel(kWidth / 2 + unit.x / 2, kHeight / 2 - unit.y / 2); }
  /// Around the pixels that pass `test`, in canvas units.
  Rect Extent(const std::function<bool(Color)>& test) const {
    // Starts inside out, so the first matching pixel sets all four sides; with no match it stays
    // inverted.
    Rect extent{Vec2(1e6f), Vec2(-1e6f)};
    ForEachPixel([&](Vec2 unit, Color color) {
      // A pixel is two units wide, so its edges lie one unit either side of its centre.
      if (test(color)) extent = {glm::min(extent.min, unit - 1.f), glm::max(extent.max, unit + 1.f)};
    });
    return extent;
  }
  int Count(const std::function<bool(Color)>& test) const {
    int count = 0;
    ForEachPixel([&](Vec2, Color color) { count += test(color); });
    return count;
  }
  void ForEachPixel(const std::function<void(Vec2, Color)>& visit) const {
    for (int y = 0; y < kHeight; ++y) {
      // Passes the centre of each pixel: column 0 is -539 and row 0 is 959.
      for (int x = 0; x < kWidth; ++x) visit({2 * x + 1 - kWidth, kHeight - 2 * y - 1}, shot.Pixel(x, y));
    }
  }
  static bool IsLit(Color color) { return color.r + color.g + color.b > 0.1f; }
  // Picks out partly covered edge pixels in white on black, for which one channel is enough.
  static bool IsGrey(Color color) { return color.r > 0.05f && color.r < 0.95f; }
  static Rect Square(float side) { return Rect::Around(Vec2(0), Vec2(side)); }

  Sketch* sketch = nullptr;
  Snapshot shot{kWidth, kHeight};
};

constexpr Color kRed = Color::Hex(0xff0000);
constexpr Color kBlue = Color::Hex(0x0000ff);

TEST_F(Painting, APictureIsUprightAndFollowsTurnsAndMirrors) {
  // The red corner is centred on (-80, 80) when upright. Scaling comes before turning: mirrored to
  // (-80, -80), then turned 45 degrees, it lands at (0, -113).
  const struct {
    Affine placement;
    Vec2 redCorner;
  } cases[] = {{{}, {-80, 80}},
               {Affine::Of({}, 0, {-1, 1}), {80, 80}},
               {Affine::Of({}, 90), {-80, -80}},
               {Affine::Of({}, 45, {1, -1}), {0, -113}}};
  for (const auto& c : cases) {
    Paint([&](Painter& p, const Pen& pen) { p.DrawPicture("corner", Square(200), pen.Placed(c.placement)); });
    EXPECT_EQ(At(c.redCorner), kRed);
    EXPECT_EQ(At(-c.redCorner), kBlue);
  }
}

TEST_F(Painting, EdgesAreSmoothAndSharpAtAnySizeWithoutDarkFringes) {
  for (float side : {100.f, 330.f, 1000.f}) {
    const auto disc = [&](Painter& p, const Pen& pen) {
      p.DrawPicture("disc", Square(side), pen.Placed(Affine::Of({0.3f, 0}, 20)));
    };
    Paint(disc);
    // The disc's radius is 0.4 of the side, so its rim is pi * 0.8 * side units, or half as many
    // pixels: about 126 for side 100. A smooth edge makes roughly one grey pixel for each.
    const float rimPixels = 3.14f * 0.8f * side / 2;
    EXPECT_GT(Count(IsGrey), rimPixels / 2) << side;
    EXPECT_LT(Count(IsGrey), rimPixels * 2) << side;

    // White on white must stay white; an edge blended with black would show as a dark ring.
    Paint([&](Painter& p, const Pen& pen) {
      p.FillRect(Square(2000), pen);
      disc(p, pen);
    });
    EXPECT_EQ(Count([](Color color) { return color != Color{}; }), 0) << side;
  }
}

TEST_F(Painting, TilesAndSlicesMeetWithoutGapsOrOverlaps) {
  // Sides of 101 and 137.3 are not whole pixels and put tile edges inside pixels, where a gap
  // would let the black through.
  for (float side : {100.f, 101.f, 137.3f}) {
    Paint([&](Painter& p, const Pen& pen) {
      for (int x = -6; x <= 6; ++x) {
        for (int y = -10; y <= 10; ++y) p.DrawPicture("tile", Rect::Around(Vec2(x, y) * side, Vec2(side)), pen);
      }
    });
    EXPECT_EQ(Count([](Color color) { return color != Color{}; }), 0) << side;
  }
  for (const Affine& placement : {Affine(), Affine::Of({1, 1}, 0, Vec2(0.77f)), Affine::Of({}, 13)}) {
    Paint([&](Painter& p, const Pen& pen) {
      // Half-transparent, so that a gap shows as 0 and an overlap as 0.75 instead of 0.5.
      p.DrawSliced("tile", Square(701), Vec2(33), pen.Placed(placement).Tinted({1, 1, 1, 0.5f}));
    });
    int uneven = 0;
    ForEachPixel([&](Vec2 unit, Color color) {
      // Looks in the drawing's own space and leaves out a margin of 5.5 units, where the outer
      // edge is blended.
      uneven += Square(690).Contains(placement.Inverse() * unit) && std::abs(color.r - 0.5f) > 0.01f;
    });
    EXPECT_EQ(uneven, 0);
  }
}

TEST_F(Painting, SlicedCornersKeepTheirSizeAndScrollingWrapsRound) {
  const auto isRed = [](Color color) { return color == kRed; };
  Paint([](Painter& p, const Pen& pen) { p.DrawSliced("corner", Square(800), Vec2(30), pen); });
  // The red corner keeps its 20 units; plain stretching to 800 would make it 160.
  EXPECT_EQ(Extent(isRed).min, Vec2(-400, 380));
  EXPECT_EQ(Extent(isRed).max, Vec2(-380, 400));

  // One and a half widths leave half a width, 200 units, after wrapping, so red moves from (-160,
  // 160) to (40, 160).
  Paint([](Painter& p, const Pen& pen) { p.DrawScrolled("corner", Square(400), {1.5f, 0}, pen); });
  EXPECT_EQ(At({40, 160}), kRed);
  EXPECT_EQ(At({-160, 160}), kBlue);
}

TEST_F(Painting, ALineHasRoundEndsKeepsItsTurnsAndIsEvenWhereItCrossesItself) {
  std::vector<Vec2> points;
  for (int i = 0; i <= 3000; ++i) points.emplace_back(-300 + i * 0.2f, 0);
  // After 3001 closely spaced points the line folds back on itself and then crosses its first
  // stretch at the origin.
  points.insert(points.end(), {{100, 0}, {100, 200}, {-100, -200}});
  Paint([&](Painter& p, const Pen& pen) { p.DrawLine(points, 40, pen.Tinted({1, 1, 1, 0.5f})); });
  for (Vec2 on : {Vec2(-312, 0), Vec2(312, 0), Vec2(0, 0), Vec2(200, 0), Vec2(100, 210), Vec2(-50, -100)}) {
    // Where the line covers itself, blending it twice would give 0.75.
    EXPECT_NEAR(At(on).r, 0.5f, 0.01f) << on.x;
  }
  // Inside a square end, but 25 units from the line's end point and so beyond the radius of 20.
  EXPECT_FALSE(IsLit(At({-318, 18})));
  EXPECT_GT(Count([](Color color) { return color.r > 0.1f && color.r < 0.4f; }), 200);

  Paint([](Painter& p, const Pen& pen) { p.DrawLine(std::vector<Vec2>{{0, 30}}, 4, pen); });
  EXPECT_LE(Count(IsLit), 9);
}

TEST_F(Painting, TextIsOutlinedAlignedWrappedAndShrunkToFit) {
  const Rect area = Rect::Around(Vec2(0), {400, 200});
  const auto inkOf = [&](std::string_view text, const TextStyle& style) {
    Paint([&](Painter& p, const Pen& pen) { p.DrawText(text, style, area, pen); });
    return Extent(IsLit);
  };
  const Rect plain = inkOf("HH", {.size = 100});
  EXPECT_LT(glm::length(plain.Centre()), 4);
  const Rect outlined = inkOf("HH", {.size = 100, .outline = 10, .outlineColor = kRed});
  // An outline of 10 adds 10 above and 10 below.
  EXPECT_NEAR(outlined.Size().y - plain.Size().y, 20, 3);
  EXPECT_EQ(At({outlined.min.x + 5, 0}), kRed);
  EXPECT_NEAR(inkOf("HH", {.size = 100, .align = Align::Left}).min.x, -200, 10);
  EXPECT_NEAR(inkOf("HH", {.size = 100, .align = Align::Right}).max.x, 200, 10);

  for (bool wrap : {false, true}) {
    const Rect ink = inkOf("Far too many words for so small a box", {.size = 100, .wrap = wrap});
    EXPECT_TRUE(area.Contains(ink.min) && area.Contains(ink.max));
    EXPECT_GT(ink.Size().x, 280);
    // Shrunk to one line the text is low and wide; wrapped, it fills more of the height.
    EXPECT_EQ(ink.Size().y > 100, wrap);
  }
}

TEST_F(Painting, ClipsNest) {
  Paint([](Painter& p, const Pen& pen) {
    p.PushClip(pen.toScreen.Bounds({{-100, -100}, {100, 100}}));
    p.PushClip(pen.toScreen.Bounds({{0, 0}, {300, 300}}));
    p.DrawPicture("tile", Square(900), pen.Placed(Affine::Of({}, 10)));
    p.DrawLine(std::vector<Vec2>{{-500, -500}, {500, 500}}, 30, pen);
    p.PopClip();
    p.PopClip();
  });
  // The two clips share 0 to 100 units each way, which is 50 by 50 pixels.
  EXPECT_EQ(Count(IsLit), 50 * 50);
  EXPECT_EQ(Extent(IsLit).max, Vec2(100));
}

TEST_F(Painting, AWindowShowsAStandInAtOnceAndThenTheSameAsASnapshot) {
  Paint([](Painter& p, const Pen& pen) { p.DrawPicture("disc", Square(1000), pen); });
  SoftwareTarget target;
  Renderer renderer(target, Renderer::Mode::Prompt);
  const auto differing = [&] {
    int count = 0;
    // Row 300 lies 180 pixels above the middle and so cuts the disc, whose radius is 200 pixels.
    // Target pixels hold premultiplied colour, so the snapshot's are converted.
    for (int x = 0; x < kWidth; ++x) count += target.Frame().Row(300)[x] != Premultiplied(shot.Pixel(x, 300));
    return count;
  };
  renderer.Draw(kWidth, kHeight);
  // The first frame must already show the disc, wrong in some places but in less than a fifth of
  // the row.
  EXPECT_GT(differing(), 0);
  EXPECT_LT(differing(), kWidth / 5);
  while (!renderer.IsSettled()) renderer.Draw(kWidth, kHeight);
  EXPECT_EQ(differing(), 0);
}

TEST_F(Painting, AWindowKeepsOneRasterForASizeThatAnAnimationReachesWithRoundingErrors) {
  SoftwareTarget target;
  Renderer renderer(target, Renderer::Mode::Prompt);
  const auto drawAt = [&](float side) {
    // Captures by copy, because the sketch keeps the strokes after drawAt returns.
    sketch->strokes = [=](Painter& p, const Pen& pen) { p.DrawPicture("disc", Square(side), pen); };
    renderer.Draw(kWidth, kHeight);
  };
  for (int i = 0; i < 100 && (i < 2 || !renderer.IsSettled()); ++i) drawAt(200);
  ASSERT_TRUE(renderer.IsSettled());
  // Each size is drawn twice: a size seen once is taken for a zoom that goes on, and waits for nothing.
  for (const float error : {1e-6f, -1e-6f, 3e-6f, -2e-6f}) {
    drawAt(200 * (1 + error));
    drawAt(200 * (1 + error));
    EXPECT_TRUE(renderer.IsSettled()) << error;
  }
  // A size that differs by more than a sliver of a pixel waits for a raster of its own.
  drawAt(203);
  drawAt(203);
  EXPECT_FALSE(renderer.IsSettled());
}

// Rows narrower than four pixels, and the ends of wider ones, anywhere in the frame and up to its last pixel.
TEST_F(Painting, ABitmapKnowsWhereItsInkLiesAndLearnsAgainWhenItsPixelsChange) {
  Bitmap bitmap(10, 8);
  EXPECT_EQ(bitmap.Ink().Size(), Vec2(0));
  bitmap.Row(2)[3] = 0x01000000;
  bitmap.Row(5)[7] = 0x80808080;
  EXPECT_EQ(bitmap.Ink().min, Vec2(3, 2));
  // The far side is exclusive: a last pixel at (7, 5) gives (8, 6).
  EXPECT_EQ(bitmap.Ink().max, Vec2(8, 6));
  // Changes the pixels after the bounds were asked for, so the old answer must not be reused.
  bitmap.Row(7)[0] = 0xffffffff;
  EXPECT_EQ(bitmap.Ink().min, Vec2(0, 2));
  EXPECT_EQ(bitmap.Ink().max, Vec2(8, 8));
  const Bitmap tile = RasteriseSvg(Picture("tile"), 0.1f);
  EXPECT_EQ(tile.Ink().max, tile.Size());
}

TEST_F(Painting, TheTargetBlendsEveryPixelOfANarrowPartAndNoneBesideIt) {
  constexpr int kFrameWidth = 16;
  constexpr int kFrameHeight = 5;
  constexpr Rgba kGround = 0xffff0000;
  // Static, so that the lambda below, which captures nothing, may pass it by reference to fill_n.
  static constexpr Rgba kHalfRed = 0x80000080;
  // Two rows of one colour; the white tile lets nothing through.
  const auto filled = [](int width, bool opaque) {
    if (opaque) return RasteriseSvg(Picture("tile"), width / 100.f);
    Bitmap bitmap(width, 2);
    for (int y = 0; y < 2; ++y) std::fill_n(bitmap.Row(y), width, kHalfRed);
    return bitmap;
  };
  const struct {
    bool opaque;
    Rgba tint;
  } parts[] = {{false, 0xffffffff}, {false, 0x80808080}, {true, 0x80008000}};
  SoftwareTarget target;
  for (const auto& part : parts) {
    // Takes widths below, at and above four, with the box at every column where it fits and at the
    // top and bottom of the frame.
    for (int width = 1; width <= 7; ++width) {
      const Bitmap bitmap = filled(width, part.opaque);
      ASSERT_EQ(bitmap.IsOpaque(), part.opaque);
      for (int left = 0; left + width <= kFrameWidth; ++left) {
        for (const int top : {0, kFrameHeight - 2}) {
          const PixelBox box{left, top, left + width, top + 2};
          target.Begin(kFrameWidth, kFrameHeight);
          target.Fill({0, 0, kFrameWidth, kFrameHeight}, kGround);
          target.Draw(
              bitmap,
              {.source = {Vec2(0), Vec2(width, 2)}, .place = {{width, 0}, {0, 2}, Vec2(left, top)}, .tint = part.tint});
          const Bitmap& frame = target.Frame();
          // Takes the box's first pixel as the measure, so the test asks for an even blend and
          // does not fix its value.
          const Rgba inside = frame.Row(top)[left];
          EXPECT_NE(inside, kGround);
          for (int y = 0; y < kFrameHeight; ++y) {
            for (int x = 0; x < kFrameWidth; ++x) {
              const bool in = x >= box.left && x < box.right && y >= box.top && y < box.bottom;
              ASSERT_EQ(frame.Row(y)[x], in ? inside : kGround)
                  << "width " << width << " at " << left << ", " << top << ": pixel " << x << ", " << y;
            }
          }
        }
      }
    }
  }
}

TEST_F(Painting, EachFrameStartsBlackThoughTheLastWasCoveredWithAPicture) {
  // Covers the whole frame, so anything left over would show around the smaller disc that follows.
  Paint([](Painter& p, const Pen& pen) { p.DrawPicture("tile", Square(4000), pen); });
  ASSERT_EQ(Count(IsLit), kWidth * kHeight);
  Paint([](Painter& p, const Pen& pen) { p.DrawPicture("disc", Square(200), pen); });
  // The disc's radius is 0.4 * 200 = 80.
  EXPECT_EQ(Extent(IsLit).max, Vec2(80));
  Paint([](Painter&, const Pen&) {});
  EXPECT_EQ(Count(IsLit), 0);
}

TEST_F(Painting, WhatCoversTheWholeFrameHidesWhatLiesUnderItAndNothingElse) {
  constexpr Color kGreen = Color::Hex(0x00ff00);
  // Just larger than the screen, so that the red corner shows in the frame's top left.
  const auto cover = [](Painter& p, const Pen& pen) {
    // The red part ends at (-360, 600), so the frame's corner at (-540, 960) falls in it and the
    // other two points fall in the blue.
    p.DrawPicture("corner", Rect::Around(Vec2(0), {1200, 2000}), pen);
  };
  const auto fill = [](Color colour) {
    return [=](Painter& p, const Pen& pen) { p.FillRect(Square(4000), pen.Tinted(colour)); };
  };
  const auto clippedFill = [](Painter& p, const Pen& pen) {
    p.PushClip(pen.toScreen.Bounds(Square(100)));
    p.FillRect(Square(4000), pen.Tinted(kGreen));
    p.PopClip();
  };
  const struct {
    // Drawn in order, so the last one lies on top.
    std::vector<Strokes> layers;
    Color middle;
    Color corner;
    Color beside;
  } cases[] = {
      {{fill(kGreen)}, kGreen, kGreen, kGreen},
      {{fill(kGreen), cover}, kBlue, kRed, kBlue},
      {{cover, fill(kGreen)}, kGreen, kGreen, kGreen},
      {{fill(kRed), cover, fill(kGreen), cover}, kBlue, kRed, kBlue},
      {{fill(kRed), clippedFill}, kGreen, kRed, kRed},
      // The cover is drawn whole, though the clip is narrower by the time it is.
      {{cover, clippedFill}, kGreen, kRed, kBlue},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    Paint([&](Painter& p, const Pen& pen) {
      for (const Strokes& layer : cases[i].layers) layer(p, pen);
    });
    EXPECT_EQ(At(Vec2(0)), cases[i].middle) << i;
    EXPECT_EQ(shot.Pixel(0, 0), cases[i].corner) << i;
    EXPECT_EQ(At({400, -400}), cases[i].beside) << i;
  }
}

TEST_F(Painting, ATintedPictureLiesOverTheGroundAsATintedFillWould) {
  constexpr Color kGround = Color::Hex(0x30c060);
  constexpr Color kTint{1, 0.5f, 0.8f, 0.3f};
  const auto ground = [](Painter& p, const Pen& pen) { p.FillRect(Square(4000), pen.Tinted(kGround)); };
  // At its own size, where a window keeps a tinted copy, and stretched unevenly, where it has none.
  for (Vec2 size : {Vec2(200), Vec2(200, 333)}) {
    Paint([&](Painter& p, const Pen& pen) {
      ground(p, pen);
      p.DrawPicture("corner", Rect::Around(Vec2(0), size), pen.Tinted(kTint));
    });
    const Color picture = At(Vec2(0));
    Paint([&](Painter& p, const Pen& pen) {
      ground(p, pen);
      // The picture is blue in the middle, so a fill in the tint times blue must give the same
      // colour.
      p.FillRect(Rect::Around(Vec2(0), size), pen.Tinted(kTint * kBlue));
    });
    const Color fill = At(Vec2(0));
    // Allows one step of 1/255 per channel, plus a little for rounding.
    const auto near = [](float a, float b) { return std::abs(a - b) <= 1.5f / 255; };
    EXPECT_TRUE(near(picture.r, fill.r) && near(picture.g, fill.g) && near(picture.b, fill.b) &&
                near(picture.a, fill.a))
        << size.y << ": " << picture.r << " " << picture.g << " " << picture.b << " against " << fill.r << " " << fill.g
        << " " << fill.b;
  }
}

TEST_F(Painting, NonsenseDrawsNothingAndAnUnwritableFileThrows) {
  Paint([](Painter& p, const Pen& pen) {
    for (float scale : {0.f, NAN, INFINITY}) {
      // A scale of zero, NaN or infinity must leave no pixel, whichever call meets it.
      const Pen broken = pen.Placed(Affine::Of({}, 0, Vec2(scale)));
      p.FillRect(Square(100), broken);
      p.DrawPicture("tile", Square(100), broken);
      p.DrawSliced("tile", Square(100), Vec2(10), broken);
      p.DrawText("text", {}, Square(100), broken);
      p.DrawLine(std::vector<Vec2>{{0, 0}, {9, 9}}, 5, broken);
    }
    p.DrawPicture("missing", Square(100), pen);
  });
  EXPECT_EQ(Count(IsLit), 0);
  // The folder does not exist, so the file cannot be opened.
  EXPECT_THROW(shot.SavePng(data.Path() + "/no/such/folder.png"), std::runtime_error);
}

}  // namespace
}  // namespace engine
