// The list of achievements and its rows, in three variants of one work: the permanent achievements (one
// per counted statistic, at its current tier, in the rules' order), and the festival's and the recurring
// event's challenges (available first, then those in progress, then the taken ones). A claim pays the
// reward under "achievements" and tells the rules the achievement is done; a claim of a goal not reached
// or already taken pays nothing. Rows are pooled: reused by position, further ones made from the first
// authored row, surplus ones hidden.
//
//   {"type": "AchievementsViewController", "scroll": "Scroll", "items": ["Scroll/Content/Row0"],
//    "iconItems": "Settings/ItemIcons", "festivalCurrencyIcon": "Festival_currency",
//    "recurringCurrencyIcon": "RecurringEvent_currency",
//    "spritesByCurrencyTypes": [{"CurrencyType": "Hard", "Sprite": "Hard"}]}
// Sprites are ids of the icon atlas "iconItems".
//   {"type": "AchievementView", "rewardIcon": "reward/icon", "rewardText": "reward/text",
//    "notCompletedTitle": "title", "completedTitle": "doneTitle", "getButton": "getButton",
//    "progressSlider": "progress", "progressText": "progress/text", "activeAchievementObjects": [...],
//    "inactiveAchievementObjects": [...], "completionColorizingObjects": [...], "notCompletedAlpha": 1,
//    "completedAlpha": 0.8}
// The claim button belongs among the objects shown only while the row is not completed; a CanvasGroup on it
// dims it while the goal is not reached.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Signal.h"
#include "CoreLogic/Achievements/AchievementHolder.h"
#include "CoreLogic/Currency/CurrencyType.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::CoreLogic::Achievements {
class AchievementManager;
}
namespace TW::RH::CoreLogic::Currency {
class CurrencyManager;
}
namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::Festivals {
class FestivalManager;
}
namespace TW::RH::CoreLogic::PlayerStatistics {
class StatisticsManager;
}
namespace TW::RH::CoreLogic::RecurringInGameEvents {
class RecurringEventsManager;
}
namespace TW::RH::ScenicLogic::GameResources {
class AtlasSpritesResource;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

// An achievement as a row shows it: a copy of the rules' holder taken when the list is filled.
struct AchievementViewHolder : CoreLogic::Achievements::AchievementHolder {
  bool IsCompleted = false;
  bool IsRewardAvailable = false;
  int64_t CurrentAmount = 0;
  std::string Description;
  std::string RewardIcon;
};

struct SpriteByCurrencyType {
  CoreLogic::Currency::CurrencyType CurrencyType = CoreLogic::Currency::CurrencyType::Soft;
  std::string Sprite;
};

class AchievementView final : public Engine::Ui::WidgetOf<AchievementView> {
 public:
  static constexpr const char* kTypeName = "AchievementView";
  static constexpr float kUnavailableClaimAlpha = 0.4f;

  AchievementView() = default;
  // A copy keeps the authored paths and alphas; it shows nothing until given a holder.
  AchievementView(const AchievementView&) = default;

  // Keys: ScenicLogic/Battle/UI/WindowManagement/Windows/WindowsFields.cpp
  static const Json::Fields<AchievementView>& JsonFields();
  // Wires the claim button; the font comes from `localization`.
  void Inject(std::shared_ptr<Localization::LocalizationManager> localization);
  void UpdateState(std::optional<AchievementViewHolder> holder);
  void SetAchievement(std::optional<AchievementViewHolder> holder) { UpdateState(std::move(holder)); }
  [[nodiscard]] const std::optional<AchievementViewHolder>& Holder() const { return holder_; }
  void OnGetButtonClick() { OnGetButtonClicked.Emit(*this); }

  Engine::Ui::Fresh<Signal<AchievementView&>> OnGetButtonClicked;

  float notCompletedAlpha = 1.0f;
  float completedAlpha = 0.8f;

 private:
  std::string rewardIcon_;
  std::string rewardText_;
  std::string notCompletedTitle_;
  std::string completedTitle_;
  std::string getButton_;
  std::string progressSlider_;
  std::string progressText_;
  std::vector<std::string> activeAchievementObjects_;
  std::vector<std::string> inactiveAchievementObjects_;
  std::vector<std::string> completionColorizingObjects_;
  Engine::Ui::Fresh<std::shared_ptr<Localization::LocalizationManager>> localization_;
  Engine::Ui::Fresh<std::optional<AchievementViewHolder>> holder_;
  Engine::Ui::Fresh<Engine::Ui::Subscription> click_;
};

class AchievementsViewController final : public Engine::Ui::WidgetOf<AchievementsViewController>,
                                         public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "AchievementsViewController";

  // The rules a list reads; each may be none (then that variant shows nothing).
  struct Services {
    std::shared_ptr<Localization::LocalizationManager> localization;
    std::shared_ptr<CoreLogic::Achievements::AchievementManager> achievements;
    std::shared_ptr<CoreLogic::Festivals::FestivalManager> festival;
    std::shared_ptr<CoreLogic::RecurringInGameEvents::RecurringEventsManager> recurringEvents;
    std::shared_ptr<CoreLogic::PlayerStatistics::StatisticsManager> statistics;
    std::shared_ptr<CoreLogic::Currency::CurrencyManager> currency;
    std::shared_ptr<CoreLogic::Events::EventManager> eventManager;
  };

  AchievementsViewController() = default;
  AchievementsViewController(const AchievementsViewController&) = default;
  ~AchievementsViewController() override;

  // Keys: ScenicLogic/Battle/UI/WindowManagement/Windows/WindowsFields.cpp
  static const Json::Fields<AchievementsViewController>& JsonFields();
  void Read(const nlohmann::json& fields) override;
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  // Services instead of the application root's (tests); call before subscribing the rows.
  void Use(Services services);

  // Each host subscribes the authored rows once, for its variant.
  void SubscribeAchievementViews();
  void SubscribeFestivalAchievementViews();
  void SubscribeRecurringEventAchievementViews();
  // Fill the list from the rules, for each variant.
  void SetupQuests();
  void SetupFestivalQuests();
  void SetupRecurringEventsQuests();
  // The row handlers of the three variants.
  void GetAchievement(AchievementView& view);
  void GetFestivalAchievement(AchievementView& view);
  void GetRecurringEventAchievement(AchievementView& view);
  void ResetScroll();

  // The order of event challenges: available, then in progress, then taken, each in source order.
  [[nodiscard]] static std::vector<AchievementViewHolder> SortEventAchievements(
      std::vector<AchievementViewHolder> holders);
  [[nodiscard]] std::string GetIcon(CoreLogic::Currency::CurrencyType type);
  [[nodiscard]] const std::vector<AchievementView*>& Items() const { return items_; }

 private:
  enum class Variant { Permanent, Festival, RecurringEvent };

  void EnsureServices();
  void Subscribe(Variant variant);
  void SubscribeOn(AchievementView& view, Variant variant);
  void Fill(const std::vector<AchievementViewHolder>& holders, Variant variant);
  [[nodiscard]] AchievementViewHolder ConvertAchievementHolderToAchievement(
      const CoreLogic::Achievements::AchievementHolder& holder);
  [[nodiscard]] AchievementViewHolder ConvertEventHolder(
      const CoreLogic::Achievements::AchievementHolder& holder, Variant variant);
  [[nodiscard]] AchievementViewHolder ConvertToView(const CoreLogic::Achievements::AchievementHolder& holder,
                                                    const std::string& key, int64_t current);
  void GetReward(AchievementViewHolder& holder);
  void GetEventAchievement(AchievementView& view, Variant variant);

  std::string scroll_;
  std::vector<std::string> itemPaths_;
  std::string iconItems_;
  std::string festivalCurrencyIcon_;
  std::string recurringCurrencyIcon_;
  std::vector<SpriteByCurrencyType> spritesByCurrencyTypes_;
  Engine::Ui::Fresh<std::vector<AchievementView*>> items_;
  Engine::Ui::Fresh<std::vector<Connection>> clicks_;
  Engine::Ui::Fresh<bool> servicesTaken_ = false;
  Engine::Ui::Fresh<Services> services_;
  Engine::Ui::Fresh<std::shared_ptr<GameResources::AtlasSpritesResource>> icons_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
