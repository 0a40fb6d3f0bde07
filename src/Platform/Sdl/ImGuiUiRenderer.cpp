/*
 * Turns the interface's polygons and text runs into vertices on ImGui's background draw list, and
 * measures text with the fonts used to draw it. Events are fed in first, then each frame loads the
 * fonts asked for since the last one, starts an ImGui frame, replays the commands in order and
 * renders. Font lookups made while drawing or measuring just queue unknown names, so a new font
 * shows a fallback until the next frame. Images are uploaded on first use and cached by path
 * beside the offscreen textures that callers register by name. The calls that touch textures need
 * the window's GL context to be current.
 */
#include "Platform/Sdl/ImGuiUiRenderer.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <imgui/backends/imgui_impl_opengl3.h>
#include <imgui/backends/imgui_impl_sdl.h>
#include <imgui/imgui.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>

#include "Engine/Ui/Fonts.h"

namespace TW::RH::Platform::Sdl {

namespace {

// Glyphs are rasterised once at this size and scaled when drawn.
constexpr float kAtlasFontSize = 32.0f;
// Searched after the content folder, so a font shipped with the content wins over a system one of
// the same name.
const std::filesystem::path kSystemFonts = "/usr/share/fonts/truetype/dejavu";

// Clamps before scaling, so a channel above 1 cannot spill into its neighbour's bits; 0.5 gives
// 127.5, which rounds to 128.
ImU32 ToImColor(const Common::Color& c) {
  auto channel = [](float v) { return static_cast<ImU32>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return IM_COL32(channel(c.r), channel(c.g), channel(c.b), channel(c.a));
}

// The key serves both as the map key and as the file name without its extension, so the bold face
// is a separate font with its own file.
std::string FontKey(const std::string& name, bool bold) {
  return bold ? name + "-Bold" : name;
}

}  // namespace

ImGuiUiRenderer::ImGuiUiRenderer(SDL_Window* window, void* glContext, std::filesystem::path contentRoot)
    : contentRoot_(std::move(contentRoot)) {
  IMGUI_CHECKVERSION();
  context_ = ImGui::CreateContext();
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  // Null names keep ImGui from writing its settings and log files into the working directory.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  // Added first so that it sits at index 0 of the atlas, where FontFor finds its last resort.
  io.Fonts->AddFontDefault();
  ImGui_ImplSDL2_InitForOpenGL(window, glContext);
  ImGui_ImplOpenGL3_Init("#version 330 core");
  // Both default faces are loaded here, so text can be measured before the first Draw.
  pendingFonts_.insert(FontKey(Engine::Ui::Fonts::kDefaultFont, false));
  pendingFonts_.insert(FontKey(Engine::Ui::Fonts::kDefaultFont, true));
  LoadPendingFonts();
}

// The back-ends go before the context, because their state hangs off it. Textures in
// `renderTextures_` are left alone, as they belong to the caller.
ImGuiUiRenderer::~ImGuiUiRenderer() {
  ImGui::SetCurrentContext(context_);
  for (const auto& [path, texture] : textures_) glDeleteTextures(1, &texture);
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext(context_);
}

bool ImGuiUiRenderer::ProcessEvent(const SDL_Event& event) {
  ImGui::SetCurrentContext(context_);
  ImGui_ImplSDL2_ProcessEvent(&event);
  // Remembers the pointer even for events the game will also handle; Draw later puts it over the
  // position the SDL back-end reports.
  switch (event.type) {
    case SDL_MOUSEMOTION:
      pointerInWindow_ = true;
      pointerX_ = static_cast<float>(event.motion.x);
      pointerY_ = static_cast<float>(event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      pointerInWindow_ = true;
      pointerX_ = static_cast<float>(event.button.x);
      pointerY_ = static_cast<float>(event.button.y);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) pointerInWindow_ = false;
      break;
    default:
      break;
  }
  // The flags are ImGui's view as of its last frame, which is what the developer saw when acting.
  const ImGuiIO& io = ImGui::GetIO();
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
      return io.WantCaptureMouse;
    case SDL_KEYDOWN:
    case SDL_TEXTINPUT:
      return io.WantCaptureKeyboard;
    default:
      return false;
  }
}

// Must run outside an ImGui frame: the atlas is locked between NewFrame and Render. Every key
// queued here ends up in `fonts_`, with a null entry when no font was loaded, which stops FontFor
// from queueing it again.
void ImGuiUiRenderer::LoadPendingFonts() {
  if (pendingFonts_.empty()) return;
  ImGuiIO& io = ImGui::GetIO();
  for (const std::string& key : pendingFonts_) {
    for (const auto& dir : {contentRoot_ / "Fonts", kSystemFonts}) {
      const auto file = dir / (key + ".ttf");
      if (!std::filesystem::exists(file)) continue;
      ImFontConfig config;
      config.OversampleH = 2;
      // Latin, Greek, Cyrillic, punctuation, and the arrows, operators and dingbats labels use (a glyph
      // outside these draws as "?").
      static const ImWchar kRanges[] = {0x0020, 0x00FF, 0x0100, 0x024F, 0x0370, 0x03FF, 0x0400, 0x04FF,
                                        0x2000, 0x206F, 0x2190, 0x22FF, 0x2700, 0x27BF, 0};
      if (ImFont* font = io.Fonts->AddFontFromFileTTF(file.c_str(), kAtlasFontSize, &config, kRanges))
        fonts_[key] = font;
      // The first folder that has the file ends the search.
      break;
    }
    // A font that cannot be found stays unknown and falls back to the default one.
    if (!fonts_.contains(key)) fonts_[key] = nullptr;
  }
  pendingFonts_.clear();
  // New fonts change the atlas image, so it is built again and the texture on the GPU is replaced;
  // otherwise the new glyph coordinates would point into the old image.
  io.Fonts->Build();
  ImGui_ImplOpenGL3_DestroyFontsTexture();
  ImGui_ImplOpenGL3_CreateFontsTexture();
}

// Never returns null: it tries the font itself, then the default font in the same weight, then the
// atlas's first font. A key with a null entry is known to be missing and goes straight to the
// fallbacks.
ImFont* ImGuiUiRenderer::FontFor(const std::string& name, bool bold) {
  const std::string key = FontKey(name, bold);
  if (const auto it = fonts_.find(key); it != fonts_.end() && it->second) return it->second;
  if (!fonts_.contains(key)) pendingFonts_.insert(key);  // loaded before the next frame
  const auto fallback = fonts_.find(FontKey(Engine::Ui::Fonts::kDefaultFont, bold));
  if (fallback != fonts_.end() && fallback->second) return fallback->second;
  return ImGui::GetIO().Fonts->Fonts[0];
}

// FLT_MAX with a wrap width of 0 measures the text without a limit or wrapping. While the font is
// still pending this is the fallback's width, so the result can change after the next Draw.
float ImGuiUiRenderer::Width(const std::string& font, float size, bool bold, std::string_view utf8) {
  ImGui::SetCurrentContext(context_);
  return FontFor(font, bold)->CalcTextSizeA(size, FLT_MAX, 0.0f, utf8.data(), utf8.data() + utf8.size()).x;
}

// A line is as high as the font size, whatever the font. The lookup is made for its side effect of
// queueing an unknown font.
float ImGuiUiRenderer::LineHeight(const std::string& font, float size) {
  ImGui::SetCurrentContext(context_);
  (void)FontFor(font, false);
  return size;
}

void ImGuiUiRenderer::SetRenderTexture(const std::string& name, unsigned texture) {
  if (texture == 0) {
    renderTextures_.erase(name);
    return;
  }
  renderTextures_[name] = texture;
}

// Offscreen textures are looked up on each call and never copied into `textures_`, so replacing or
// forgetting one takes effect at once.
unsigned ImGuiUiRenderer::TextureFor(const std::string& path) {
  if (const auto it = renderTextures_.find(path); it != renderTextures_.end()) return it->second;
  if (const auto it = textures_.find(path); it != textures_.end()) return it->second;
  unsigned texture = 0;
  int w = 0;
  int h = 0;
  int channels = 0;
  const auto file = contentRoot_ / path;
  // The last argument forces four channels, which is what the GL_RGBA upload below expects even
  // for an image without alpha.
  if (unsigned char* pixels = stbi_load(file.c_str(), &w, &h, &channels, 4)) {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Sprites sit side by side in an atlas: no wrapping into the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    stbi_image_free(pixels);
  }
  // A failed load is stored as 0 too, so a missing file is not tried again on every frame.
  textures_[path] = texture;
  return texture;
}

void ImGuiUiRenderer::Draw(const Engine::Rendering::UiDrawList& list,
                           const Engine::Rendering::DebugWindows* debugWindows) {
  ImGui::SetCurrentContext(context_);
  // Has to come before NewFrame, which locks the font atlas.
  LoadPendingFonts();
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  // The back-end asks the display where the pointer is; the events say it first.
  if (pointerInWindow_) ImGui::GetIO().MousePos = ImVec2(pointerX_, pointerY_);
  ImGui::NewFrame();
  // The background list lies behind every ImGui window, which keeps the developer windows on top
  // of the interface.
  ImDrawList* draw = ImGui::GetBackgroundDrawList();
  // Plain fills sample this white texel of the font atlas, so they need no texture switch. It is
  // read each frame because a rebuilt atlas may move it.
  const ImVec2 white = ImGui::GetFontTexUvWhitePixel();

  for (const auto& command : list.commands) {
    if (const auto* polygon = std::get_if<Engine::Rendering::UiPolygon>(&command)) {
      if (polygon->clip.enabled)
        draw->PushClipRect({polygon->clip.min.x, polygon->clip.min.y},
                           {polygon->clip.max.x, polygon->clip.max.y}, true);
      // A texture that fails to load gives 0, and the polygon is then drawn as a plain fill in its
      // colour.
      const unsigned texture = polygon->texture.empty() ? 0 : TextureFor(polygon->texture);
      // Offscreen textures hold their rows bottom up.
      const bool flipped = texture && renderTextures_.contains(polygon->texture);
      if (texture) draw->PushTextureID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(texture)));
      const ImU32 color = ToImColor(polygon->color);
      const int n = polygon->count;
      // The reserved counts must match what is written below. A quad (n = 4) takes 4 vertices and
      // (4 - 2) * 3 = 6 indices.
      draw->PrimReserve((n - 2) * 3, n);
      // Read after PrimReserve, which may start a new vertex offset and reset this index.
      const auto base = static_cast<ImDrawIdx>(draw->_VtxCurrentIdx);
      for (int i = 0; i < n; ++i) {
        const ImVec2 uv = !texture  ? white
                          : flipped ? ImVec2{polygon->uvs[i].x, 1.0f - polygon->uvs[i].y}
                                    : ImVec2{polygon->uvs[i].x, polygon->uvs[i].y};
        draw->PrimWriteVtx({polygon->points[i].x, polygon->points[i].y}, uv, color);
      }
      // A triangle fan around the first point, which suits convex outlines: a quad becomes 0,1,2
      // and 0,2,3.
      for (int i = 2; i < n; ++i) {
        draw->PrimWriteIdx(base);
        draw->PrimWriteIdx(static_cast<ImDrawIdx>(base + i - 1));
        draw->PrimWriteIdx(static_cast<ImDrawIdx>(base + i));
      }
      if (texture) draw->PopTextureID();
      if (polygon->clip.enabled) draw->PopClipRect();
      continue;
    }
    const auto& run = std::get<Engine::Rendering::UiTextRun>(command);
    if (run.clip.enabled)
      draw->PushClipRect({run.clip.min.x, run.clip.min.y}, {run.clip.max.x, run.clip.max.y}, true);
    // Marks where this run's vertices begin, so the rotation below leaves earlier commands
    // untouched.
    const int first = draw->VtxBuffer.Size;
    draw->AddText(FontFor(run.font, run.bold), run.size, {run.origin.x, run.origin.y}, ToImColor(run.color),
                  run.text.c_str());
    if (run.angle != 0.0f) {
      // ImGui draws text upright: turn the run's vertices about its origin.
      const float c = std::cos(run.angle);
      const float s = std::sin(run.angle);
      for (int i = first; i < draw->VtxBuffer.Size; ++i) {
        ImVec2& p = draw->VtxBuffer[i].pos;
        const float x = p.x - run.origin.x;
        const float y = p.y - run.origin.y;
        // With y growing downwards a positive angle turns clockwise on screen: at a quarter turn,
        // a vertex 10 to the right of the origin lands 10 below it.
        p = {run.origin.x + x * c - y * s, run.origin.y + x * s + y * c};
      }
    }
    if (run.clip.enabled) draw->PopClipRect();
  }

  if (debugWindows != nullptr) debugWindows->DrawAll();
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace TW::RH::Platform::Sdl
