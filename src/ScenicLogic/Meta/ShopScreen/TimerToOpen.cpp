/*
 * Turns the time left on a chest pack into a label, a fill and an arrow angle, and signals the end
 * of the wait. Inject starts a repeating real-time refresh, and UpdateView does all the work from
 * the pack set by Initialize, comparing the new time with the cached one to notice the moment the
 * wait ends.
 */
#include "ScenicLogic/Meta/ShopScreen/TimerToOpen.h"

#include <nlohmann/json.hpp>

#include "CoreLogic/Shop/Data/ChestPackData.h"
#include "CoreLogic/Shop/IShopManager.h"
#include "Engine/Reactive/FrameObservables.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::ScenicLogic::Meta::ShopScreen {

using ScenicLogic::Common::UI::ElementAt;
using ScenicLogic::Common::UI::WidgetAt;

namespace {

// Milliseconds, the unit of the shop's times.
constexpr int64_t kMinute = 60'000;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;

}  // namespace

void TimerToOpen::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  Inject(provider.GetService<Localization::LocalizationManager>(),
         provider.GetService<CoreLogic::Shop::IShopManager>(),
         provider.GetService<Engine::Timers::TimerService>());
}

void TimerToOpen::Inject(std::shared_ptr<Localization::LocalizationManager> localization,
                         std::shared_ptr<CoreLogic::Shop::IShopManager> shopManager,
                         std::shared_ptr<Engine::Timers::TimerService> timers) {
  localization_ = std::move(localization);
  shopManager_ = std::move(shopManager);
  // Refreshes at once so that the widget doesn't show its template state for the first second.
  // Without a timer service this is the only refresh made here.
  UpdateView();
  if (timers)
    disposable_ = Engine::Reactive::Interval(*timers, 1.0, Engine::Tasks::TimeKind::Real)
                      .Subscribe([this](const int64_t&) { UpdateView(); });
}

void TimerToOpen::Show() {
  Owner().SetActive(true);
}

void TimerToOpen::Hide() {
  Owner().SetActive(false);
}

void TimerToOpen::UpdateView() {
  if (!data_ || !shopManager_) {
    Hide();
    return;
  }
  const int64_t left = shopManager_->TimeLeftToOpen(data_->ID());
  // The old value is saved and the cache replaced before the signal goes out, so a listener that
  // calls UpdateView again can't trigger it twice. Readings of 400, 0, 0 signal once, at the first
  // 0; a pack that never waited starts from 0 and signals nothing.
  const int64_t previous = cachedWaitTime_;
  cachedWaitTime_ = left;
  if (left <= 0) {
    // Once per wait: the first refresh after it ran out.
    if (previous > 0) timerFinished_.Emit();
    Hide();
    return;
  }
  Show();
  const int64_t total = CoreLogic::Shop::IShopManager::ConvertPackTimeToMillisecond(data_->TimeDelay);
  if (auto* label = WidgetAt<Engine::Ui::Text>(Owner(), text_)) {
    std::string format;
    std::vector<std::string> args;
    // The full length of the wait picks the format, not the time left, so the units don't switch
    // midway. For a wait of 48 h, 30 h left gives 1 and 6, and 3 h left gives 0 and 3.
    if (total >= 2 * kDay) {
      format = "Window_shop_safe_time_2";
      args = {std::to_string(left / kDay), std::to_string(left % kDay / kHour)};
    } else {
      // Whole hours, days included: 30 h left reads 30 and 0.
      format = "Window_shop_safe_time_1";
      args = {std::to_string(left / kHour), std::to_string(left % kHour / kMinute)};
    }
    if (localization_) {
      label->SetFont(localization_->CurrentFontName());
      label->SetValue(localization_->GetTranslation(format, args));
    } else {
      label->SetValue(format);
    }
  }
  // The share of the wait already passed: 4 h in total with 1 h left gives 0.75, so the fill is at
  // 0.75 and the arrow at -270 degrees. A total of 0 counts as complete, which avoids the
  // division.
  const float progress =
      total > 0 ? static_cast<float>(static_cast<double>(total - left) / static_cast<double>(total)) : 1.0f;
  if (auto* fill = imageProgress_.empty() ? nullptr : WidgetAt<Engine::Ui::Image>(Owner(), imageProgress_))
    fill->SetFillAmount(progress);
  if (Engine::Ui::Element* arrow = arrowProgress_.empty() ? nullptr : ElementAt(Owner(), arrowProgress_))
    arrow->SetRotation(progress * -360.0f);
}

}  // namespace TW::RH::ScenicLogic::Meta::ShopScreen
