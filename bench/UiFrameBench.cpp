// links: Engine Platform ScenicLogic
// CPU cost of building one frame: 2,000 primitives into the batched scene list and 500 widgets laid
// out and painted into the interface draw list, headless; and the same frame drawn through OpenGL when
// a display is available (run under xvfb-run). The per-frame sort of a flat object list is the usual
// alternative to bucketing by mesh and material as objects are added. Also the hub's main page from its
// window template, with 30 chapter views in its row while the row scrolls and the counters count
// (goal: under 0.5 ms a frame headless).
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>
#include <glm/ext/matrix_transform.hpp>

#include "Engine/Rendering/SceneDrawList.h"
#include "Engine/Resources.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/ScrollArea.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiPainter.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/Ui/UiTemplate.h"
#include "Platform/Sdl/GlRenderer.h"
#include "ScenicLogic/Meta/ChapterSelectWindow/ChapterViewsScrollRectController.h"
#include "ScenicLogic/ScenicComponents.h"

namespace {

using namespace TW::RH;
using Engine::Rendering::PrimitiveMesh;

constexpr int kPrimitives = 2000;
constexpr int kCells = 125;  // 4 widgets each: 500

glm::mat4 Placement(int i) {
  return glm::translate(glm::mat4(1.0f), Common::Vector3(i % 50, 0, i / 50));
}

void FillScene(Engine::Rendering::SceneDrawList& scene, const Engine::Rendering::MaterialId* materials) {
  scene.Clear();
  for (int i = 0; i < kPrimitives; ++i)
    scene.AddMesh(static_cast<PrimitiveMesh>(i % Engine::Rendering::kPrimitiveMeshCount), materials[i % 4],
                  Placement(i), {0.5f, 0.5f, static_cast<float>(i % 7) / 7.0f, 1.0f});
}

void BuildInterface(Engine::Ui::UiSystem& ui) {
  ui.SetScreen({1280, 720});
  Engine::Ui::Element& list = ui.CreateRoot("Hud").AddChild("List");
  list.SetSizeDelta({1200, 680});
  list.Add<Engine::Ui::Mask>();
  list.Add<Engine::Ui::ScrollArea>();
  Engine::Ui::Element& content = list.AddChild("Content");
  content.SetAnchors({0, 1}, {1, 1});
  content.SetPivot({0.5f, 1});
  auto& grid = content.Add<Engine::Ui::GridLayoutGroup>();
  grid.SetCellSize({110, 100});
  grid.SetSpacing({8, 8});
  content.Add<Engine::Ui::ContentSizeFitter>().fitHeight = true;
  for (int i = 0; i < kCells; ++i) {
    Engine::Ui::Element& cell = content.AddChild("cell" + std::to_string(i));
    cell.Add<Engine::Ui::Image>().SetColor({0.2f, 0.3f, 0.5f, 1});
    cell.Add<Engine::Ui::Button>();
    Engine::Ui::Element& icon = cell.AddChild("icon");
    icon.SetSizeDelta({48, 48});
    icon.Add<Engine::Ui::Image>();
    Engine::Ui::Element& label = cell.AddChild("label");
    label.SetAnchors({0, 0}, {1, 0.3f});
    label.SetSizeDelta({0, 0});
    label.Add<Engine::Ui::Text>().SetValue("<color=yellow>" + std::to_string(i * 10) + "</color> gold");
  }
}

void BM_SceneBuckets(benchmark::State& state) {
  Engine::Rendering::SceneDrawList scene;
  Engine::Rendering::MaterialId materials[4];
  for (int m = 0; m < 4; ++m) materials[m] = scene.AddMaterial({"M" + std::to_string(m), true, 0.0f});
  for (auto _ : state) {
    FillScene(scene, materials);
    benchmark::DoNotOptimize(scene.Batches().data());
  }
  state.counters["batches"] = static_cast<double>(scene.Batches().size());
}
BENCHMARK(BM_SceneBuckets);

// The alternative: a flat list of objects sorted by (mesh, material) every frame.
void BM_SceneSortEachFrame(benchmark::State& state) {
  struct Item {
    uint64_t key;
    Engine::Rendering::MeshInstance instance;
  };
  std::vector<Item> items;
  items.reserve(kPrimitives);
  for (auto _ : state) {
    items.clear();
    for (int i = 0; i < kPrimitives; ++i)
      items.push_back({static_cast<uint64_t>(i % Engine::Rendering::kPrimitiveMeshCount) << 32 |
                           static_cast<uint64_t>(i % 4),
                       {Placement(i), {0.5f, 0.5f, static_cast<float>(i % 7) / 7.0f, 1.0f}, {}}});
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.key < b.key; });
    benchmark::DoNotOptimize(items.data());
  }
}
BENCHMARK(BM_SceneSortEachFrame);

void BM_InterfaceLayoutAndPaint(benchmark::State& state) {
  Engine::Ui::UiSystem ui;
  BuildInterface(ui);
  Engine::Rendering::UiDrawList list;
  for (auto _ : state) {
    ui.Tick(1.0f / 60.0f);
    list.Clear();
    Engine::Ui::PaintUi(ui, nullptr, list);
    benchmark::DoNotOptimize(list.commands.data());
  }
  state.counters["commands"] = static_cast<double>(list.commands.size());
}
BENCHMARK(BM_InterfaceLayoutAndPaint);

void BM_HeadlessFrame(benchmark::State& state) {
  Engine::Rendering::SceneDrawList scene;
  Engine::Rendering::MaterialId materials[4];
  for (int m = 0; m < 4; ++m) materials[m] = scene.AddMaterial({"M" + std::to_string(m), true, 0.0f});
  Engine::Ui::UiSystem ui;
  BuildInterface(ui);
  Engine::Rendering::UiDrawList list;
  for (auto _ : state) {
    FillScene(scene, materials);
    ui.Tick(1.0f / 60.0f);
    list.Clear();
    Engine::Ui::PaintUi(ui, nullptr, list);
    benchmark::DoNotOptimize(list.commands.data());
  }
}
BENCHMARK(BM_HeadlessFrame);

// The hub's main page as the game builds it, its row holding 30 chapters: each frame the row moves a
// little (rescaling every view), the wallet's counters show a new amount, and the page is laid out and
// painted.
void BM_HubMainPageFrame(benchmark::State& state) {
  Engine::Ui::UiSystem ui;
  ui.SetScreen({1280, 720});
  const Engine::Resources resources(RH_BENCH_CONTENT_DIR);
  const Engine::Ui::WidgetRegistry widgets = ScenicLogic::WidgetTypes();
  Engine::Ui::Element& page = ui.AddRoot(Engine::Ui::LoadWindowTemplate(resources, "MainScreen", widgets));
  auto* row = page.Find("Chapter/Row")
                  ->Get<ScenicLogic::Meta::ChapterSelectWindow::ChapterViewsScrollRectController>();
  row->Start();
  std::vector<std::string> ids;
  for (int i = 0; i < 30; ++i) ids.push_back("chapter_" + std::to_string(i + 1));
  row->SetupChapterViews(ids);
  row->SelectChapterViewInstantly(ids.front());
  auto* soft = page.Find("UpperPanel/Soft/Amount")->Get<Engine::Ui::Text>();
  auto* hard = page.Find("UpperPanel/Hard/Amount")->Get<Engine::Ui::Text>();
  Engine::Rendering::UiDrawList list;
  int64_t frame = 0;
  for (auto _ : state) {
    ++frame;
    const float t = static_cast<float>(frame % 600) / 600.0f;
    row->ScrollRect()->SetHorizontalNormalizedPosition(t < 0.5f ? 2.0f * t : 2.0f - 2.0f * t);
    soft->SetValue(std::to_string(1000 + frame % 5000));
    hard->SetValue(std::to_string(50 + frame % 300));
    ui.Tick(1.0f / 60.0f);
    list.Clear();
    Engine::Ui::PaintUi(ui, nullptr, list);
    benchmark::DoNotOptimize(list.commands.data());
  }
  state.counters["views"] = static_cast<double>(row->ChapterViews().size());
  state.counters["commands"] = static_cast<double>(list.commands.size());
}
BENCHMARK(BM_HubMainPageFrame)->Unit(benchmark::kMicrosecond);

// The same frame drawn by OpenGL (software rendering under Xvfb), waiting for the GPU to finish.
void BM_WindowedFrame(benchmark::State& state) {
  if (!std::getenv("DISPLAY") || !Platform::Sdl::SdlWindow::DisplayAvailable()) {
    state.SkipWithError("no display: run under xvfb-run");
    return;
  }
  Platform::Sdl::SdlWindow window({"bench", 1280, 720, true, false});
  Platform::Sdl::GlRenderer renderer(window, "content");  // fonts fall back to the system DejaVu
  Engine::Rendering::SceneDrawList scene;
  Engine::Rendering::MaterialId materials[4];
  for (int m = 0; m < 4; ++m) materials[m] = scene.AddMaterial({"M" + std::to_string(m), true, 0.0f});
  Engine::Ui::UiSystem ui;
  ui.SetFontMetrics(&renderer.Ui());
  BuildInterface(ui);
  Engine::Rendering::UiDrawList list;
  const auto camera = Engine::Rendering::Camera::LookAt({25, 30, -20}, {25, 0, 20});
  for (auto _ : state) {
    FillScene(scene, materials);
    ui.Tick(1.0f / 60.0f);
    list.Clear();
    Engine::Ui::PaintUi(ui, nullptr, list);
    renderer.Draw({&camera, &scene, &list});
    glFinish();
  }
  state.counters["drawCalls"] = renderer.SceneDrawCalls();
}
BENCHMARK(BM_WindowedFrame)->Unit(benchmark::kMillisecond);

}  // namespace
