/*
 * Decides whether the engineer may be offered and keeps the two counters behind that decision in
 * the saved state. Battle starts raise the per-chapter session counts, an offer uses up a visit,
 * and the daily signal refills the visits. The settings are copied from the definitions in
 * OnSetup, and the checks, the refill and the counting all read that copy.
 */
#include "CoreLogic/BattleLogic/EngineerManager.h"

#include <algorithm>

#include "CoreLogic/Characteristics/ProjectileDamageCharacteristic.h"
#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Defaults/Data/CommonData.h"

namespace TW::RH::CoreLogic::BattleLogic {

bool EngineerManager::IsOfferAvailable(int32_t stageNum, std::string_view levelId, std::string_view chapterId,
                                       double randomValue) const {
  // The stage must equal the configured one exactly; reaching a later stage does not count. With a
  // chance of 0.3, a draw of 0.29 passes and 0.31 fails.
  return state_->OfferAmoutLeft >= 1 && IsStageNumberAvailable(stageNum) && IsChapterAvailable(chapterId) &&
         IsLevelAvailable(levelId) && CanBeOfferedByProbability(randomValue);
}

bool EngineerManager::IsLevelAvailable(std::string_view levelId) const {
  return std::find(data_.ExcludedLevels.begin(), data_.ExcludedLevels.end(), levelId) ==
         data_.ExcludedLevels.end();
}

bool EngineerManager::IsChapterAvailable(std::string_view chapterId) const {
  const auto excluded = data_.ExcludedChapters.find(std::string(chapterId));
  if (excluded == data_.ExcludedChapters.end()) return true;
  if (excluded->second == -1) return false;
  // With a threshold of 3, a count of 2 still refuses and 3 allows. A chapter with no count yet is
  // refused as well.
  const auto counted = state_->AttemptsByChapter.find(std::string(chapterId));
  if (counted == state_->AttemptsByChapter.end()) return false;
  return counted->second >= excluded->second;
}

void EngineerManager::OnOffered() {
  // Nothing stops the count at 0 here, so check IsOfferAvailable first; its test for at least 1
  // refuses zero and negative counts alike.
  --state_->OfferAmoutLeft;
  Save();
}

void EngineerManager::ResetState() {
  // Sets the visits rather than adding to them, so unused ones do not carry over. The chapter
  // session counts are left as they are.
  state_->OfferAmoutLeft = data_.AppearencesAmount;
  Save();
}

bool EngineerManager::IsForAds() const {
  // Without a battle pass service the answer is true, so the video is asked for.
  const auto pass = battlePass_.Value();
  return !(pass && pass->IsBattleMasterAdsDisabled());
}

float EngineerManager::GetAbilityValue(std::string_view ability) const {
  if (!data_.AbilityWeights.contains(std::string(ability))) return 0.0f;
  const auto& common = defs_->CommonData();
  if (!common) return 0.0f;
  // The first row with this ability id decides the value; null rows are skipped.
  const auto effect =
      std::find_if(common->CommonAbilitiesEffects().begin(), common->CommonAbilitiesEffects().end(),
                   [ability](const auto& row) { return row && row->AbilityId == ability; });
  if (effect == common->CommonAbilitiesEffects().end()) return 0.0f;
  const auto battle = battle_.Value();
  const auto* player = battle ? battle->Player().get() : nullptr;
  if (player == nullptr) return 0.0f;
  const auto& row = **effect;
  switch (row.Kind()) {
    case Abilities::EffectKind::AddDamage:
      // For example, a multiplier of 0.2 with a current damage of 50 gives 10.
      return player->ProjectileDamageCharacteristic()
                 ? row.GetFloatParam("multiplier") * player->ProjectileDamageCharacteristic()->CurrentDamage
                 : 0.0f;
    case Abilities::EffectKind::IncreaseMaxHp:
      return row.GetFloatParam("multiplier") * player->MaxHP();
    default:
      return 0.0f;
  }
}

void EngineerManager::OnSetup() {
  if (const auto& common = defs_->CommonData(); common && common->EngineerData()) {
    data_ = *common->EngineerData();
  } else {
    // data_ then keeps its defaults, so a new state or a daily refill gives 0 visits.
    Debug::LogError("EngineerManager: the definitions have no engineer settings");
  }
  if (const auto day = dayRestored_.Value())
    dayConnection_ = day->DayRestoredSignal().Connect([this] { ResetState(); });
  EventManager->SubscribeTo<&EngineerManager::OnBattleStarted>(this);
}

void EngineerManager::CreateNewState() {
  state_ = std::make_shared<EngineerState>();
  // Needs data_ filled beforehand; with the default settings the new state would start with no
  // visits.
  state_->OfferAmoutLeft = data_.AppearencesAmount;
}

void EngineerManager::OnBattleStarted(const Events::BattleStartedEvent& e) {
  const auto excluded = data_.ExcludedChapters.find(e.ChapterId);
  if (excluded == data_.ExcludedChapters.end() || excluded->second == -1) return;
  // A chapter's first session creates its entry at 0. With a threshold of 3, the first three
  // sessions are counted and saved; from the fourth on, the method returns without a save.
  auto& count = state_->AttemptsByChapter[e.ChapterId];
  if (count >= excluded->second) return;
  ++count;
  Save();
}

}  // namespace TW::RH::CoreLogic::BattleLogic

namespace TW::RH::CoreLogic::Container {

void RegisterEngineerManager(ServiceCollection& services) {
  services.AddSingleton<BattleLogic::EngineerManager>();
}

}  // namespace TW::RH::CoreLogic::Container
