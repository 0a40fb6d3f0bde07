// The interface as a whole: the root canvases, the screen they cover, the event system, fonts and text
// metrics. As a frame service it ticks widgets after Update, lays out after LateUpdate (so changes made
// by late updates are drawn that frame), and frees destroyed elements at the end of the frame.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/FrameService.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/EventSystem.h"
#include "Engine/Ui/Fonts.h"
#include "Engine/Ui/TextLayout.h"

namespace TW::RH::Engine::Ui {

class UiSystem : public IFrameService {
 public:
  UiSystem();
  // The event system refers to the roots: a system stays where it was made.
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  // A new full-screen root with a canvas of `sortOrder`.
  Element& CreateRoot(std::string name, int sortOrder = 0);
  // Adds a built tree (from a template) as a root; it gets a canvas if it has none and covers the screen.
  Element& AddRoot(std::unique_ptr<Element> root);
  [[nodiscard]] const std::vector<std::unique_ptr<Element>>& Roots() const { return roots_; }
  // A path whose first name is a root's ("HudCanvas/pauseButton").
  [[nodiscard]] Element* Find(std::string_view path) const;
  // The first element with this name under any root, depth first.
  [[nodiscard]] Element* FindByName(std::string_view name) const;

  // Screen size in pixels and pixels per canvas unit; roots are resized to cover the screen.
  void SetScreen(Common::Vector2 pixels, float pixelsPerUnit = 1.0f);
  [[nodiscard]] Common::Vector2 ScreenPixels() const { return screenPixels_; }
  [[nodiscard]] float PixelsPerUnit() const { return pixelsPerUnit_; }
  // Screen pixels (origin top-left, y down) to canvas units (origin bottom-left, y up), and back.
  [[nodiscard]] Common::Vector2 ScreenToCanvas(Common::Vector2 pixels) const;
  [[nodiscard]] Common::Vector2 CanvasToScreen(Common::Vector2 units) const;

  [[nodiscard]] EventSystem& Events() { return events_; }
  [[nodiscard]] Fonts& GetFonts() { return fonts_; }
  [[nodiscard]] const Fonts& GetFonts() const { return fonts_; }
  // The back-end's text measurement; fixed-advance metrics until one is set. Not owned.
  void SetFontMetrics(IFontMetrics* metrics) { metrics_ = metrics ? metrics : &fixedMetrics_; }
  [[nodiscard]] IFontMetrics& FontMetrics() const { return *metrics_; }

  // Ticks the widgets of active elements (unscaled seconds), then lays out every root.
  void Tick(float unscaledSeconds);
  void TickWidgets(float unscaledSeconds);
  void Layout();
  // Frees elements marked by Destroy and starts a new frame for the back key.
  void EndFrame();

  void RunPhase(FramePhase phase, const Time& time) override;

 private:
  void FitRoot(Element& root) const;

  std::vector<std::unique_ptr<Element>> roots_;
  EventSystem events_{roots_};
  Fonts fonts_;
  FixedFontMetrics fixedMetrics_;
  IFontMetrics* metrics_ = &fixedMetrics_;
  Common::Vector2 screenPixels_{1280.0f, 720.0f};
  float pixelsPerUnit_ = 1.0f;
};

}  // namespace TW::RH::Engine::Ui
