// What the local ad network shows on screen in play: a full-screen panel above the modal blocker with the
// placement's name and two buttons (watched to the end, closed early), and the banner strip at the bottom
// centre while the banner is switched on, as high as an adaptive banner on the screen (AdaptiveBanner.h).
//
// On the panel template's root beside a CanvasGroup: {"type": "LocalAdPanel", "placementText": path,
// "watchButton": path, "closeButton": path}; on the strip's: {"type": "LocalAdBannerStrip"}.
#pragma once

#include <memory>
#include <string>

#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "ScenicLogic/Advertisement/LocalAdNetwork.h"
#include "ScenicLogic/Battle/UI/WindowManagement/FlowBattleWindow.h"

namespace TW::RH::ScenicLogic::Advertisement {

class LocalAdPanel final : public Battle::UI::WindowManagement::FlowBattleWindow {
 public:
  static constexpr const char* kTypeName = "LocalAdPanel";
  LocalAdPanel() = default;
  LocalAdPanel(const LocalAdPanel&) = default;
  LocalAdPanel& operator=(const LocalAdPanel&) = delete;
  ~LocalAdPanel() override { UnSubscribe(); }

  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<LocalAdPanel>(*this);
  }
  // Keys: ScenicLogic/Advertisement/AdvertisementFields.cpp
  static const Json::Fields<LocalAdPanel>& JsonFields();

  void OnShown(const LocalAdShownEvent& event);

 protected:
  void Subscribe() override;
  void UnSubscribe() override;

 private:
  void Answer(bool watched);
  // The template's children exist by the first showing.
  void BindButtons();

  std::string placementText_ = "Panel/placement";
  std::string watchButton_ = "Panel/watchButton";
  std::string closeButton_ = "Panel/closeButton";
  Engine::Ui::Fresh<Engine::Ui::Subscription> watchClick_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> closeClick_;
  Engine::Ui::Fresh<bool> buttonsBound_ = false;
};

class LocalAdBannerStrip final : public Battle::UI::WindowManagement::FlowBattleWindow {
 public:
  static constexpr const char* kTypeName = "LocalAdBannerStrip";
  LocalAdBannerStrip() = default;
  LocalAdBannerStrip(const LocalAdBannerStrip&) = default;
  LocalAdBannerStrip& operator=(const LocalAdBannerStrip&) = delete;
  ~LocalAdBannerStrip() override { UnSubscribe(); }

  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<LocalAdBannerStrip>(*this);
  }
  void OnBanner(const LocalAdBannerEvent& event);
  // Keeps the strip's height to its canvas's, which covers the screen (a window resized).
  void Tick(float /*seconds*/) override { FitHeight(); }

 protected:
  void Subscribe() override;
  void UnSubscribe() override;

 private:
  void FitHeight();
};

}  // namespace TW::RH::ScenicLogic::Advertisement
