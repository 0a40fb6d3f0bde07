// Keeps a full-screen interface area clear of the banner advertisement: while a banner may be shown,
// the area ends BannerHeight canvas units above the bottom of its parent. It follows the answer at
// start, at every level change of the player and when the no-ads purchase activates.
#pragma once

#include <functional>
#include <memory>

#include "Common/Events/EventManager.h"
#include "CoreLogic/NoAds/NoAdsEvents.h"
#include "CoreLogic/WorldEvents.h"
#include "Engine/Component.h"

namespace TW::RH::Engine::Ui {
class Element;
}

namespace TW::RH::ScenicLogic::UI::Common {

class BannerUISizeFitter : public Engine::Component {
 public:
  static constexpr float BannerHeight = 168.0f;

  // `rectTransform` must outlive the component. `canShowBanner` answers whether the advertising rules
  // allow a banner now (no no-ads purchase, the banner's start level reached, a country with banners).
  // `eventManager` may be null: the area then follows only SetBannerActive.
  BannerUISizeFitter(Engine::Ui::Element& rectTransform,
                     std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                     std::function<bool()> canShowBanner)
      : rectTransform_(rectTransform),
        eventManager_(std::move(eventManager)),
        canShowBanner_(std::move(canShowBanner)) {}

  void Start() override;
  void OnDestroy() override;

  void UpdateBannerState();
  void OnLevelChanged(const CoreLogic::LevelChangedEvent& levelChanged);
  void OnNoAdsInAppActivatedEvent(const CoreLogic::NoAds::NoAdsInAppActivatedEvent& activated);
  // Reserves the banner's room (true) or gives it back (false), whatever the rules say.
  void SetBannerActive(bool enabled);
  // Sets the distances of the area's upper edge below its parent's top and of its lower edge above its
  // parent's bottom, in canvas units; the horizontal edges stay.
  void ChangeRectTransformPadding(float top, float bottom);

 private:
  [[nodiscard]] bool CanShowBanner() const { return canShowBanner_ && canShowBanner_(); }

  Engine::Ui::Element& rectTransform_;
  std::shared_ptr<CoreLogic::Events::EventManager> eventManager_;
  std::function<bool()> canShowBanner_;
};

}  // namespace TW::RH::ScenicLogic::UI::Common
