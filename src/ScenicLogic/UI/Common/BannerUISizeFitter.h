// Keeps a full-screen interface area clear of the banner advertisement: while a banner may be shown,
// its element ends BannerHeight canvas units above the bottom of its parent. It follows the answer at
// its first frame, at every level change of the player and when the no-ads purchase activates.
//   {"type": "BannerUISizeFitter"}
#pragma once

#include <functional>
#include <memory>

#include "Common/Events/EventManager.h"
#include "Common/Events/Receiver.h"
#include "CoreLogic/NoAds/NoAdsEvents.h"
#include "CoreLogic/WorldEvents.h"
#include "Engine/Ui/Widget.h"

namespace TW::RH::ScenicLogic::UI::Common {

class BannerUISizeFitter final : public Engine::Ui::Widget, public CoreLogic::Events::Receiver {
 public:
  static constexpr const char* kTypeName = "BannerUISizeFitter";
  static constexpr float BannerHeight = 168.0f;

  BannerUISizeFitter() = default;
  // A copy starts again on its own element, with the same services.
  BannerUISizeFitter(const BannerUISizeFitter& other)
      : Widget(other), Receiver(), eventManager_(other.eventManager_), canShowBanner_(other.canShowBanner_) {}
  BannerUISizeFitter& operator=(const BannerUISizeFitter&) = delete;
  ~BannerUISizeFitter() override;
  [[nodiscard]] std::unique_ptr<Engine::Ui::Widget> Clone() const override {
    return std::make_unique<BannerUISizeFitter>(*this);
  }

  // `canShowBanner` answers whether the advertising rules allow a banner now (no no-ads purchase, the
  // banner's start level reached, a country with banners); `eventManager` may be null, and the area then
  // follows only SetBannerActive. Unset before the first frame, both come from the game's services then.
  void SetServices(std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                   std::function<bool()> canShowBanner) {
    eventManager_ = std::move(eventManager);
    canShowBanner_ = std::move(canShowBanner);
    servicesGiven_ = true;
  }

  // The first frame is the start.
  void Tick(float seconds) override;

  void UpdateBannerState();
  void OnLevelChanged(const CoreLogic::LevelChangedEvent& levelChanged);
  void OnNoAdsInAppActivatedEvent(const CoreLogic::NoAds::NoAdsInAppActivatedEvent& activated);
  // Reserves the banner's room (true) or gives it back (false), whatever the rules say.
  void SetBannerActive(bool enabled);
  // Sets the distances of the area's upper edge below its parent's top and of its lower edge above its
  // parent's bottom, in canvas units; the horizontal edges stay.
  void ChangeRectTransformPadding(float top, float bottom);

 private:
  void Start();
  [[nodiscard]] bool CanShowBanner() const { return canShowBanner_ && canShowBanner_(); }

  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::function<bool()> canShowBanner_;
  bool servicesGiven_ = false;
  bool started_ = false;
};

}  // namespace TW::RH::ScenicLogic::UI::Common
