// The quest-target look of one enemy: while a running kill or defence quest asks for the enemy's id, a
// ground ring under it and, where the enemy has one, its heroic look. The look follows the quests'
// target set as it changes and goes when the enemy dies, whatever the quests still ask.
//
// A scene component on the enemy. Fields: "_enemy" (its EnemyController), "asset" (its AssetItem, whose
// id is compared with the targets), "heroicViewController", "groundSelectorSceneNode" (the ring object),
// "_useGroundTarget" and "_useHeroicView".
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "Engine/Component.h"
#include "Engine/GameObject.h"
#include "Engine/ObjectReference.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyFxController.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"
#include "ScenicLogic/LevelBuilder/AssetItem.h"

namespace TW::RH::CoreLogic::LocalQuests::State {
class LocalQuestsManager;
}

namespace TW::RH::ScenicLogic::LocalQuests::LocalQuestTarget {

class LocalQuestTarget final : public Engine::Component, public Injection::IInjectableComponent {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.LocalQuests.LocalQuestTarget.LocalQuestTarget";

  // Keys: ScenicLogic/LocalQuests/LocalQuestsFields.cpp
  static const Json::Fields<LocalQuestTarget>& JsonFields();

  void OnEnable() override;
  void OnDisable() override;
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

  // The look for a new target set: on while the enemy lives and the set holds its id.
  void UpdateTarget(const std::set<std::string>& targets);
  void HideTargetSelector();

 private:
  void Apply(bool targeted);
  [[nodiscard]] const std::string& EnemyId() const;

  Engine::Handle<Battle::Entities::Enemies::EnemyController> enemy_;
  Engine::Handle<LevelBuilder::AssetItem> asset_;
  Engine::Handle<Battle::Entities::Enemies::EnemyHeroicViewController> heroicView_;
  Engine::Handle<Engine::GameObject> groundSelector_;
  bool useGroundTarget_ = true;
  bool useHeroicView_ = false;

  std::shared_ptr<CoreLogic::LocalQuests::State::LocalQuestsManager> manager_;
  Connection targetsChanged_;
  Connection died_;
};

}  // namespace TW::RH::ScenicLogic::LocalQuests::LocalQuestTarget
