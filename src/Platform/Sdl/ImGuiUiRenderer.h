// Draws the interface draw list through Dear ImGui's draw lists (transformed quads, fills, rotated text,
// clip rects) and measures text with the same fonts, so layout and drawing agree.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <unordered_map>

#include "Engine/Rendering/DebugWindows.h"
#include "Engine/Rendering/UiDrawList.h"
#include "Engine/Ui/TextLayout.h"

struct ImFont;
struct ImGuiContext;
struct SDL_Window;
union SDL_Event;

namespace TW::RH::Platform::Sdl {

class ImGuiUiRenderer : public Engine::Ui::IFontMetrics {
 public:
  // Fonts are looked up as <contentRoot>/Fonts/<name>.ttf, then among the system's DejaVu fonts; sprite
  // textures are image files under `contentRoot`.
  ImGuiUiRenderer(SDL_Window* window, void* glContext, std::filesystem::path contentRoot);
  ~ImGuiUiRenderer() override;
  ImGuiUiRenderer(const ImGuiUiRenderer&) = delete;
  ImGuiUiRenderer& operator=(const ImGuiUiRenderer&) = delete;

  // Passes an SDL event to ImGui (keyboard and mouse state of the debug panels). True when the event is
  // ImGui's alone: a press, move or wheel over a debug window, or a key or text typed into one. Releases
  // and window events are never taken, so a press the game started always ends in the game.
  bool ProcessEvent(const SDL_Event& event);
  // Draws `list` over whatever the frame holds so far, then the developer windows (when given) over it.
  void Draw(const Engine::Rendering::UiDrawList& list,
            const Engine::Rendering::DebugWindows* debugWindows = nullptr);

  [[nodiscard]] float Width(const std::string& font, float size, bool bold, std::string_view utf8) override;
  [[nodiscard]] float LineHeight(const std::string& font, float size) override;

  // The GL texture of an image file under the content folder, loaded once; 0 when it cannot be loaded.
  // A render texture of that name comes first.
  unsigned TextureFor(const std::string& path);
  // Polygons naming `name` draw the offscreen texture `texture` (owned by the caller; rows bottom up);
  // 0 forgets it.
  void SetRenderTexture(const std::string& name, unsigned texture);

 private:
  ImFont* FontFor(const std::string& name, bool bold);
  void LoadPendingFonts();

  ImGuiContext* context_ = nullptr;
  // The pointer as the events last placed it, in window pixels; none once it left the window. The debug
  // windows take it from here, so that they and the game read the same pointer.
  bool pointerInWindow_ = false;
  float pointerX_ = 0.0f;
  float pointerY_ = 0.0f;
  std::filesystem::path contentRoot_;
  std::unordered_map<std::string, ImFont*> fonts_;
  std::set<std::string> pendingFonts_;
  std::unordered_map<std::string, unsigned> textures_;
  std::unordered_map<std::string, unsigned> renderTextures_;
};

}  // namespace TW::RH::Platform::Sdl
