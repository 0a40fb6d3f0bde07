// Keeps a full-screen interface area clear of the banner advertisement: while a banner may be shown,
// its element ends BannerHeight() canvas units above the bottom of its parent (of the screen, for a
// window's root). It follows the answer at its first frame, at every level change of the player and when
// the no-ads purchase activates, and the banner's height follows the screen's (see AdaptiveBanner.h).
//   {"type": "BannerUISizeFitter"}
#pragma once

#include <functional>
#include <memory>

#include "Common/Events/EventManager.h"
#include "Common/Events/Receiver.h"
#include "Common/Math/Vector.h"
#include "CoreLogic/NoAds/NoAdsEvents.h"
#include "CoreLogic/WorldEvents.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::ScenicLogic::UI::Common {

class BannerUISizeFitter final : public Engine::Ui::Widget,
                                 public CoreLogic::Events::Receiver,
                                 public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "BannerUISizeFitter";

  BannerUISizeFitter() = default;
  // A copy starts again on its own element, with the same services.
  BannerUISizeFitter(const BannerUISizeFitter&) = default;
  BannerUISizeFitter& operator=(const BannerUISizeFitter&) = delete;
  ~BannerUISizeFitter() override;
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<BannerUISizeFitter>(*this);
  }

  // `canShowBanner` answers whether the advertising rules allow a banner now (no no-ads purchase, the
  // banner's start level reached, a country with banners); `eventManager` may be null, and the area then
  // follows only SetBannerActive; `screen` gives the screen's size in canvas units. Unset before the first
  // frame, all three come from the game's services then (the screen from the interface).
  void SetServices(std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                   std::function<bool()> canShowBanner, std::function<TW::RH::Common::Vector2()> screen) {
    eventManager_ = std::move(eventManager);
    canShowBanner_ = std::move(canShowBanner);
    screen_ = std::move(screen);
    servicesGiven_ = true;
  }
  // The game's services, when SetServices gave none.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  // The first frame is the start; later frames keep the banner's room to the screen's height.
  void Tick(float seconds) override;

  // The banner's height on the screen now, in canvas units.
  [[nodiscard]] float BannerHeight() const;

  void UpdateBannerState();
  void OnLevelChanged(const CoreLogic::LevelChangedEvent& levelChanged);
  void OnNoAdsInAppActivatedEvent(const CoreLogic::NoAds::NoAdsInAppActivatedEvent& activated);
  // Reserves the banner's room (true) or gives it back (false), whatever the rules say.
  void SetBannerActive(bool enabled);
  // Sets the distances of the area's upper edge below its parent's top and of its lower edge above its
  // parent's bottom (the screen's, for a root; a root stays as it is while no screen is known), in canvas
  // units; the horizontal edges stay.
  void ChangeRectTransformPadding(float top, float bottom);

 private:
  void Start();
  [[nodiscard]] bool CanShowBanner() const { return canShowBanner_ && canShowBanner_(); }
  [[nodiscard]] TW::RH::Common::Vector2 Screen() const {
    return screen_ ? screen_() : TW::RH::Common::Vector2{};
  }
  // Reserves the banner's room or none, for the screen now.
  void Reserve(bool banner);

  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::function<bool()> canShowBanner_;
  std::function<TW::RH::Common::Vector2()> screen_;
  bool servicesGiven_ = false;
  Engine::Ui::Fresh<bool> started_ = false;
  // The room is kept for the banner; and the screen it was fitted to, to follow a resized window.
  Engine::Ui::Fresh<bool> reserved_ = false;
  Engine::Ui::Fresh<TW::RH::Common::Vector2> fittedScreen_{};
};

}  // namespace TW::RH::ScenicLogic::UI::Common
