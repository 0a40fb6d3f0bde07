#include "ScenicLogic/UI/Common/BannerUISizeFitter.h"

#include "Engine/Ui/Element.h"

namespace TW::RH::ScenicLogic::UI::Common {

using TW::RH::Common::Vector2;

void BannerUISizeFitter::Start() {
  UpdateBannerState();
  if (!eventManager_) return;
  eventManager_->SubscribeTo<&BannerUISizeFitter::OnNoAdsInAppActivatedEvent>(this);
  eventManager_->SubscribeTo<&BannerUISizeFitter::OnLevelChanged>(this);
}

void BannerUISizeFitter::OnDestroy() {
  if (!eventManager_) return;
  eventManager_->UnSubscribeFrom<&BannerUISizeFitter::OnNoAdsInAppActivatedEvent>(this);
  eventManager_->UnSubscribeFrom<&BannerUISizeFitter::OnLevelChanged>(this);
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
  const Vector2 pivot = rectTransform_.Pivot();
  const Vector2 size = rectTransform_.SizeDelta();
  const Vector2 position = rectTransform_.AnchoredPosition();
  const float lower = bottom;
  const float upper = -top;
  const float height = upper - lower;
  rectTransform_.SetSizeDelta({size.x, height});
  rectTransform_.SetAnchoredPosition({position.x, lower + height * pivot.y});
}

}  // namespace TW::RH::ScenicLogic::UI::Common
