/*
 * Fills a pooled list of achievement rows from the managers' progress and carries out the claims
 * made on them. A host first subscribes the rows for one variant, then runs the matching setup,
 * which converts the managers' holders into view copies, sorts the event ones and hands them to
 * the rows by position. A press on a row travels back through its signal to the handler of that
 * variant, which checks the live progress again, pays, marks the achievement done and redraws. The
 * rows and their connections are shared by all these steps, so subscribing has to come before
 * filling.
 */
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/AchievementsViewController.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Common/EnumNames.h"
#include "Common/Events/EventManager.h"
#include "Common/Json/JsonRead.h"
#include "CoreLogic/Achievements/AchievementManager.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Festivals/FestivalManager.h"
#include "CoreLogic/Festivals/FestivalsEvents.h"
#include "CoreLogic/PlayerStatistics/StatisticsManager.h"
#include "CoreLogic/RecurringInGameEvents/RecurringEventsManager.h"
#include "CoreLogic/RecurringInGameEvents/RecurringInGameEvents.h"
#include "Engine/Log.h"
#include "Engine/Resources.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/ScrollArea.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Battle/QuestEvents.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/DailyQuestViews.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

namespace CL = CoreLogic;
using CL::Currency::CurrencyType;
using Json::ValueOr;
using ScenicLogic::Common::UI::ReadPaths;
using ScenicLogic::Common::UI::WidgetAt;

// ---- AchievementView

void AchievementView::Inject(std::shared_ptr<Localization::LocalizationManager> localization) {
  localization_ = std::move(localization);
  // The old subscription goes first, so a second Inject does not make one press count twice, and a
  // row whose button is no longer found keeps no stale one.
  click_.Dispose();
  if (auto* button = getButton_.empty() ? nullptr : WidgetAt<Engine::Ui::Button>(Owner(), getButton_))
    click_ = button->OnClick().Subscribe([this] { OnGetButtonClick(); });
}

void AchievementView::UpdateState(std::optional<AchievementViewHolder> holder) {
  // No holder hides the row but leaves its wiring, so a pooled row can come back later with a new
  // holder.
  holder_ = std::move(holder);
  if (!holder_) {
    Owner().SetActive(false);
    return;
  }
  const AchievementViewHolder& shown = *holder_;
  const std::string font = localization_ ? localization_->CurrentFontName() : std::string();
  if (auto* icon = rewardIcon_.empty() ? nullptr : WidgetAt<Engine::Ui::Image>(Owner(), rewardIcon_))
    icon->SetSprite(shown.RewardIcon);
  SetLabel(Owner(), rewardText_, fmt::format("x{}", shown.RewardAmount), font);
  Owner().SetActive(true);
  // All three flags are needed. A permanent tier that is paid but has a successor is taken yet not
  // completed, so it keeps the look of a row in progress.
  const bool completed = shown.IsRewardTaken && shown.IsRewardAvailable && shown.IsCompleted;
  SetElementActive(Owner(), completedTitle_, completed);
  SetElementActive(Owner(), notCompletedTitle_, !completed);
  // The description goes to whichever title was just made visible; the hidden one keeps its old
  // text.
  SetLabel(Owner(), completed ? completedTitle_ : notCompletedTitle_, shown.Description, font);
  SetActive(Owner(), activeAchievementObjects_, !completed);
  SetActive(Owner(), inactiveAchievementObjects_, completed);
  SetAlpha(Owner(), completionColorizingObjects_, completed ? completedAlpha : notCompletedAlpha);
  if (auto* button = getButton_.empty() ? nullptr : WidgetAt<Engine::Ui::Button>(Owner(), getButton_)) {
    button->SetInteractable(shown.IsRewardAvailable);
    // A claim that takes no press is drawn dimmed, so that it does not look like an offer.
    if (auto* group = button->Owner().Get<Engine::Ui::CanvasGroup>())
      group->SetAlpha(shown.IsRewardAvailable ? 1.0f : kUnavailableClaimAlpha);
  }
  // A completed row leaves the slider and progress text untouched.
  if (completed) return;
  if (auto* slider =
          progressSlider_.empty() ? nullptr : WidgetAt<Engine::Ui::Slider>(Owner(), progressSlider_)) {
    // With 4 of 10 reached the slider runs from 0 to 10 and stands at 4, and the text below reads
    // "4/10".
    slider->SetRange(0.0f, static_cast<float>(shown.RequiredAmount));
    slider->SetValue(static_cast<float>(shown.CurrentAmount));
  }
  SetLabel(Owner(), progressText_, fmt::format("{}/{}", shown.CurrentAmount, shown.RequiredAmount), font);
}

// ---- AchievementsViewController

AchievementsViewController::~AchievementsViewController() = default;

void AchievementsViewController::Read(const nlohmann::json& fields) {
  // The table is replaced as a whole when the key holds an array; a missing key or another type
  // keeps the entries already there.
  if (const auto it = fields.find("spritesByCurrencyTypes"); it != fields.end() && it->is_array()) {
    spritesByCurrencyTypes_.clear();
    for (const auto& entry : *it) {
      if (!entry.is_object()) continue;
      const auto type =
          TW::RH::Common::EnumFromString<CurrencyType>(ValueOr(entry, "CurrencyType", std::string()));
      // An entry whose currency name is unknown is dropped, and the rest of the table still loads.
      if (!type) continue;
      spritesByCurrencyTypes_.push_back({*type, ValueOr(entry, "Sprite", std::string())});
    }
  }
}

void AchievementsViewController::Use(Services services) {
  services_ = std::move(services);
  // The flag makes InjectServices leave this set alone, including members given as null.
  servicesTaken_ = true;
}

void AchievementsViewController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  if (!servicesTaken_) {
    services_.localization = provider.GetService<Localization::LocalizationManager>();
    services_.achievements = provider.GetService<CL::Achievements::AchievementManager>();
    services_.festival = provider.GetService<CL::Festivals::FestivalManager>();
    services_.recurringEvents = provider.GetService<CL::RecurringInGameEvents::RecurringEventsManager>();
    services_.statistics = provider.GetService<CL::PlayerStatistics::StatisticsManager>();
    services_.currency = provider.GetService<CL::Currency::CurrencyManager>();
    services_.eventManager = provider.GetService<CL::Events::EventManager>();
  }
  // Icons stand outside the guard above, so they are loaded for services given through Use too.
  // Once loaded they are kept; while they are null, a later injection tries again.
  if (!icons_ && !iconItems_.empty())
    if (const auto resources = provider.GetService<Engine::Resources>())
      icons_ = GameResources::AtlasSpritesResource::Load(*resources, iconItems_,
                                                         provider.GetService<Engine::Log>().get());
}

void AchievementsViewController::EnsureServices() {
  Injection::ScenicInjector::Inject(*this);
  // From here on the set of services is fixed: later calls inject again but no longer replace
  // them.
  servicesTaken_ = true;
}

void AchievementsViewController::SubscribeOn(AchievementView& view, Variant variant) {
  view.Inject(services_.localization);
  // The variant is captured by value, so a row keeps answering for the variant it was subscribed
  // with. The connection is stored in clicks_, and each call adds one more, so a row should pass
  // here once.
  clicks_.push_back(view.OnGetButtonClicked.Connect([this, variant](AchievementView& clicked) {
    switch (variant) {
      case Variant::Permanent:
        GetAchievement(clicked);
        return;
      case Variant::Festival:
        GetFestivalAchievement(clicked);
        return;
      case Variant::RecurringEvent:
        GetRecurringEventAchievement(clicked);
        return;
    }
  }));
}

void AchievementsViewController::Subscribe(Variant variant) {
  EnsureServices();
  // A path that leads to no row is skipped, so positions in items_ need not match those in
  // itemPaths_.
  items_.clear();
  for (const std::string& path : itemPaths_)
    if (auto* row = WidgetAt<AchievementView>(Owner(), path)) {
      SubscribeOn(*row, variant);
      items_.push_back(row);
    }
}

void AchievementsViewController::SubscribeAchievementViews() {
  Subscribe(Variant::Permanent);
}
void AchievementsViewController::SubscribeFestivalAchievementViews() {
  Subscribe(Variant::Festival);
}
void AchievementsViewController::SubscribeRecurringEventAchievementViews() {
  Subscribe(Variant::RecurringEvent);
}

// Row i shows holder i. With 3 rows and 5 holders, rows 3 and 4 are cloned; with 3 rows and 2
// holders, row 2 is hidden by the last loop.
void AchievementsViewController::Fill(const std::vector<AchievementViewHolder>& holders, Variant variant) {
  auto* scroll = WidgetAt<Engine::Ui::ScrollArea>(Owner(), scroll_);
  Engine::Ui::Element* content = scroll ? scroll->Content() : nullptr;
  for (size_t i = 0; i < holders.size(); ++i) {
    if (i >= items_.size()) {
      // Growing needs a row to copy and a content element to put it in. Without them the list ends
      // here, with the existing rows already filled.
      if (items_.empty() || content == nullptr) return;
      auto* row = CloneRow(items_.front()->Owner(), *content, i).Get<AchievementView>();
      if (row == nullptr) return;
      // The clone is wired before its first UpdateState, because that call takes the font from the
      // localization passed in here.
      SubscribeOn(*row, variant);
      items_.push_back(row);
    }
    items_[i]->UpdateState(holders[i]);
  }
  for (size_t i = holders.size(); i < items_.size(); ++i) items_[i]->UpdateState(std::nullopt);
}

std::string AchievementsViewController::GetIcon(CurrencyType type) {
  std::string id;
  // The two event currencies take their icon from their own fields, so a table entry for either is
  // not consulted. For the others the first matching entry wins.
  if (type == CurrencyType::FestivalCurrency) {
    id = festivalCurrencyIcon_;
  } else if (type == CurrencyType::RecurringCurrency) {
    id = recurringCurrencyIcon_;
  } else {
    for (const SpriteByCurrencyType& entry : spritesByCurrencyTypes_)
      if (entry.CurrencyType == type) {
        id = entry.Sprite;
        break;
      }
  }
  if (id.empty()) return {};
  std::string sprite;
  // With an atlas, an id it does not know gives an empty sprite; without an atlas the id itself is
  // returned as the sprite name.
  if (icons_ && icons_->TryGetSpriteById(id, sprite)) return sprite;
  return icons_ ? std::string() : id;
}

AchievementViewHolder AchievementsViewController::ConvertToView(
    const CL::Achievements::AchievementHolder& holder, const std::string& key, int64_t current) {
  AchievementViewHolder view;
  // Assigns just the base part, copying the rules' fields and leaving the view's own fields to the
  // lines below.
  static_cast<CL::Achievements::AchievementHolder&>(view) = holder;
  // The goal is passed as the argument of the translation; without localization the raw key is
  // shown.
  view.Description =
      services_.localization ? services_.localization->GetTranslation(key, holder.RequiredAmount) : key;
  view.RewardIcon = GetIcon(holder.RewardType);
  view.CurrentAmount = current;
  view.IsRewardAvailable = current >= holder.RequiredAmount;
  return view;
}

AchievementViewHolder AchievementsViewController::ConvertAchievementHolderToAchievement(
    const CL::Achievements::AchievementHolder& holder) {
  const int64_t current = services_.statistics ? services_.statistics->GetCount(holder.Achievement) : 0;
  const std::string key =
      services_.achievements ? services_.achievements->GetLocalizationKey(holder.Achievement) : "";
  AchievementViewHolder view = ConvertToView(holder, key, current);
  // A paid tier counts as completed only when no further tier follows it. Without the achievements
  // manager this stays false.
  view.IsCompleted = holder.IsRewardTaken && services_.achievements &&
                     !services_.achievements->HasNextAchievement(holder.Achievement, holder.RequiredAmount);
  return view;
}

AchievementViewHolder AchievementsViewController::ConvertEventHolder(
    const CL::Achievements::AchievementHolder& holder, Variant variant) {
  // A holder without parameters is looked up with an empty list.
  const std::vector<std::string> parameters = holder.Parameter.value_or(std::vector<std::string>{});
  int64_t current = 0;
  std::string key;
  if (variant == Variant::Festival && services_.festival) {
    current = services_.festival->GetCurrentStatisticAmount(holder.Achievement, parameters);
    key = services_.festival->GetQuestLocalization(holder.Achievement, parameters);
  } else if (variant == Variant::RecurringEvent && services_.recurringEvents) {
    current = services_.recurringEvents->GetCurrentStatisticAmount(holder.Achievement, parameters);
    key = services_.recurringEvents->GetChallengeLocalizationKey(holder.Achievement, parameters);
  }
  // The count is capped at the goal, so 12 of 10 is shown as "10/10". Availability is unaffected,
  // since the capped 10 still reaches 10. Permanent achievements are not capped.
  AchievementViewHolder view = ConvertToView(holder, key, std::min(current, holder.RequiredAmount));
  // No next tier is asked for here, unlike the permanent case: taken means completed.
  view.IsCompleted = holder.IsRewardTaken;
  return view;
}

std::vector<AchievementViewHolder> AchievementsViewController::SortEventAchievements(
    std::vector<AchievementViewHolder> holders) {
  // Taken is tested first because a taken challenge usually still meets its goal and would
  // otherwise rank as available.
  const auto group = [](const AchievementViewHolder& h) {
    if (h.IsRewardTaken) return 2;
    return h.IsRewardAvailable ? 0 : 1;
  };
  // The sort must be stable to keep source order within a group: taken A, running B, available C,
  // running D become C, B, D, A.
  std::stable_sort(holders.begin(), holders.end(),
                   [&group](const AchievementViewHolder& a, const AchievementViewHolder& b) {
                     return group(a) < group(b);
                   });
  return holders;
}

void AchievementsViewController::SetupQuests() {
  EnsureServices();
  std::vector<AchievementViewHolder> holders;
  // A missing manager leaves the list empty, and Fill then hides all rows. Null entries are
  // skipped, and the order of the manager is kept.
  if (services_.achievements)
    for (const auto& holder : services_.achievements->GetAchievementsProgress())
      if (holder) holders.push_back(ConvertAchievementHolderToAchievement(*holder));
  Fill(holders, Variant::Permanent);
}

void AchievementsViewController::SetupFestivalQuests() {
  EnsureServices();
  std::vector<AchievementViewHolder> holders;
  if (services_.festival)
    for (const auto& holder : services_.festival->GetAchievementsProgress())
      if (holder) holders.push_back(ConvertEventHolder(*holder, Variant::Festival));
  // Sorted anew on each fill, so a challenge changes its row when its state changes.
  Fill(SortEventAchievements(std::move(holders)), Variant::Festival);
}

void AchievementsViewController::SetupRecurringEventsQuests() {
  EnsureServices();
  std::vector<AchievementViewHolder> holders;
  if (services_.recurringEvents)
    for (const auto& holder : services_.recurringEvents->GetAchievementsProgress())
      if (holder) holders.push_back(ConvertEventHolder(*holder, Variant::RecurringEvent));
  Fill(SortEventAchievements(std::move(holders)), Variant::RecurringEvent);
}

// Pays without checking anything: callers must have confirmed the goal and that the reward is not
// yet taken. The flags are set on the caller's copy, not in the rules, so the caller also has to
// call CompleteAchievement.
void AchievementsViewController::GetReward(AchievementViewHolder& holder) {
  if (services_.currency) {
    const CL::Currency::CurrencyChanged source{
        std::string(CL::Achievements::AchievementManager::kRewardSource)};
    services_.currency->AddCurrencyAmount(holder.RewardType, holder.RewardAmount, &source);
  }
  holder.IsRewardTaken = true;
  holder.IsCompleted = true;
}

void AchievementsViewController::GetAchievement(AchievementView& view) {
  if (!view.Holder() || !services_.achievements || !services_.statistics) return;
  // Works on a copy, since GetReward changes it and UpdateState replaces the one in the view.
  AchievementViewHolder holder = *view.Holder();
  const CL::PlayerStatistics::GameStatistics kind = holder.Achievement;
  // The count is read again from the statistics instead of relying on the amount stored when the
  // row was filled.
  if (services_.statistics->GetCount(kind) < holder.RequiredAmount) return;
  // A tier already paid, or one the rules have moved past, is never paid again, whatever the row offers.
  try {
    const CL::Achievements::AchievementHolder& current = services_.achievements->GetCurrentAchievement(kind);
    // Comparing the goals catches a row left behind: if it still offers the tier of 10 while the
    // rules stand at 50, nothing is paid.
    if (current.IsRewardTaken || current.RequiredAmount != holder.RequiredAmount) return;
  } catch (const CL::Achievements::AchievementNotFound&) {
    return;
  }
  GetReward(holder);
  services_.achievements->CompleteAchievement(kind);
  // Pushed before the holder is swapped for the next tier, so the event carries the description
  // and goal of the tier just paid.
  if (services_.eventManager)
    services_.eventManager->PushEvent(AchieveCompletedEvent{holder.Description, holder.RequiredAmount});
  CL::Achievements::AchievementHolder* next = nullptr;
  // When a next tier exists the same row goes on with it; otherwise it keeps the paid holder,
  // which GetReward has marked as completed.
  if (services_.achievements->UpdateAchievement(kind, next) && next != nullptr)
    holder = ConvertAchievementHolderToAchievement(*next);
  services_.achievements->OnCompleteAchievement(kind);
  view.UpdateState(holder);
}

void AchievementsViewController::GetEventAchievement(AchievementView& view, Variant variant) {
  // Event challenges are found by id, so a holder without one cannot be claimed.
  if (!view.Holder() || !view.Holder()->Id) return;
  AchievementViewHolder holder = *view.Holder();
  const std::vector<std::string> parameters = holder.Parameter.value_or(std::vector<std::string>{});
  // Refers into the local copy, so it stays valid when the rows are refilled below.
  const std::string& id = *holder.Id;
  try {
    if (variant == Variant::Festival) {
      if (!services_.festival) return;
      if (services_.festival->GetCurrentStatisticAmount(holder.Achievement, parameters) <
          holder.RequiredAmount)
        return;
      // Looked up before paying: if the id is not found, the exception ends the claim with no
      // payment, event or redraw.
      if (services_.festival->GetCurrentAchievement(id).IsRewardTaken) return;
      GetReward(holder);
      services_.festival->CompleteAchievement(id);
    } else {
      // The same sequence against the other manager: goal, taken flag, payment, completion. Keep
      // both branches in step when changing one.
      if (!services_.recurringEvents) return;
      if (services_.recurringEvents->GetCurrentStatisticAmount(holder.Achievement, parameters) <
          holder.RequiredAmount)
        return;
      if (services_.recurringEvents->GetCurrentAchievement(id).IsRewardTaken) return;
      GetReward(holder);
      services_.recurringEvents->CompleteAchievement(id);
    }
  } catch (const CL::Achievements::AchievementNotFound&) {
    return;
  }
  // Two events go out: a general one with the text and goal, then one of the variant's own with
  // the id.
  if (services_.eventManager) {
    services_.eventManager->PushEvent(AchieveCompletedEvent{holder.Description, holder.RequiredAmount});
    if (variant == Variant::Festival)
      services_.eventManager->PushEvent(CL::Festivals::GetFestivalAchievementEvent{id});
    else
      services_.eventManager->PushEvent(CL::RecurringInGameEvents::GetRecurringEventAchievementEvent{id});
  }
  // The row shows the claim first, then the whole list is filled again, because a taken challenge
  // moves to the last group. Afterwards this row may show a different challenge.
  view.UpdateState(holder);
  if (variant == Variant::Festival)
    SetupFestivalQuests();
  else
    SetupRecurringEventsQuests();
}

void AchievementsViewController::GetFestivalAchievement(AchievementView& view) {
  GetEventAchievement(view, Variant::Festival);
}

void AchievementsViewController::GetRecurringEventAchievement(AchievementView& view) {
  GetEventAchievement(view, Variant::RecurringEvent);
}

void AchievementsViewController::ResetScroll() {
  // The qualifier is needed: inside the class the plain name finds this member, which takes no
  // arguments, and hides the free function.
  Windows::ResetScroll(Owner(), scroll_);
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
