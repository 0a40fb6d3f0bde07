// The abilities of the battle as the definitions describe them: an ability row ("commonAbilities"), its
// effect rows ("effects", matched by "ability_id"), and the ability built from the two.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Common/Json/Fields.h"
#include "CoreLogic/BattleLogic/Abilities/EffectKind.h"
#include "CoreLogic/Common/Data/Entity.h"
#include "CoreLogic/Common/Data/ParameteredData.h"
#include "CoreLogic/IBuildable.h"

namespace TW::RH::CoreLogic::BattleLogic::Abilities {

struct AbilityCommonData : Common::Data::Entity {
  // The chapter whose start makes the ability available.
  std::string OpenChapterId;
  // Above 0: the session stops offering the ability once the hero holds it that many times.
  int32_t StackCount = 0;
  AbilityTarget Target = AbilityTarget::Player;
  // Never offered among a chapter's abilities.
  bool IsHidden = false;
  // Localisation key of the display name; the description is under the same key plus "_info".
  std::string Name;
  // A restored session records the ability without handing its effects to the target.
  bool CustomRestore = false;

  // Keys: CoreLogic/BattleLogic/BattleLogicFields.cpp
  static const Json::Fields<AbilityCommonData>& JsonFields();
};

struct AbilityEffectData : Common::Data::ParameteredData, IBuildableInstanceData<EffectKind> {
  [[nodiscard]] std::string_view TypeName() const override { return "AbilityEffectData"; }
  [[nodiscard]] EffectKind Kind() const override { return kind_; }
  // Left out when an ability is applied with its constant effects only.
  [[nodiscard]] bool IsSingleUse() const { return isSingleUse_; }

  // The id of the ability the effect belongs to.
  std::string AbilityId;
  EffectKind kind_ = EffectKind::AddDamage;
  bool isSingleUse_ = false;

  // Keys: CoreLogic/BattleLogic/BattleLogicFields.cpp
  static const Json::Fields<AbilityEffectData>& JsonFields();
};

// One ability: its row and its effect rows in document order (shared with the effects table).
class AbilityData {
 public:
  // Throws std::invalid_argument naming "commonData" when the row is missing.
  AbilityData(std::shared_ptr<const AbilityCommonData> data,
              std::vector<std::shared_ptr<const AbilityEffectData>> effects);

  [[nodiscard]] const AbilityCommonData& Data() const { return *data_; }
  [[nodiscard]] const std::vector<std::shared_ptr<const AbilityEffectData>>& Effects() const {
    return effects_;
  }

  [[nodiscard]] const std::string& ID() const { return data_->ID(); }
  [[nodiscard]] int32_t StackCount() const { return data_->StackCount; }
  [[nodiscard]] AbilityTarget Target() const { return data_->Target; }
  [[nodiscard]] bool IsHidden() const { return data_->IsHidden; }
  [[nodiscard]] const std::string& Name() const { return data_->Name; }
  [[nodiscard]] bool CustomRestore() const { return data_->CustomRestore; }
  [[nodiscard]] bool OpensOnChapter(const std::string& chapterId) const {
    return chapterId == data_->OpenChapterId;
  }

 private:
  std::shared_ptr<const AbilityCommonData> data_;
  std::vector<std::shared_ptr<const AbilityEffectData>> effects_;
};

}  // namespace TW::RH::CoreLogic::BattleLogic::Abilities
