/*
 * Composes a wheel, picks its winner, and pays the prize later in a separate step.
 * GenerateWorkResult takes raw items from the provider of the requested wheel kind, turns them
 * into concrete prizes with SpecifyReward, puts in the tutorial's fixed abilities and draws the
 * winner. It then writes the wheel to the shared state record, from which RestoreSaved rebuilds it
 * while it is pending. ApplyResult accepts only the very object produced last, so a wheel must be
 * generated, or restored, before it can pay.
 */
#include "CoreLogic/BattleLogic/LuckyWheel/LuckyWheelSystem.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "CoreLogic/Common/RandomSelectUtils.h"
#include "CoreLogic/Debug.h"

namespace TW::RH::CoreLogic::BattleLogic::LuckyWheel {

namespace {

// The wheel of the session always stands at the first stage.
constexpr int32_t kCurrentStage = 0;

bool StandsAt(const RewardItemBase& item, int32_t stage) {
  // When the stage asked for is 0, both tests are the same and only items with Stage 0 pass.
  return item.Stage == 0 || item.Stage == stage;
}

}  // namespace

int32_t LuckyWheelWorkResult::WinItemIndex() const {
  const auto it = std::find(Items.begin(), Items.end(), WinItem);
  // The winner is checked for null first, because a search for null could match a null entry. Two
  // segments with equal prizes stay distinct, as pointers are compared and not contents.
  return WinItem && it != Items.end() ? static_cast<int32_t>(it - Items.begin()) : -1;
}

std::shared_ptr<const WeightedAbilityRewardItem> LuckyWheelRandomAbilityProvider::GetItem(
    TW::RH::Common::SystemRandom& random, int32_t stage) const {
  // The draw runs over the whole list and an item of another stage is thrown back, so the number
  // of tries is capped at the list's size.
  for (size_t attempt = 0; attempt < items_.size(); ++attempt) {
    const auto drawn = Common::RandomSelectUtils::SelectByWeight(items_, random);
    if (drawn && StandsAt(**drawn, stage)) return *drawn;
  }
  // When the draws found nothing suitable, the first fitting item in list order is taken whatever
  // its weight. This way a list with any item for the stage still gives its segment.
  const auto first = std::find_if(items_.begin(), items_.end(),
                                  [stage](const auto& item) { return StandsAt(*item, stage); });
  return first == items_.end() ? nullptr : *first;
}

bool LuckyWheelRandomAbilityProvider::Remove(const std::string& abilityId) {
  const auto it = std::find_if(items_.begin(), items_.end(),
                               [&abilityId](const auto& item) { return item->GetAbilityId() == abilityId; });
  if (it == items_.end()) return false;
  items_.erase(it);
  return true;
}

LuckyWheelProvider::LuckyWheelProvider(const std::vector<std::shared_ptr<const LuckyWheelItemData>>& items) {
  std::map<int32_t, std::vector<std::shared_ptr<const WeightedAbilityRewardItem>>> lists;
  for (const auto& item : items) {
    switch (item->RewardType()) {
      case RewardType::SoftCurrency:
      case RewardType::HardCurrency:
        base_.push_back(item);
        break;
      case RewardType::Ability:
        // The wrapper shares the definition, from which it reads its weight for the draw.
        lists[item->ListId].push_back(std::make_shared<WeightedAbilityRewardItem>(item));
        break;
      default:
        throw std::out_of_range(
            fmt::format("Unknown wheel reward type {0}", static_cast<int32_t>(item->RewardType())));
    }
  }
  // Lists 0, 1, ... up to the number of lists: a gap in the ids leaves the later lists out.
  for (int32_t id = 0; id < static_cast<int32_t>(lists.size()); ++id) {
    // With ids 0, 1 and 3 there are three lists, so ids 0 to 2 are visited: 2 becomes an empty
    // list and 3 is not reached.
    const auto it = lists.find(id);
    abilities_.emplace_back(
        it == lists.end() ? std::vector<std::shared_ptr<const WeightedAbilityRewardItem>>{} : it->second);
  }
}

std::vector<std::shared_ptr<const RewardItemBase>> LuckyWheelProvider::GetElements(
    TW::RH::Common::SystemRandom& random, int32_t stage) const {
  std::vector<std::shared_ptr<const RewardItemBase>> elements;
  // Each list draws from the same generator in turn, so the order of the lists affects which
  // abilities a given seed yields.
  for (const auto& list : abilities_) {
    // A list emptied by the stack limit gives no segment.
    if (auto item = list.GetItem(random, stage)) elements.push_back(std::move(item));
  }
  for (const auto& item : base_) {
    if (StandsAt(*item, stage)) elements.push_back(item);
  }
  return elements;
}

LuckyWheelSystem::LuckyWheelSystem(std::shared_ptr<LuckyWheelSystemState> state, const ItemsByType& items,
                                   Abilities::RewardApplier& rewardApplier, CrystalsBattle crystalsBattle,
                                   const Tutorial::ITutorialManager* tutorial)
    : state_(std::move(state)),
      rewardApplier_(rewardApplier),
      crystalsBattle_(std::move(crystalsBattle)),
      tutorial_(tutorial) {
  // The providers hold their own shared pointers to the definitions, so `items` need not outlive
  // this call. The reward applier and the tutorial are kept by reference and pointer and must
  // outlive the system.
  for (const auto& [type, list] : items) providers_.emplace(type, LuckyWheelProvider(list));
}

std::shared_ptr<const RewardItemBase> LuckyWheelSystem::SpecifyReward(const RewardItemBase& item) const {
  switch (item.RewardType()) {
    case RewardType::SoftCurrency:
    case RewardType::HardCurrency:
      // The factor is asked for at the moment the prize is made; without a callback it is 0 and so
      // is the amount.
      return std::make_shared<CurrencyRewardItem>(item, crystalsBattle_ ? crystalsBattle_() : 0.0f);
    case RewardType::Ability:
      return std::make_shared<AbilityRewardItem>(item);
  }
  throw std::out_of_range(
      fmt::format("No wheel item for the reward type {0}", static_cast<int32_t>(item.RewardType())));
}

void LuckyWheelSystem::ApplyTutorialAbilities(
    std::vector<std::shared_ptr<const RewardItemBase>>& items) const {
  std::vector<std::string> fixed;
  if (!tutorial_ || !tutorial_->TryGetAbilities(AbilityHolder::FortuneTeller, fixed)) return;
  // Fixed abilities fill the ability segments from the front and leave currency alone. Two fixed
  // ids on a wheel with three abilities replace the first two, and the third keeps what was drawn.
  // Ids beyond the number of ability segments go unused.
  size_t next = 0;
  for (auto& item : items) {
    if (next >= fixed.size()) break;
    if (item->RewardType() != RewardType::Ability) continue;
    RewardItemBase::Parameters parameters;
    parameters.insert_or_assign(std::string(RewardItemBase::kAbilityIdParam), fixed[next++]);
    item = std::make_shared<AbilityRewardItem>(RewardItemBase(RewardType::Ability, std::move(parameters), 0));
  }
}

// Requires LastGeneratedAbilities to hold a value; GenerateWorkResult checks this before calling.
std::shared_ptr<const LuckyWheelWorkResult> LuckyWheelSystem::RestoreSaved() {
  std::vector<std::shared_ptr<const RewardItemBase>> bases;
  for (const auto& saved : *state_->LastGeneratedAbilities) {
    for (const auto& [name, packed] : saved) {
      const auto type = TW::RH::Common::EnumFromString<RewardType>(name);
      if (!type)
        throw std::invalid_argument(fmt::format("The saved wheel holds an unknown prize kind {0}", name));
      // The record keeps only the prize kind and its parameters, so the stage is set to 0.
      bases.push_back(
          std::make_shared<RewardItemBase>(*type, LuckyWheelSystemState::UnpackParameters(packed), 0));
    }
  }
  ApplyTutorialAbilities(bases);
  auto result = std::make_shared<LuckyWheelWorkResult>();
  // One prize is made per saved item in the same order, which keeps WinIndex meaningful. Currency
  // amounts are worked out again with the current factor, since the record does not hold them.
  for (const auto& base : bases) result->Items.push_back(SpecifyReward(*base));
  const int32_t win = state_->WinIndex;
  // An index of -1, saved for a wheel without a winner, also ends in the error branch and leaves
  // WinItem empty.
  if (win >= 0 && win < static_cast<int32_t>(result->Items.size())) {
    result->WinItem = result->Items[static_cast<size_t>(win)];
  } else {
    Debug::LogError(fmt::format("The saved wheel's winner {0} is not on its {1} items: it has no prize", win,
                                result->Items.size()));
  }
  return result;
}

std::shared_ptr<const LuckyWheelWorkResult> LuckyWheelSystem::GenerateWorkResult(
    LuckyWheelType type, TW::RH::Common::SystemRandom& random) {
  std::shared_ptr<const LuckyWheelWorkResult> result;
  // Even an empty saved list counts as a pending wheel; only a record without a value leads to a
  // new draw.
  if (state_->LastGeneratedAbilities) {
    result = RestoreSaved();
  } else {
    auto made = std::make_shared<LuckyWheelWorkResult>();
    const auto provider = providers_.find(type);
    if (provider != providers_.end()) {
      for (const auto& element : provider->second.GetElements(random, kCurrentStage))
        made->Items.push_back(SpecifyReward(*element));
    }
    // Must come before the winner is drawn: replacing a segment afterwards would leave WinItem
    // pointing at a prize no longer on the wheel, and its index would be -1.
    ApplyTutorialAbilities(made->Items);
    if (type == LuckyWheelType::Special) {
      // Shuffles by giving each item a random key and sorting on it: keys 40, 7 and 19 for A, B
      // and C give B, C, A. Equal keys keep their earlier order. Other wheel kinds keep abilities
      // first, then currency.
      std::vector<std::pair<int32_t, std::shared_ptr<const RewardItemBase>>> keyed;
      for (auto& item : made->Items) keyed.emplace_back(random.Next(), std::move(item));
      std::stable_sort(keyed.begin(), keyed.end(),
                       [](const auto& a, const auto& b) { return a.first < b.first; });
      for (size_t i = 0; i < keyed.size(); ++i) made->Items[i] = std::move(keyed[i].second);
    }
    // Each segment has the same chance here; the weights only decided which ability stands in a
    // segment. An empty wheel has no position to draw, so it keeps no winner.
    if (!made->Items.empty())
      made->WinItem = made->Items[static_cast<size_t>(random.Next(static_cast<int32_t>(made->Items.size())))];
    result = std::move(made);
  }
  std::vector<LuckyWheelSystemState::SavedItem> saved;
  for (const auto& item : result->Items) {
    // Each entry holds a single pair, the name of the prize kind and its packed parameters, the
    // form RestoreSaved unpacks.
    LuckyWheelSystemState::SavedItem entry;
    entry.insert_or_assign(std::string(TW::RH::Common::EnumToString(item->RewardType())),
                           LuckyWheelSystemState::PackParameters(item->Params));
    saved.push_back(std::move(entry));
  }
  state_->LastGeneratedAbilities = std::move(saved);
  state_->WinIndex = result->WinItemIndex();
  state_->Stage = kCurrentStage;
  // Replaces the wheel ApplyResult will accept: a result handed out by an earlier call no longer
  // pays, even if it shows the same prizes.
  lastResult_ = result;
  return result;
}

void LuckyWheelSystem::ApplyResult(const LuckyWheelWorkResult& result) {
  // Compares addresses, so a copy of the last result with the same contents is ignored too.
  if (!lastResult_ || &result != lastResult_.get()) return;
  // Once applied the wheel is spent: a second call must not pay the prize again.
  const auto spent = std::move(lastResult_);
  // `spent` still owns the wheel here, so `result` stays valid even when the caller holds no
  // pointer of its own.
  if (result.WinItem) ApplyReward(*result.WinItem);
  state_->IsAplied = true;
  state_->LastGeneratedAbilities.reset();
}

void LuckyWheelSystem::ApplyReward(const RewardItemBase& item) {
  // Relies on the concrete classes made by SpecifyReward: a plain RewardItemBase matches neither
  // cast and pays nothing.
  if (const auto* currency = dynamic_cast<const CurrencyRewardItem*>(&item)) {
    switch (currency->RewardType()) {
      case RewardType::HardCurrency:
        rewardApplier_.AddHardCurrency(currency->GetAmount());
        return;
      case RewardType::SoftCurrency:
        // The fortune teller's view credits it with the experience.
        return;
      default:
        throw std::out_of_range("A currency prize of a type that is no currency");
    }
  }
  if (const auto* ability = dynamic_cast<const AbilityRewardItem*>(&item))
    rewardApplier_.ApplyAbility(ability->GetAbilityId());
}

void LuckyWheelSystem::Clear() {
  // WinIndex may stay as it is, because it is read only together with a saved list and is
  // overwritten when the next wheel is saved.
  state_->LastGeneratedAbilities.reset();
}

void LuckyWheelSystem::RemoveAbility(const std::string& abilityId) {
  // Covers every list of every wheel kind, as the same ability may stand in several. Only later
  // draws are affected; a wheel already composed or saved keeps its segment.
  for (auto& [type, provider] : providers_) {
    for (auto& list : provider.AbilityProviders()) list.Remove(abilityId);
  }
}

}  // namespace TW::RH::CoreLogic::BattleLogic::LuckyWheel
