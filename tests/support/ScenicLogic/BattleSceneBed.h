// The battle scene as a played session has it: a battle session started in "chapter_1" whose first stage is
// the packed level "Chapter1_Stage1_Map1", the hero's copy made inactive as the chapter's resource root
// makes it, and the packed scene "Core" loaded on top with its root, stage loader, spawner and HUD.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/Heroes/IHeroesManager.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "CoreLogic/Items/ItemsManager.h"
#include "CoreLogic/Levels/Serialization/Data/LevelSerializationData.h"
#include "CoreLogic/Levels/Serialization/LevelSerializator.h"
#include "CoreLogic/Loot/LootSystem.h"
#include "CoreLogic/SessionWorld.h"
#include "Engine/Log.h"
#include "ScenicLogic/Battle/BattleController.h"
#include "ScenicLogic/Battle/Levels/PlayerSpawner.h"
#include "ScenicLogic/Battle/Levels/StageLoader.h"
#include "ScenicLogic/Battle/UI/BattleUIController.h"
#include "ScenicLogic/Common/Pooling/PoolServices.h"
#include "ScenicLogic/GameResources/CoreResourceManager.h"
#include "ScenicLogic/HeroBed.h"
#include "ScenicLogic/HomeExchangeZone.h"

namespace TW::RH::Tests::Hero {

// The packed level of a chapter_1 stage.
inline std::shared_ptr<CL::Levels::ILevelData> PackedLevel(const std::string& id) {
  std::ifstream file(ContentDir() / "Levels/chapter_1" / (id + ".json"));
  std::stringstream text;
  text << file.rdbuf();
  return CL::Levels::Serialization::LevelSerializator().Deserialize(
      CL::Levels::Serialization::Data::LevelSerializationData::Parse(text.str()));
}

struct SessionDevice {
  explicit SessionDevice(CL::Chapters::StageType type = CL::Chapters::StageType::Start) {
    device.equipment->stats[CL::Stats::Stat::MoveSpeed] = 2.0f;
    CL::Chapters::StageData stage;
    stage.ID = 1;
    stage.StageType = type;
    device.chapters->stages = {{stage, PackedLevel("Chapter1_Stage1_Map1")}};
  }
  Session::Device device;
};

class BattleSceneBed : SessionDevice {
 public:
  // `stageType` is the type of the session's one stage.
  explicit BattleSceneBed(bool startSession = true,
                          CL::Chapters::StageType stageType = CL::Chapters::StageType::Start)
      : SessionDevice(stageType), session(device) {
    if (startSession) {
      EXPECT_EQ(session.StartSession(), nullptr);
    }
    TW::RH::Engine::Physics::LoadPhysicsSettings(*scene.resources, "Settings/Physics", scene.world.Layers(),
                                                 scene.world.GetPhysics());
    SL::Common::Layers::Use(scene.world.Layers());
    scene.bus = session.bus;
    scene.services.AddInstance(session.bus);
    scene.services.AddInstance(session.battle);
    scene.services.AddInstance(
        session.provider->GetRequiredService<CL::Characteristics::CharacteristicsManager>());
    // What the loot on the ground reads and credits.
    scene.services.AddInstance(session.provider->GetRequiredService<CL::Items::ItemsManager>());
    scene.services.AddInstance(session.provider->GetRequiredService<CL::Inventory::InventoryManager>());
    scene.services.AddInstance(session.provider->GetRequiredService<CL::Defaults::DefsManager>());
    scene.services.AddInstance(session.loot);
    scene.services.AddInstance(axes);
    scene.services.AddInstance(loader);
    scene.services.AddInstance(config);
    scene.services.AddInstance<CL::Heroes::IHeroesManager>(
        std::static_pointer_cast<CL::Heroes::IHeroesManager>(device.heroes));
    scene.services.AddInstance(log);
    scene.services.AddInstance(std::make_shared<const SL::Common::Pooling::PoolServices>(
        SL::Common::Pooling::PoolServices{scene.scheduler.get(), &scene.loop.GetTime(), log.get(), {}}));
    scene.Install();
    scene.ui->SetScreen({450, 800});
    journal = std::make_unique<BusJournal>(*scene.bus);
  }

  // As the scene manager loads a chapter: its scene alone, the hero's inactive copy made by its resource
  // root, then the battle scene on top.
  void LoadBattle() {
    ASSERT_NE(loader->LoadScene("Core_ResourceManagement_Chapter_1"), nullptr);
    auto* resources = scene.world.FindObjectOfType<SL::GameResources::CoreResourceManager>();
    ASSERT_NE(resources, nullptr);
    resources->LoadResources();
    heroObject = resources->PlayerController();
    ASSERT_NE(heroObject, nullptr);
    view = heroObject->GetComponent<PlayerController>();
    ASSERT_NE(loader->LoadScene("Core", TW::RH::Engine::LoadSceneMode::Additive), nullptr);
    root = SL::Battle::BattleController::Instance();
    spawner = scene.world.FindObjectOfType<SL::Battle::Levels::PlayerSpawner>();
    ui = scene.world.FindObjectOfType<SL::Battle::UI::BattleUIController>();
  }
  // Frames until the root has loaded the stage; fails after a second.
  void StepUntilLoaded() {
    for (int frame = 0; frame < 60 && !root->IsStageLoaded(); ++frame) scene.loop.Step();
    ASSERT_TRUE(root->IsStageLoaded());
  }
  void HoldStick(float x, float z) {
    axes->SetRaw(TW::RH::Engine::InputAxes::kStickHorizontal, x);
    axes->SetRaw(TW::RH::Engine::InputAxes::kStickVertical, z);
  }
  [[nodiscard]] Vector3 Position() const { return heroObject->GetTransform().Position(); }
  // Switches the stage's home zone off, for a test that fights in the base and wants no healing there.
  void SwitchOffHomeZone() {
    auto* zone = scene.world.FindObjectOfType<SL::HomeExchangeZone>();
    ASSERT_NE(zone, nullptr);
    zone->GetGameObject().SetActive(false);
  }
  [[nodiscard]] Vector3 StartMarker() const {
    const auto* marker = scene.world.FindObjectOfType<SL::Battle::Levels::PlayerStartPoint>();
    return marker != nullptr ? marker->GetTransform().Position() : Vector3(NAN);
  }
  [[nodiscard]] Vector3 RespawnMarker() const {
    const auto* marker = scene.world.FindObjectOfType<SL::Battle::Levels::PlayerRespawnPoint>();
    return marker != nullptr ? marker->GetTransform().Position() : Vector3(NAN);
  }

  ScenicTestWorld scene{ContentDir()};
  Session::SessionWorld session;
  std::shared_ptr<TW::RH::Engine::InputAxes> axes = std::make_shared<TW::RH::Engine::InputAxes>();
  std::shared_ptr<TW::RH::Engine::SceneLoader> loader =
      std::make_shared<TW::RH::Engine::SceneLoader>(scene.world, *scene.components, *scene.resources);
  std::shared_ptr<CL::Configurations::MainConfig> config = std::make_shared<CL::Configurations::MainConfig>();
  std::shared_ptr<TW::RH::Engine::Log> log = std::make_shared<TW::RH::Engine::Log>();
  std::unique_ptr<BusJournal> journal;
  TW::RH::Engine::GameObject* heroObject = nullptr;
  PlayerController* view = nullptr;
  SL::Battle::BattleController* root = nullptr;
  SL::Battle::Levels::PlayerSpawner* spawner = nullptr;
  SL::Battle::UI::BattleUIController* ui = nullptr;
};

}  // namespace TW::RH::Tests::Hero
