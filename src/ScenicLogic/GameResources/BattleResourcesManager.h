// Holds the battle's asset table for the chapter's world; the battle builds its spawn factories from it.
// "battleCommonResources" names the table's content path.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"
#include "Engine/Resources.h"
#include "ScenicLogic/GameResources/CommonResources.h"
#include "ScenicLogic/Injection/InjectableSceneBehaviour.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::GameResources {

class BattleResourcesManager final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.GameResources.BattleResourcesManager";

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override {
    Injection::ScenicInjector::Invoke(provider, *this, &BattleResourcesManager::Construct);
  }
  void Construct(std::shared_ptr<Engine::Resources> resources) { resources_ = std::move(resources); }

  // None when the table could not be read.
  [[nodiscard]] const std::shared_ptr<GameResources::BattleCommonResources>& BattleCommonResources() const {
    return battleCommonResources_;
  }

  // Keys: ScenicLogic/GameResources/GameResourcesFields.cpp
  static const Json::Fields<BattleResourcesManager>& JsonFields();

 protected:
  void OnAwake() override {
    if (!resources_ || tablePath_.empty()) return;
    if (auto table = resources_->Load<GameResources::BattleCommonResources>(tablePath_))
      battleCommonResources_ = std::make_shared<GameResources::BattleCommonResources>(std::move(*table));
  }

 private:
  std::string tablePath_;
  std::shared_ptr<Engine::Resources> resources_;
  std::shared_ptr<GameResources::BattleCommonResources> battleCommonResources_;
};

}  // namespace TW::RH::ScenicLogic::GameResources
