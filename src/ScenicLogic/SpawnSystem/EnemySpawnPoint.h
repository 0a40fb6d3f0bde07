// Where an enemy of the chapter's world appears, and which: a plain point always spawns one kind, a
// progressive point moves through a list of kinds, one stage after another.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/JsonFields.h"
#include "Engine/Component.h"

namespace TW::RH::ScenicLogic::SpawnSystem {

class EnemySpawnPoint : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.SpawnSystem.EnemySpawnPoint";

  // The monster id the point spawns now.
  [[nodiscard]] virtual std::string Id() const { return id_; }

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<EnemySpawnPoint>(Field("id", &EnemySpawnPoint::id_));
    return fields;
  }

 private:
  std::string id_;
};

class ProgressiveEnemySpawnPoint final : public EnemySpawnPoint {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.SpawnSystem.ProgressiveEnemySpawnPoint";

  struct EnemyStageData {
    std::string Id;
    float RespawnTimeInSec = 0.0f;

    static const auto& JsonFields() {
      using namespace TW::RH::Common::Json;
      static const auto fields = MakeFields<EnemyStageData>(
          Field("id", &EnemyStageData::Id), Field("respawnTimeInSec", &EnemyStageData::RespawnTimeInSec));
      return fields;
    }
  };

  // The id of the current stage; empty without stages.
  [[nodiscard]] std::string Id() const override {
    return currentStage_ < stages_.size() ? stages_[currentStage_].Id : std::string();
  }
  [[nodiscard]] const std::vector<EnemyStageData>& Stages() const { return stages_; }

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields =
        MakeFields<ProgressiveEnemySpawnPoint>(Field("stages", &ProgressiveEnemySpawnPoint::stages_));
    return fields;
  }

 private:
  std::vector<EnemyStageData> stages_;
  size_t currentStage_ = 0;
};

}  // namespace TW::RH::ScenicLogic::SpawnSystem
