// The game's windowed screens drawn once by the window back-end over a plain background, and the picture
// written to the screenshot folder $RH_SCREENSHOT_DIR; without it the picture is only encoded.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/DebugWindows.h"
#include "Engine/Rendering/SceneCollector.h"
#include "Engine/Rendering/SceneDrawList.h"
#include "Engine/Rendering/UiDrawList.h"
#include "Engine/Ui/SpriteAtlas.h"
#include "Engine/Ui/UiPainter.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/World.h"
#include "Platform/Sdl/GlRenderer.h"
#include "TestPaths.h"

#include <stb/stb_image_write.h>

namespace TW::RH::Tests {

// Every sheet of the interface, as the game loads them.
inline void LoadEverySheet(Engine::Ui::SpriteAtlas& icons) {
  for (const auto& entry : std::filesystem::directory_iterator(ContentDir() / "Textures" / "UI"))
    if (entry.path().extension() == ".json") icons.LoadSheet(entry.path(), entry.path().stem().string());
  icons.SetDefaultInlineAsset("Inline");
}

// `icons` (may be none) draws the images' sprites; without it they are plain quads.
inline Platform::Sdl::Pixels DrawInterface(Platform::Sdl::GlRenderer& renderer, Engine::Ui::UiSystem& ui,
                                           decltype(Engine::Rendering::Camera::background) background,
                                           const Engine::Ui::SpriteAtlas* icons = nullptr) {
  Engine::Rendering::Camera camera;
  camera.background = background;
  Engine::Rendering::SceneDrawList scene;
  Engine::Rendering::UiDrawList uiList;
  Engine::Ui::PaintUi(ui, icons, uiList);
  renderer.Draw({&camera, &scene, &uiList});
  return renderer.ReadPixels();
}

// The world as `camera` sees it, with the interface over it and the showcase cameras' textures in its
// images; `icons` as for DrawInterface; `debugWindows` (may be none) over everything; the scene at
// `quality` (none: in full at the window's resolution).
inline Platform::Sdl::Pixels DrawWorld(Platform::Sdl::GlRenderer& renderer, Engine::World& world,
                                       Engine::Ui::UiSystem& ui, const Engine::Rendering::Camera& camera,
                                       const Engine::Ui::SpriteAtlas* icons = nullptr,
                                       const Engine::Rendering::DebugWindows* debugWindows = nullptr,
                                       const Engine::Rendering::QualityLevel* quality = nullptr) {
  Engine::Rendering::SceneDrawList scene;
  Engine::Rendering::CollectScene(world, scene, &camera);
  std::vector<Engine::Rendering::ShowcaseView> showcases;
  Engine::Rendering::CollectShowcases(world, showcases);
  Engine::Rendering::UiDrawList uiList;
  Engine::Ui::PaintUi(ui, icons, uiList);
  renderer.Draw({&camera, &scene, &uiList, &showcases, debugWindows, quality});
  return renderer.ReadPixels();
}

// Encodes the picture as PNG and writes it to $RH_SCREENSHOT_DIR/`file`; without the variable nothing is
// written (a run leaves no folders behind) and `run` only names the shot in the log. False when the
// picture cannot be encoded or written.
inline bool SaveShot(const Platform::Sdl::Pixels& pixels, const std::string& run, const std::string& file) {
  const char* dir = std::getenv("RH_SCREENSHOT_DIR");
  if (dir == nullptr) {
    std::size_t encoded = 0;
    const auto count = [](void* total, void*, int size) { *static_cast<std::size_t*>(total) += size; };
    if (!stbi_write_png_to_func(count, &encoded, pixels.width, pixels.height, 4, pixels.rgba.data(),
                                pixels.width * 4) ||
        encoded == 0)
      return false;
    std::cout << "screenshot: " << run << "/" << file << " encoded; set RH_SCREENSHOT_DIR to keep it\n";
    return true;
  }
  const std::filesystem::path folder(dir);
  std::filesystem::create_directories(folder);
  const auto path = folder / file;
  if (!stbi_write_png(path.c_str(), pixels.width, pixels.height, 4, pixels.rgba.data(), pixels.width * 4))
    return false;
  std::cout << "screenshot: " << path.string() << "\n";
  return true;
}

}  // namespace TW::RH::Tests
