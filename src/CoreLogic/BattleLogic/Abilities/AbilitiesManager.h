// The abilities of the definitions by id, the abilities each chapter makes available, and the applied
// or offered `Ability` built over a definition.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "CoreLogic/BattleLogic/Abilities/AbilityData.h"
#include "CoreLogic/BattleLogic/Abilities/Effect.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/ISetup.h"
#include "CoreLogic/Manager.h"

namespace TW::RH::CoreLogic::BattleLogic::Abilities {

// One applied or offered ability.
class Ability {
 public:
  explicit Ability(const AbilityData& data) : data_(&data) {}
  [[nodiscard]] const AbilityData& Data() const { return *data_; }
  // New effect objects, one per effect row in row order, on every call.
  [[nodiscard]] std::vector<std::shared_ptr<Effect>> GenerateEffects() const;

 private:
  const AbilityData* data_;
};

class AbilitiesManager : public Manager, public ISetup {
 public:
  // Every chapter id in chapter order.
  using ChapterIdsSource = std::function<const std::vector<std::string>&()>;

  AbilitiesManager(std::shared_ptr<const Defaults::Data::CommonData> commonData,
                   ChapterIdsSource allChapterIds, std::shared_ptr<StateLoading::IStateProvider> state,
                   std::shared_ptr<ILog> log, std::shared_ptr<CoreLogic::Events::EventManager> eventManager);

  void Dispose() override {}
  // Builds AbilityDataById; two abilities with one id throw std::invalid_argument.
  void Setup() override;

  [[nodiscard]] const std::unordered_map<std::string, const AbilityData*>& AbilityDataById() const {
    return byId_;
  }
  // Throws std::out_of_range for an id that is not an ability.
  [[nodiscard]] Ability GetAbility(const std::string& id) const;
  [[nodiscard]] std::vector<Ability> GetAbilities(const std::vector<std::string>& ids) const;
  // The visible abilities of every chapter up to and including this one, chapter by chapter; empty for
  // an id that is not a chapter. Computed once per id.
  [[nodiscard]] const std::vector<const AbilityData*>& GetAvailableAbilities(const std::string& chapterId);
  // The visible abilities the chapter opens, in table order. Computed once per id.
  [[nodiscard]] const std::vector<const AbilityData*>& GetChapterUnlockAbilities(
      const std::string& chapterId);

 private:
  std::shared_ptr<const Defaults::Data::CommonData> commonData_;
  ChapterIdsSource allChapterIds_;
  std::unordered_map<std::string, const AbilityData*> byId_;
  std::unordered_map<std::string, std::vector<const AbilityData*>> availableByChapter_;
  std::unordered_map<std::string, std::vector<const AbilityData*>> unlockByChapter_;
};

}  // namespace TW::RH::CoreLogic::BattleLogic::Abilities
