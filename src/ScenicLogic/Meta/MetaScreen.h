// The base of a full-screen hub page: a scene component over an interface subtree whose canvas shows the
// page exactly while it is enabled, and whose layout element is sized to the screen. The hub's host drives
// it: Init and DisableOnStart once, then Enable with a screen request and Disable as the player moves
// between pages. Enable on an enabled page and Disable on a disabled one call no hook.
#pragma once

#include <memory>

#include "Engine/Ui/Element.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"
#include "ScenicLogic/Meta/IMetaScreenData.h"
#include "ScenicLogic/Meta/ScreenType.h"

namespace TW::RH::Engine::Ui {
class Canvas;
class LayoutElement;
class UiSystem;
}  // namespace TW::RH::Engine::Ui

namespace TW::RH::ScenicLogic::Meta {

class MetaScreen : public Injection::InjectableSceneBehaviour {
 public:
  // The tutorial's screen blocker clears it while the page is locked; nothing else reads it.
  bool ScreenCanSelect = true;

  [[nodiscard]] bool ScreenIsEnabled() const { return screenIsEnabled_; }
  [[nodiscard]] bool ScreenIsSelected() const { return screenIsSelected_; }
  [[nodiscard]] virtual ScreenType Type() const = 0;

  // Takes the page's layout element and canvas, sizes the layout element to the screen (pixels), then
  // calls OnInit. The screen's size comes from the interface service; without one nothing is sized.
  void Init();
  // Disabled from the start: OnBeforeInitiallyDisabled, then the canvas off.
  void DisableOnStart();
  // SetupData with `data`, the canvas on, enabled, then OnAfterEnabled; nothing when already enabled.
  void Enable(const IMetaScreenData& data);
  // OnBeforeDisabled, the canvas off, disabled; nothing when already disabled.
  void Disable();
  void MakeSelected() { screenIsSelected_ = true; }
  void MakeDeselected() { screenIsSelected_ = false; }
  // Reports the page's window as opened to the tutorial through the page's tutorial reporter; a page
  // without one (every page, until the tutorial exists) ignores it.
  void TutorialForceOpenWindow() {}

  // Takes the interface service that sizes the page; a page that needs more takes it here too and calls
  // the base.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

 protected:
  virtual void OnInit() = 0;
  virtual void OnBeforeInitiallyDisabled() = 0;
  virtual void OnBeforeDisabled() = 0;
  virtual void OnAfterEnabled() = 0;
  virtual void SetupData(const IMetaScreenData& data) = 0;
  // The page's interface root; none before the page has built it.
  [[nodiscard]] virtual Engine::Ui::Element* PageRoot() const = 0;

 private:
  void SetupSize();
  void SetCanvas(bool on);

  Engine::Ui::LayoutElement* layoutSettings_ = nullptr;
  Engine::Ui::Canvas* canvas_ = nullptr;
  std::shared_ptr<Engine::Ui::UiSystem> ui_;
  std::weak_ptr<const void> pageLife_;
  bool screenIsEnabled_ = false;
  bool screenIsSelected_ = false;
};

}  // namespace TW::RH::ScenicLogic::Meta
