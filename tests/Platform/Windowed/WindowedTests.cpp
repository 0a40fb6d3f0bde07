/*
 * Draws small scenes and interfaces through the real OpenGL renderer into a hidden window, then
 * reads the pixels back and compares colours at places worked out by hand or by projecting world
 * points. The window and renderer are made once for the suite and shared by its tests, which are
 * skipped when there is no display. Each test fills its own draw lists, calls Draw once and reads
 * the frame straight after, so nothing depends on what an earlier test drew. Pixel rows count from
 * the top, while interface and world heights run upwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <glm/ext/matrix_transform.hpp>
#include <memory>

#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiPainter.h"
#include "Engine/Ui/UiSystem.h"
#include "Platform/Sdl/GlRenderer.h"
#include "TempDir.h"
#include "TestPaths.h"

#include <stb/stb_image_write.h>

namespace {

using namespace TW::RH;
using Common::Color;
using Common::Vector2;
using Common::Vector3;
using Engine::Rendering::Camera;
using Engine::Rendering::PrimitiveMesh;

// Expected positions are computed from these sizes, so they hold only while the drawable has the
// same number of pixels as the window.
constexpr int kWidth = 320;
constexpr int kHeight = 240;

// One hidden window for the whole program: contexts are slow to make on a software renderer.
class Windowed : public ::testing::Test {
 protected:
  // Returning early leaves renderer_ empty, and SetUp turns that into a skip for each test.
  static void SetUpTestSuite() {
    if (!std::getenv("DISPLAY") || !Platform::Sdl::SdlWindow::DisplayAvailable()) return;
    window_ = std::make_unique<Platform::Sdl::SdlWindow>(Platform::Sdl::WindowDef{
        .title = "RH test", .width = kWidth, .height = kHeight, .hidden = true, .vsync = false});
    renderer_ = std::make_unique<Platform::Sdl::GlRenderer>(*window_, Tests::ContentDir());
  }
  static void TearDownTestSuite() {
    // These are static members and would otherwise last until the program's own teardown. They are
    // released here, the renderer before the window it draws to.
    renderer_.reset();
    window_.reset();
  }
  void SetUp() override {
    if (!renderer_) GTEST_SKIP() << "no display";
  }

  // Compares red, green and blue and ignores alpha. The expected channel is rounded to a byte
  // first: 0.2 becomes 51, so with the default tolerance 45 to 57 passes. The pixel's bytes are
  // promoted to int, so the difference can go below zero before abs.
  static bool Near(std::array<uint8_t, 4> pixel, Color expected, int tolerance = 6) {
    const float channels[] = {expected.r, expected.g, expected.b};
    for (int i = 0; i < 3; ++i)
      if (std::abs(pixel[i] - static_cast<int>(channels[i] * 255.0f + 0.5f)) > tolerance) return false;
    return true;
  }

  static inline std::unique_ptr<Platform::Sdl::SdlWindow> window_;
  static inline std::unique_ptr<Platform::Sdl::GlRenderer> renderer_;
};

TEST_F(Windowed, DrawsBatchedPrimitivesWhereTheCameraProjectsThemAndThePanelOnTop) {
  ASSERT_EQ(window_->DrawableSize(), Common::Vector2Int(kWidth, kHeight));
  Camera camera = Camera::LookAt({0, 4, -8}, {0, 0, 0});
  camera.background = {0.1f, 0.1f, 0.1f, 1};

  Engine::Rendering::SceneDrawList scene;
  // The flat material shows an object's colour as given, so only flat objects are probed for
  // colour below. The lit ones are there to be drawn and counted.
  const auto flat = scene.AddMaterial({"Flat", false, 0.0f});
  const auto lit = scene.AddMaterial({"Lit", true, 0.0f});
  const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, yellow{1, 1, 0, 1};
  const struct {
    PrimitiveMesh mesh;
    Engine::Rendering::MaterialId material;
    Vector3 at;
    Color color;
  } objects[] = {
      {PrimitiveMesh::Cube, flat, {-2.5f, 0, 0}, red},
      {PrimitiveMesh::Cube, flat, {2.5f, 0, 0}, green},
      {PrimitiveMesh::Sphere, flat, {0, 0, 2}, yellow},
      {PrimitiveMesh::Cylinder, lit, {-2.5f, 0, 4}, {1, 1, 1, 1}},
      {PrimitiveMesh::Capsule, lit, {2.5f, 0, 4}, {1, 1, 1, 1}},
      {PrimitiveMesh::Plane, flat, {0, -1.2f, 0}, {0.3f, 0.3f, 0.3f, 1}},
  };
  for (const auto& o : objects)
    scene.AddMesh(o.mesh, o.material, glm::translate(glm::mat4(1.0f), o.at), o.color);
  scene.AddLine({{-3, 2, 0}, {3, 2, 0}, {1, 1, 1, 1}});
  scene.AddParticle({{0, 2.5f, 0}, 0.3f, {1, 0, 1, 1}});

  Engine::Ui::UiSystem ui;
  // Text is measured with the font support of the renderer that will draw it, so this is set
  // before the label is made and painted.
  ui.SetFontMetrics(&renderer_->Ui());
  ui.SetScreen(renderer_->ScreenPixels());
  Engine::Ui::Element& panel = ui.CreateRoot("Hud").AddChild("panel");
  panel.SetAnchors({1, 1}, {1, 1});
  panel.SetPivot({1, 1});
  panel.SetSizeDelta({80, 60});  // the top-right corner, 80 x 60 pixels
  const Color blue{0.1f, 0.2f, 0.9f, 1};
  panel.Add<Engine::Ui::Image>().SetColor(blue);
  Engine::Ui::Element& label = panel.AddChild("label");
  // Anchors spanning the whole parent with a zero size delta make the label exactly as large as
  // the panel.
  label.SetAnchors({0, 0}, {1, 1});
  label.SetSizeDelta({0, 0});
  auto& text = label.Add<Engine::Ui::Text>();
  text.SetValue("HP 12");
  text.SetFontSize(18);
  ui.Tick(0.0f);
  Engine::Rendering::UiDrawList uiList;
  Engine::Ui::PaintUi(ui, nullptr, uiList);

  renderer_->Draw({&camera, &scene, &uiList});
  // Six objects make five batches because the red and green cubes share both mesh and material;
  // their colours are per object and don't split a batch. One call for the lines and one for the
  // particles bring it to 7.
  EXPECT_EQ(renderer_->SceneDrawCalls(), 7) << "five (mesh, material) batches, the lines, the particles";
  const auto pixels = renderer_->ReadPixels();
  const Vector2 screen{kWidth, kHeight};
  const struct {
    Vector3 world;
    Color color;
  } probes[] = {{{-2.5f, 0, 0}, red}, {{2.5f, 0, 0}, green}, {{0, 0, 2}, yellow}};
  for (const auto& probe : probes) {
    const auto at = camera.WorldToScreen(probe.world, screen);
    // WorldToScreen may give no point, so the test stops before reading through it.
    ASSERT_TRUE(at);
    const auto pixel = pixels.At(static_cast<int>(at->x), static_cast<int>(at->y));
    EXPECT_TRUE(Near(pixel, probe.color)) << "at " << at->x << "," << at->y << ": " << int(pixel[0]) << " "
                                          << int(pixel[1]) << " " << int(pixel[2]);
  }
  // The panel covers columns 240 to 319 and rows 0 to 59. (245, 55) is just inside its lower left
  // corner, and (235, 30) below is five pixels outside its left edge.
  EXPECT_TRUE(Near(pixels.At(kWidth - 75, 55), blue)) << "panel colour inside its rect";
  EXPECT_TRUE(Near(pixels.At(kWidth - 85, 30), camera.background)) << "background just left of the panel";
  EXPECT_TRUE(Near(pixels.At(5, 5), camera.background));
  int textPixels = 0;
  // Goes over the panel's whole rectangle and counts pixels more than 40 away from its blue in
  // some channel, which leaves the glyphs and not small differences in the fill.
  for (int y = 0; y < 60; ++y)
    for (int x = kWidth - 80; x < kWidth; ++x)
      if (!Near(pixels.At(x, y), blue, 40)) ++textPixels;
  EXPECT_GT(textPixels, 20) << "the label drew glyphs over the panel";
  EXPECT_GT(renderer_->Ui().Width("DejaVuSans", 18, false, "HP 12"), 20.0f);
  // Symbols the labels use have their own glyphs, not the "?" a missing glyph draws as.
  const float missing = renderer_->Ui().Width("DejaVuSans", 18, false, "?");
  for (const char* symbol : {"\u21BB", "\u2212", "\u2713"})
    EXPECT_NE(renderer_->Ui().Width("DejaVuSans", 18, false, symbol), missing) << symbol;
}

TEST_F(Windowed, OrthographicCameraAndRotatedClippedInterface) {
  Camera camera;
  camera.orthographic = true;
  // The size is half the height of the view: 10 units over 240 pixels is 24 pixels a unit. The
  // point (2, 0, 2) thus lands at x = 160 + 48 = 208 and y = 120 - 48 = 72.
  camera.orthographicSize = 5;
  camera.position = {0, 10, 0};
  // The camera looks straight down, so y can't serve as the up direction, being parallel to the
  // view. With z as up, larger z is higher on the screen.
  camera.rotation = glm::quatLookAtLH(Vector3{0, -1, 0}, Vector3{0, 0, 1});
  camera.background = {0, 0, 0, 1};
  Engine::Rendering::SceneDrawList scene;
  const auto flat = scene.AddMaterial({"Flat", false, 0.0f});
  scene.AddMesh(PrimitiveMesh::Cube, flat, glm::translate(glm::mat4(1.0f), Vector3{2, 0, 2}), {1, 0, 0, 1});
  // A bar 4 long filled to a quarter: only its left metre shows.
  const auto barMaterial = scene.AddMaterial({"Bar", false, 0.0f, true});
  scene.AddMesh(PrimitiveMesh::Cube, barMaterial,
                glm::scale(glm::translate(glm::mat4(1.0f), Vector3{-2, 0, -3}), Vector3{4, 0.5f, 0.5f}),
                {0, 0, 1, 1}, {0.25f, 0, 0, 0});
  // The bar is centred on x = -2 and runs from -4 to 0, so a quarter fill ends at -3. The probe at
  // -3.7 must be blue and the one at -0.5 must show the background.
  const auto barStart = camera.WorldToScreen({-3.7f, 0, -3}, {kWidth, kHeight});
  const auto barEnd = camera.WorldToScreen({-0.5f, 0, -3}, {kWidth, kHeight});
  const auto at = camera.WorldToScreen({2, 0, 2}, {kWidth, kHeight});
  ASSERT_TRUE(at);
  EXPECT_NEAR(at->x, kWidth / 2.0f + 2 * kHeight / 10.0f, 0.5f) << "x right";
  EXPECT_NEAR(at->y, kHeight / 2.0f - 2 * kHeight / 10.0f, 0.5f) << "z up the screen";

  Engine::Ui::UiSystem ui;
  ui.SetScreen(renderer_->ScreenPixels());
  Engine::Ui::Element& mask = ui.CreateRoot("Hud").AddChild("mask");
  mask.SetAnchors({0, 0}, {0, 0});
  mask.SetPivot({0, 0});
  mask.SetSizeDelta({100, 100});  // bottom-left 100 x 100 pixels
  mask.Add<Engine::Ui::Mask>();
  Engine::Ui::Element& bar = mask.AddChild("bar");
  bar.SetSizeDelta({300, 20});
  bar.SetRotation(90);  // a 20-wide vertical bar through the mask's centre, cut at its edges
  bar.Add<Engine::Ui::Image>().SetColor({0, 1, 0, 1});
  Engine::Rendering::UiDrawList uiList;
  Engine::Ui::PaintUi(ui, nullptr, uiList);

  renderer_->Draw({&camera, &scene, &uiList});
  const auto pixels = renderer_->ReadPixels();
  EXPECT_TRUE(Near(pixels.At(static_cast<int>(at->x), static_cast<int>(at->y)), {1, 0, 0, 1}));
  EXPECT_TRUE(Near(pixels.At(static_cast<int>(barStart->x), static_cast<int>(barStart->y)), {0, 0, 1, 1}))
      << "filled part";
  EXPECT_TRUE(Near(pixels.At(static_cast<int>(barEnd->x), static_cast<int>(barEnd->y)), {0, 0, 0, 1}))
      << "cut beyond the fill";
  // The mask covers columns 0 to 99 and rows 140 to 239. The turned bar is centred at (50, 190)
  // and would reach from row 40 past the bottom, so row 145 is green and row 120 is black only
  // because of the mask.
  EXPECT_TRUE(Near(pixels.At(50, kHeight - 95), {0, 1, 0, 1})) << "inside the mask";
  EXPECT_TRUE(Near(pixels.At(50, kHeight - 120), {0, 0, 0, 1})) << "clipped above the mask";
  // Before turning, the bar would cover rows 180 to 200 across the full mask, and this pixel at
  // (30, 190) would be green.
  EXPECT_TRUE(Near(pixels.At(30, kHeight - 50), {0, 0, 0, 1})) << "turned: the bar is narrow across x";
}

TEST_F(Windowed, SpritesDrawFromTheirAtlasTexture) {
  // A 2 x 1 texture: red on the left, green on the right, written where the renderer looks for it.
  const Tests::TempDir content;
  std::filesystem::create_directories(content / "Ui");
  const uint8_t texels[] = {255, 0, 0, 255, 0, 255, 0, 255};
  // The last argument is the row stride: two texels of four bytes.
  ASSERT_TRUE(stbi_write_png((content / "Ui" / "Pair.png").c_str(), 2, 1, 4, texels, 8));
  // A second renderer on the shared window, because the renderer takes its content folder when it
  // is built. It is local, so it is gone before the folder it reads from.
  Platform::Sdl::GlRenderer renderer(*window_, content);

  Engine::Ui::SpriteAtlas atlas;
  // The two corners are texture coordinates from 0 to 1. Starting at 0.5 across selects just the
  // right-hand texel, the green one.
  atlas.Add("Pair/Green", {"Ui/Pair.png", {0.5f, 0.0f}, {1.0f, 1.0f}, {1, 1}});
  atlas.Add("Pair/Both", {"Ui/Pair.png", {0.0f, 0.0f}, {1.0f, 1.0f}, {2, 1}});
  Engine::Ui::UiSystem ui;
  ui.SetScreen(renderer.ScreenPixels());
  Engine::Ui::Element& root = ui.CreateRoot("Hud");
  Engine::Ui::Element& green = root.AddChild("green");
  green.SetAnchoredPosition({-60, 0});
  green.SetSizeDelta({40, 40});
  green.Add<Engine::Ui::Image>().SetSprite("Pair/Green");
  Engine::Ui::Element& both = root.AddChild("both");
  both.SetAnchoredPosition({60, 0});
  both.SetSizeDelta({80, 40});
  both.Add<Engine::Ui::Image>().SetSprite("Pair/Both");
  Engine::Rendering::UiDrawList list;
  Engine::Ui::PaintUi(ui, &atlas, list);
  // With neither camera nor scene, only the interface is drawn.
  renderer.Draw({nullptr, nullptr, &list});
  const auto pixels = renderer.ReadPixels();
  const int cy = kHeight / 2;
  // Elements sit relative to the screen's centre by default. The green sprite spans columns 80 to
  // 120 and is probed at 100; the other spans 180 to 260 and is probed 10 pixels in from each end,
  // at 190 and 250.
  EXPECT_TRUE(Near(pixels.At(kWidth / 2 - 60, cy), {0, 1, 0, 1}, 40)) << "the sprite's half of the texture";
  EXPECT_TRUE(Near(pixels.At(kWidth / 2 + 30, cy), {1, 0, 0, 1}, 60)) << "left end of the whole texture";
  EXPECT_TRUE(Near(pixels.At(kWidth / 2 + 90, cy), {0, 1, 0, 1}, 60)) << "right end";
}

}  // namespace
