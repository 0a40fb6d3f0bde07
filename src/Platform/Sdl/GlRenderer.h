// The OpenGL 3.3 renderer of the window: primitive meshes drawn instanced (one draw per mesh and
// material), lines and trails, flat quads (sprites, bars, wide lines), particles as screen-facing
// squares (textured, or soft dots), then the interface through Dear ImGui.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Rendering/Renderer.h"
#include "Platform/Sdl/ImGuiUiRenderer.h"
#include "Platform/Sdl/SdlWindow.h"

namespace TW::RH::Platform::Sdl {

struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // rows top to bottom

  [[nodiscard]] std::array<uint8_t, 4> At(int x, int y) const;
};

class GlRenderer : public Engine::Rendering::IRenderer {
 public:
  // `window` must outlive the renderer; `contentRoot` is where fonts and sprite textures are found.
  GlRenderer(SdlWindow& window, std::filesystem::path contentRoot);
  ~GlRenderer() override;
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  void Render(const Engine::Rendering::FrameView& view) override;
  [[nodiscard]] Common::Vector2 ScreenPixels() const override;
  [[nodiscard]] int64_t FramesRendered() const override { return frames_; }

  // Draws the frame without presenting it, so it can be read back.
  void Draw(const Engine::Rendering::FrameView& view);
  // The back buffer as last drawn.
  [[nodiscard]] Pixels ReadPixels() const;
  // Draw calls issued by the last frame's scene pass (the interface not counted).
  [[nodiscard]] int SceneDrawCalls() const { return sceneDrawCalls_; }

  [[nodiscard]] ImGuiUiRenderer& Ui() { return *ui_; }

 private:
  struct Mesh {
    unsigned vao = 0, vertices = 0, indices = 0;
    int indexCount = 0;
  };
  // Uploaded once each and dropped when a frame no longer draws them.
  struct StaticUpload {
    Mesh mesh;
    int64_t lastDraw = 0;
  };
  // An offscreen colour texture with its depth buffer, kept while frames draw into it.
  struct Showcase {
    unsigned framebuffer = 0, texture = 0, depth = 0;
    Common::Vector2Int size{0, 0};
    int64_t lastDraw = 0;
  };
  // The scene's offscreen target at a quality level's size and samples, resolved into a plain one
  // (when multisampled) and stretched over the window.
  struct SceneTarget {
    unsigned framebuffer = 0, color = 0, depth = 0;
    unsigned resolved = 0, resolvedColor = 0;
    Common::Vector2Int size{0, 0};
    int samples = 0;
  };
  // Draws the scene into the target for `quality`, then onto the window's framebuffer.
  void DrawSceneAtQuality(const Engine::Rendering::Camera& camera,
                          const Engine::Rendering::SceneDrawList& scene,
                          const Engine::Rendering::QualityLevel& quality);
  static void FreeSceneTarget(SceneTarget& target);
  void DrawShowcases(const std::vector<Engine::Rendering::ShowcaseView>& views,
                     const Engine::Rendering::UiDrawList* ui);
  static void FreeShowcase(Showcase& showcase);
  void DrawScene(const Engine::Rendering::Camera& camera, const Engine::Rendering::SceneDrawList& scene,
                 Common::Vector2 viewPixels, float particleDensity = 1.0f);
  void DrawStaticMeshes(const Engine::Rendering::SceneDrawList& scene, int litLocation, int emissionLocation);
  static void FreeMesh(Mesh& mesh);
  void DrawLines(const glm::mat4& viewProjection, const Engine::Rendering::SceneDrawList& scene);
  // Draws `density` (0..1) of each batch's particles.
  void DrawParticles(const glm::mat4& viewProjection, float pixelsPerUnitAtOne,
                     const Engine::Rendering::SceneDrawList& scene, float density);
  void DrawQuads(const glm::mat4& viewProjection, const Engine::Rendering::SceneDrawList& scene);

  SdlWindow& window_;
  std::unique_ptr<ImGuiUiRenderer> ui_;
  unsigned meshProgram_ = 0, lineProgram_ = 0, particleProgram_ = 0, quadProgram_ = 0;
  std::array<Mesh, Engine::Rendering::kPrimitiveMeshCount> meshes_{};
  unsigned instanceBuffer_ = 0;
  unsigned lineVao_ = 0, lineBuffer_ = 0;
  unsigned particleVao_ = 0, particleBuffer_ = 0;
  unsigned quadVao_ = 0, quadBuffer_ = 0;
  int64_t frames_ = 0;
  int sceneDrawCalls_ = 0;
  std::unordered_map<uint64_t, StaticUpload> staticMeshes_;
  std::unordered_map<std::string, Showcase> showcases_;
  SceneTarget sceneTarget_;
  int64_t draws_ = 0;
};

}  // namespace TW::RH::Platform::Sdl
