#include "ScenicLogic/UI/Common/BannerUISizeFitter.h"

#include <memory>

#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/UiSystem.h"
#include "ScenicLogic/Advertisement/AdaptiveBanner.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::UI::Common {

using TW::RH::Common::Vector2;

BannerUISizeFitter::~BannerUISizeFitter() {
  if (!started_ || !eventManager_) return;
  eventManager_->UnSubscribeFrom<&BannerUISizeFitter::OnNoAdsInAppActivatedEvent>(this);
  eventManager_->UnSubscribeFrom<&BannerUISizeFitter::OnLevelChanged>(this);
}

void BannerUISizeFitter::Tick(float) {
  if (!started_) {
    Start();
    return;
  }
  // A resized window: the banner's height changes with it, and a root was stretched over the new screen.
  if (Screen() != fittedScreen_) Reserve(reserved_);
}

void BannerUISizeFitter::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  if (const auto ads = provider.GetService<CoreLogic::Advertisement::AdvertisementManager>())
    canShowBanner_ = [ads] { return ads->CanShowBanner(); };
  // Held weakly: the interface owns this widget, so a strong hold would keep both alive for ever.
  if (const std::weak_ptr<Engine::Ui::UiSystem> ui = provider.GetService<Engine::Ui::UiSystem>();
      !ui.expired())
    screen_ = [ui] {
      const auto held = ui.lock();
      return held ? held->ScreenPixels() / held->PixelsPerUnit() : Vector2{};
    };
}

void BannerUISizeFitter::Start() {
  started_ = true;
  if (!servicesGiven_) Injection::ScenicInjector::Inject(*this);
  UpdateBannerState();
  if (!eventManager_) return;
  eventManager_->SubscribeTo<&BannerUISizeFitter::OnNoAdsInAppActivatedEvent>(this);
  eventManager_->SubscribeTo<&BannerUISizeFitter::OnLevelChanged>(this);
}

float BannerUISizeFitter::BannerHeight() const {
  return Advertisement::AdaptiveBannerHeight(Screen().y);
}

void BannerUISizeFitter::Reserve(bool banner) {
  reserved_ = banner;
  fittedScreen_ = Screen();
  ChangeRectTransformPadding(0.0f, banner ? BannerHeight() : 0.0f);
}

void BannerUISizeFitter::UpdateBannerState() {
  Reserve(CanShowBanner());
}

void BannerUISizeFitter::OnLevelChanged(const CoreLogic::LevelChangedEvent&) {
  UpdateBannerState();
}

void BannerUISizeFitter::OnNoAdsInAppActivatedEvent(const CoreLogic::NoAds::NoAdsInAppActivatedEvent&) {
  if (!CanShowBanner()) Reserve(false);
}

void BannerUISizeFitter::SetBannerActive(bool enabled) {
  Reserve(enabled);
}

void BannerUISizeFitter::ChangeRectTransformPadding(float top, float bottom) {
  // The edges as offsets from the anchors: lower-left = position - size * pivot, upper-right = position +
  // size * (1 - pivot). Only the vertical ones change. A root has no anchors: its size is the whole of its
  // height, from its lower edge up to the screen's top less `top`.
  Engine::Ui::Element& rectTransform = Owner();
  const bool root = rectTransform.Parent() == nullptr;
  if (root && Screen().y <= 0.0f) return;
  const Vector2 pivot = rectTransform.Pivot();
  const Vector2 size = rectTransform.SizeDelta();
  const Vector2 position = rectTransform.AnchoredPosition();
  const float span = root ? Screen().y : 0.0f;
  const float height = span - top - bottom;
  rectTransform.SetSizeDelta({size.x, height});
  rectTransform.SetAnchoredPosition({position.x, bottom + height * pivot.y});
}

}  // namespace TW::RH::ScenicLogic::UI::Common
