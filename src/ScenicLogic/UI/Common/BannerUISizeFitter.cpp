#include "ScenicLogic/UI/Common/BannerUISizeFitter.h"

#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "Engine/Ui/Element.h"

namespace TW::RH::ScenicLogic::UI::Common {

using TW::RH::Common::Vector2;

BannerUISizeFitter::~BannerUISizeFitter() {
  if (!started_ || !eventManager_) return;
  eventManager_->UnSubscribeFrom<&BannerUISizeFitter::OnNoAdsInAppActivatedEvent>(this);
  eventManager_->UnSubscribeFrom<&BannerUISizeFitter::OnLevelChanged>(this);
}

void BannerUISizeFitter::Tick(float) {
  if (!started_) Start();
}

void BannerUISizeFitter::Start() {
  started_ = true;
  if (!servicesGiven_) {
    if (const auto provider = CoreLogic::Container::GlobalServiceProvider::GetProvider()) {
      eventManager_ = provider->GetService<CoreLogic::Events::EventManager>();
      if (const auto ads = provider->GetService<CoreLogic::Advertisement::AdvertisementManager>())
        canShowBanner_ = [ads] { return ads->CanShowBanner(); };
    }
  }
  UpdateBannerState();
  if (!eventManager_) return;
  eventManager_->SubscribeTo<&BannerUISizeFitter::OnNoAdsInAppActivatedEvent>(this);
  eventManager_->SubscribeTo<&BannerUISizeFitter::OnLevelChanged>(this);
}

void BannerUISizeFitter::UpdateBannerState() {
  ChangeRectTransformPadding(0.0f, CanShowBanner() ? BannerHeight : 0.0f);
}

void BannerUISizeFitter::OnLevelChanged(const CoreLogic::LevelChangedEvent&) {
  UpdateBannerState();
}

void BannerUISizeFitter::OnNoAdsInAppActivatedEvent(const CoreLogic::NoAds::NoAdsInAppActivatedEvent&) {
  if (!CanShowBanner()) ChangeRectTransformPadding(0.0f, 0.0f);
}

void BannerUISizeFitter::SetBannerActive(bool enabled) {
  ChangeRectTransformPadding(0.0f, enabled ? BannerHeight : 0.0f);
}

void BannerUISizeFitter::ChangeRectTransformPadding(float top, float bottom) {
  // The edges as offsets from the anchors: lower-left = position - size * pivot, upper-right = position +
  // size * (1 - pivot). Only the vertical ones change.
  Engine::Ui::Element& rectTransform = Owner();
  const Vector2 pivot = rectTransform.Pivot();
  const Vector2 size = rectTransform.SizeDelta();
  const Vector2 position = rectTransform.AnchoredPosition();
  const float lower = bottom;
  const float upper = -top;
  const float height = upper - lower;
  rectTransform.SetSizeDelta({size.x, height});
  rectTransform.SetAnchoredPosition({position.x, lower + height * pivot.y});
}

}  // namespace TW::RH::ScenicLogic::UI::Common
