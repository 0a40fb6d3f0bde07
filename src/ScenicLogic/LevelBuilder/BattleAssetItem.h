// An object of the battle's asset table (an effect visual, a loot item), pooled under its id.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "ScenicLogic/Common/IdentifiableSceneBehaviourPoolItem.h"

namespace TW::RH::ScenicLogic::LevelBuilder {

class BattleAssetItem : public Common::IdentifiableSceneBehaviourPoolItem {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.LevelBuilder.BattleAssetItem";
  static constexpr std::string_view kTypeName = "BattleAssetItem";

  [[nodiscard]] virtual const std::string& Id() const { return id_; }
  virtual void SetId(std::string id) { id_ = std::move(id); }
  [[nodiscard]] const std::string& PoolName() const override { return Id(); }

  void OnDestroy() override { DestroyAssetItem.Emit(*this); }

  // Counts the pool's hand-outs (each shows the item), so a holder can tell one use of the object from
  // the next.
  void SetActive(bool value) override {
    if (value) ++uses_;
    Common::IdentifiableSceneBehaviourPoolItem::SetActive(value);
  }
  [[nodiscard]] uint64_t Uses() const { return uses_; }

  // Raised when the object is destroyed, so holders can forget it.
  Signal<BattleAssetItem&> DestroyAssetItem;

  // Keys: ScenicLogic/LevelBuilder/LevelBuilderFields.cpp
  static const Json::Fields<BattleAssetItem>& JsonFields();

 private:
  std::string id_;
  uint64_t uses_ = 0;
};

}  // namespace TW::RH::ScenicLogic::LevelBuilder
