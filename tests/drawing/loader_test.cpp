// SPDX-License-Identifier: MIT
// Loading and releasing the service, its missing paths, colours, and the
// start-up and shut-down of a program.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "drawing/DynamicGDIPlusOBJ.h"
#include "drawing/gdip_objects_p.h"

namespace orbimeter {

namespace {

// Every test starts and must end with nothing loaded.
class LoaderTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(GDIPlusLoadCount(), 0); }
  void TearDown() override {
    StopGdiPlusOnDemand();
    while (GDIPlusLoadCount() > 0) ReleaseGDIPlus();
  }
};

TEST_F(LoaderTest, CountsLoadsAndUnloadsAtZeroNeverBelow) {
  EXPECT_TRUE(LoadGDIPlus());
  EXPECT_TRUE(LoadGDIPlus());
  EXPECT_EQ(GDIPlusLoadCount(), 2);
  ReleaseGDIPlus();
  EXPECT_TRUE(IsGDIPlusLoaded());
  ReleaseGDIPlus();
  EXPECT_FALSE(IsGDIPlusLoaded());
  ReleaseGDIPlus();
  EXPECT_EQ(GDIPlusLoadCount(), 0);
  // Forgotten entry points: calls fail instead of jumping into unloaded code.
  GpPen* pen = nullptr;
  EXPECT_EQ(GdipCreatePen1(0xFF000000, 1, UnitWorld, &pen), GdiplusNotInitialized);
  EXPECT_TRUE(LoadGDIPlus());
  EXPECT_EQ(GDIPlusLoadCount(), 1);
  EXPECT_EQ(GdipCreatePen1(0xFF000000, 1, UnitWorld, &pen), Ok);
  GdipDeletePen(pen);
}

struct MissingCase {
  const char* Name;
  const char* Library;
};

// Named in test listings and failures by its name, not as bytes.
void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.Name; }

class MissingLibraryTest : public LoaderTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingLibraryTest, LeavesTheServiceUnloadedButCounted) {
  EXPECT_FALSE(LoadGDIPlus(GetParam().Library));
  EXPECT_FALSE(IsGDIPlusLoaded());
  EXPECT_EQ(GDIPlusLoadCount(), 1);

  // The whole surface answers with a status.
  auto dc = CreateMemoryDC(20, 20);
  GpGraphics* graphics = nullptr;
  GpSolidFill* brush = nullptr;
  GpFontFamily* family = nullptr;
  EXPECT_EQ(GdipCreateFromHDC(dc.get(), &graphics), GdiplusNotInitialized);
  EXPECT_EQ(GdipCreateSolidFill(0xFF000000, &brush), GdiplusNotInitialized);
  EXPECT_EQ(GdipCreateFontFamilyFromName(u"Arial", nullptr, &family), GdiplusNotInitialized);
  EXPECT_EQ(GdipFillRectangleI(graphics, brush, 0, 0, 5, 5), InvalidParameter);
  {
    TGPGraphics g(dc.get());
    TGPPen pen(0xFF000000, 3);
    TGPSolidBrush fill(0xFF000000);
    EXPECT_EQ(g.DrawLine(&pen, 0, 0, 10, 10), InvalidParameter);
    EXPECT_EQ(g.FillRectangle(&fill, 0, 0, 10, 10), InvalidParameter);
    EXPECT_EQ(g.GetLastStatus(), InvalidParameter);
  }
  EXPECT_EQ(GetPixel(dc.get(), 5, 5), 0xFFFFFFu);

  // The proper library still loads afterwards, with the count going on.
  EXPECT_TRUE(LoadGDIPlus());
  EXPECT_EQ(GDIPlusLoadCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(Libraries, MissingLibraryTest,
                         ::testing::Values(MissingCase{"NoSuchFile", "liborbimeter-no-such-library.so.9"},
                                           MissingCase{"WithoutTheEntryPoints", "libm.so.6"},
                                           MissingCase{"NoName", nullptr}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(LoaderTest, OnceLoadedAnotherNameChangesNothing) {
  ASSERT_TRUE(LoadGDIPlus());
  EXPECT_TRUE(LoadGDIPlus("libm.so.6"));
  EXPECT_EQ(GDIPlusLoadCount(), 2);
}

// Loads and releases from many threads at once. With `held`, one load stays
// in place throughout; without, the library is opened and closed again and
// again while the threads race.
void Hammer(bool held) {
  if (held) {
    ASSERT_TRUE(LoadGDIPlus());
  }
  constexpr int kThreads = 8;
  const int rounds = held ? 2000 : 60;
  std::atomic<int> failedLoads{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < rounds; ++i) {
        if (!LoadGDIPlus()) ++failedLoads;
        if (!IsGDIPlusLoaded()) ++failedLoads;
        ReleaseGDIPlus();
      }
    });
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(failedLoads.load(), 0);
  EXPECT_EQ(GDIPlusLoadCount(), held ? 1 : 0);
  EXPECT_EQ(IsGDIPlusLoaded(), held);
}

TEST_F(LoaderTest, CountStaysExactUnderThreadsWhileHeld) { Hammer(true); }
TEST_F(LoaderTest, CountStaysExactUnderThreadsLoadingAndUnloading) { Hammer(false); }

// cairo's own reference count of a surface, read through the library that
// stays mapped once it has served.
unsigned SurfaceReferences(cairo_surface_t* surface) {
  void* cairo = dlopen(kGDIPlusLibraryName, RTLD_NOW | RTLD_NOLOAD);
  if (!cairo) return 0;
  auto* count =
      reinterpret_cast<decltype(&cairo_surface_get_reference_count)>(dlsym(cairo, "cairo_surface_get_reference_count"));
  const unsigned references = count ? count(surface) : 0;
  dlclose(cairo);
  return references;
}

// A graphics object made before the last release (the drain at the end of a
// program, say, while a gauge still draws) answers every call with a status
// and, deleted, frees its cairo context and surface all the same; so does
// one whose service was loaded again meanwhile.
TEST_F(LoaderTest, AGraphicsObjectOutlivesTheReleaseAndIsFreedCompletely) {
  for (bool reload : {false, true}) {
    SCOPED_TRACE(reload ? "loaded again" : "released");
    ASSERT_TRUE(LoadGDIPlus());
    auto dc = CreateMemoryDC(20, 20);
    GpGraphics* graphics = nullptr;
    GpSolidFill* brush = nullptr;
    ASSERT_EQ(GdipCreateFromHDC(dc.get(), &graphics), Ok);
    ASSERT_EQ(GdipCreateSolidFill(0xFFFF0000, &brush), Ok);
    // One more reference of our own, so the surface can be asked afterwards
    // whether the graphics object let go of its own.
    cairo_surface_t* surface = graphics->Surface;
    const unsigned held = SurfaceReferences(surface);
    ASSERT_GT(held, 0u);
    void* cairo = dlopen(kGDIPlusLibraryName, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(cairo, nullptr);
    auto* reference = reinterpret_cast<decltype(&cairo_surface_reference)>(dlsym(cairo, "cairo_surface_reference"));
    auto* destroy = reinterpret_cast<decltype(&cairo_surface_destroy)>(dlsym(cairo, "cairo_surface_destroy"));
    reference(surface);

    ReleaseGDIPlus();
    ASSERT_FALSE(IsGDIPlusLoaded());
    if (reload) {
      ASSERT_TRUE(LoadGDIPlus());
    }
    EXPECT_NE(GdipFillRectangleI(graphics, brush, 0, 0, 5, 5), Ok);
    EXPECT_NE(GdipSetSmoothingMode(graphics, SmoothingModeAntiAlias), Ok);
    EXPECT_EQ(GetPixel(dc.get(), 2, 2), 0xFFFFFFu);
    EXPECT_EQ(GdipDeleteGraphics(graphics), Ok);
    EXPECT_EQ(GdipDeleteBrush(brush), Ok);
    EXPECT_EQ(SurfaceReferences(surface), 1u) << "only ours is left";
    destroy(surface);
    dlclose(cairo);
    while (GDIPlusLoadCount() > 0) ReleaseGDIPlus();
  }
}

TEST_F(LoaderTest, SessionStartsAndEndsTheServiceForAProgram) {
  {
    TGdiPlusSession session;
    EXPECT_TRUE(IsGDIPlusLoaded());
    EXPECT_EQ(GdiplusStartupCount(), 1);
    LoadGDIPlus();  // a load somebody forgot to release
    EXPECT_EQ(GDIPlusLoadCount(), 2);
  }
  EXPECT_EQ(GdiplusStartupCount(), 0);
  EXPECT_EQ(GDIPlusLoadCount(), 0);
  EXPECT_FALSE(IsGDIPlusLoaded());
}

TEST_F(LoaderTest, OnDemandStartsOnlyWhatNobodyStartedAndStopsOnlyThat) {
  EXPECT_TRUE(StartGdiPlusOnDemand());
  EXPECT_TRUE(StartGdiPlusOnDemand());  // later calls only answer
  EXPECT_EQ(GDIPlusLoadCount(), 1);
  EXPECT_EQ(GdiplusStartupCount(), 1);
  StopGdiPlusOnDemand();
  StopGdiPlusOnDemand();
  EXPECT_EQ(GDIPlusLoadCount(), 0);
  EXPECT_EQ(GdiplusStartupCount(), 0);
  // A program that loaded the service, or tried to, stays in charge.
  for (const char* library : {kGDIPlusLibraryName, "liborbimeter-no-such-library.so.0"}) {
    SCOPED_TRACE(library);
    const bool loaded = LoadGDIPlus(library);
    EXPECT_EQ(StartGdiPlusOnDemand(), loaded);
    EXPECT_EQ(GDIPlusLoadCount(), 1);
    EXPECT_EQ(GdiplusStartupCount(), 0);
    StopGdiPlusOnDemand();
    EXPECT_EQ(GDIPlusLoadCount(), 1);
    ReleaseGDIPlus();
  }
}

TEST_F(LoaderTest, StartupKnowsVersionOneOnlyAndNeedsTheLibrary) {
  std::uintptr_t token = 7;
  GdiplusStartupInput input;
  EXPECT_EQ(GdiplusStartup(&token, &input, nullptr), GdiplusNotInitialized);
  EXPECT_EQ(token, 0u);
  ASSERT_TRUE(LoadGDIPlus());
  input.GdiplusVersion = 2;
  EXPECT_EQ(GdiplusStartup(&token, &input, nullptr), UnsupportedGdiplusVersion);
  EXPECT_EQ(GdiplusStartup(&token, nullptr, nullptr), InvalidParameter);
  input.GdiplusVersion = 1;
  GdiplusStartupOutput output;
  ASSERT_EQ(GdiplusStartup(&token, &input, &output), Ok);
  EXPECT_NE(token, 0u);
  GdiplusShutdown(token + 1000);  // unknown: ignored
  EXPECT_EQ(GdiplusStartupCount(), 1);
  GdiplusShutdown(token);
  EXPECT_EQ(GdiplusStartupCount(), 0);
}

struct ColorCase {
  TColor Color;
  ARGB Expected;
};

// Named in test listings and failures by the colour value.
void PrintTo(const ColorCase& c, std::ostream* os) {
  *os << "colour $" << std::hex << std::uppercase << static_cast<std::uint32_t>(c.Color) << std::dec;
}

class ColorToARGBTest : public ::testing::TestWithParam<ColorCase> {};

TEST_P(ColorToARGBTest, IsOpaqueWithSystemColoursResolved) {
  EXPECT_EQ(ColorToARGB(GetParam().Color), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Colors, ColorToARGBTest,
                         ::testing::Values(ColorCase{clRed, 0xFFFF0000}, ColorCase{clBlue, 0xFF0000FF},
                                           ColorCase{RGB(1, 2, 3), 0xFF010203},
                                           ColorCase{clBtnFace, 0xFFF0F0F0},    // system colour 15
                                           ColorCase{clHighlight, 0xFF0078D7},  // system colour 13
                                           ColorCase{0x02123456, 0xFF563412},   // the top byte is dropped
                                           ColorCase{clNone, 0xFFFFFFFF}));

}  // namespace

}  // namespace orbimeter
