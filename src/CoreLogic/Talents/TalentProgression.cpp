/*
 * Keeps the learned level of each talent kind in a shared state object and the overall level in
 * level_. The constructor builds the kinds and the price table, then sums the saved levels once;
 * after that only UpgradeTalent moves level_, so the two stay in step only while levels change
 * through it. An upgrade runs from GetAvailableTalent to GetRandomTalent to UpgradeTalent. The
 * parameter getters read the state on each call, so a raised level shows at once.
 */
#include "CoreLogic/Talents/TalentProgression.h"

#include <stdexcept>

#include <fmt/format.h>

#include "CoreLogic/Characters/CharactersEvents.h"
#include "CoreLogic/Common/Data/ParameteredData.h"

namespace TW::RH::CoreLogic::Talents {

TalentProgression::TalentProgression(std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                                     const std::vector<TalentCommonData>& talents,
                                     const std::vector<TalentProgressionData>& prices,
                                     std::shared_ptr<TalentProgressionState> state,
                                     std::shared_ptr<TW::RH::Common::SystemRandom> random)
    : eventManager_(std::move(eventManager)), state_(std::move(state)), random_(std::move(random)) {
  if (!state_) throw std::invalid_argument("state can't be null.");
  for (const auto& row : talents) {
    // A kind's object is made at its first row and later rows add to it. When CreateTalent gives
    // nothing, the row is skipped, so the lookup before AddData finds an object.
    if (!talents_.contains(row.Type)) {
      auto talent = CreateTalent(row.Type);
      if (!talent) continue;
      talents_[row.Type] = std::move(talent);
    }
    talents_.find(row.Type)->second->AddData(row);
  }
  for (const auto& row : prices) {
    const auto level = Common::Data::ParseInvariantInt(row.ID());
    if (!level) throw std::invalid_argument(fmt::format("Talent price id \"{}\" is not a level", row.ID()));
    // emplace keeps the first row and reports false for a taken level, which turns a duplicate
    // into an error instead of a silent choice.
    if (!prices_.emplace(*level, row).second)
      throw std::invalid_argument(fmt::format("Two talent prices for level {}", *level));
  }
  for (const auto& [type, talent] : talents_) {
    if (!state_->Talents.contains(type)) state_->Talents[type] = 0;
  }
  // The sum covers every saved entry, also one whose kind has no rows. Saved levels 3, 2 and 0
  // give an overall level of 5.
  for (const auto& [type, level] : state_->Talents) level_ += level;
}

float TalentProgression::GetTalentParam(TalentType type, int32_t statId) const {
  const auto talent = talents_.find(type);
  const auto level = state_->Talents.find(type);
  if (talent == talents_.end() || level == state_->Talents.end()) return 0.0f;
  return talent->second->GetParam(level->second, statId);
}

Currency::CurrencyType TalentProgression::GetCurrencyType(int32_t level) const {
  const auto it = prices_.find(level);
  return it == prices_.end() ? Currency::CurrencyType::Soft : it->second.CurrencyType;
}

int32_t TalentProgression::GetCurrencyCost(int32_t level) const {
  const auto it = prices_.find(level);
  return it == prices_.end() ? 0 : it->second.CurrencyCost;
}

int32_t TalentProgression::GetTalentLevel(TalentType type) const {
  const auto it = state_->Talents.find(type);
  return it == state_->Talents.end() ? 0 : it->second;
}

const TalentBase* TalentProgression::GetTalentData(TalentType type) const {
  const auto it = talents_.find(type);
  return it == talents_.end() ? nullptr : it->second.get();
}

// At talentLevel 5, with next rows that require 3, 5 and 4, the first kind is collected, then the
// second returns alone and the third is not looked at.
std::vector<TalentType> TalentProgression::GetAvailableTalent(int32_t talentLevel) const {
  std::vector<TalentType> available;
  for (const auto& [type, talent] : talents_) {
    const int32_t current = GetTalentLevel(type);
    const int32_t max = talent->MaxLevel();
    if (current == max) continue;
    const auto* next = talent->GetData(current + 1);
    if (next == nullptr || !next->Enable) continue;
    if (next->RequiredLevel > talentLevel) continue;
    // This return drops the kinds already collected, so the order of talents_ decides only between
    // kinds that open at this same level.
    if (next->RequiredLevel == talentLevel) return {type};
    if (max >= 1 && current < max) available.push_back(type);
  }
  return available;
}

TalentType TalentProgression::GetRandomTalent(const std::vector<TalentType>& list) const {
  // No index fits an empty list, so at() would throw std::out_of_range.
  return list.at(static_cast<size_t>(random_->Next(0, static_cast<int32_t>(list.size()))));
}

void TalentProgression::UpgradeTalent(TalentType type) {
  ++level_;
  const auto it = state_->Talents.find(type);
  // The constructor gave every built kind an entry, so this branch serves a kind that had no
  // object then; without talent data it starts at 1.
  if (it == state_->Talents.end()) {
    const auto* talent = GetTalentData(type);
    state_->Talents[type] = talent ? talent->MinLevel() : 1;
  } else {
    ++it->second;
  }
  // Pushed after both levels have changed, so a listener that reads the talents gets the new
  // values.
  eventManager_->PushEvent<Characters::ReloadCharacterEvent>();
}

}  // namespace TW::RH::CoreLogic::Talents
