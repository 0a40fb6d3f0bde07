// The four packed offering characters and their registry over a real battle session whose one stage (id 1)
// has a level of 20 rows, with the window manager and the recording audio back-end.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "CoreLogic/BattleLogic/NpcManagement/NpcControlSystem.h"
#include "CoreLogic/Levels/LevelDataV1.h"
#include "CoreLogic/SessionWorld.h"
#include "Engine/Physics/PhysicsSettings.h"
#include "Engine/SceneLoader.h"
#include "Engine/Template.h"
#include "EventRecorder.h"
#include "ScenicLogic/Battle/Entities/Npcs/NpcMetaController.h"
#include "ScenicLogic/Battle/UI/WindowManagement/BattleWindowManagementController.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicTestWorld.h"
#include "TestPaths.h"

namespace TW::RH::Tests::Npcs {

namespace CL = TW::RH::CoreLogic;
namespace SL = TW::RH::ScenicLogic;
using CL::BattleLogic::LuckyWheel::LuckyWheelType;
using CL::BattleLogic::NpcManagement::AngelAppearData;
using CL::BattleLogic::NpcManagement::DemonAppearData;
using CL::BattleLogic::NpcManagement::EngineerAppearData;
using CL::BattleLogic::NpcManagement::FortuneTellerAppearData;
using CL::BattleLogic::NpcManagement::NpcType;
using SL::Battle::Entities::Npcs::NpcController;
using SL::Battle::Entities::Npcs::NpcMetaController;

// The chapter holds no other stage, so the tests use kStage + 1 as a stage that is not the loaded
// one.
constexpr int32_t kStage = 1;
// The expected cells depend on this height: an offset of 3 from the top gives row 20 - 3 = 17.
// Changing it moves each expected row in the cell tests.
constexpr uint32_t kRows = 20;
constexpr const char* kUnspawnSound = "Audio/Battle/NpcUnspawn";

// Tests drive the characters through this fixture: Request adds an appearance to the battle, Npc
// and Shown read the result, and scenic.loop moves time. Each instance has its own battle state,
// so a test that must not inherit an earlier decision makes a new one.
class NpcBed {
 public:
  explicit NpcBed(CL::Chapters::StageType type = CL::Chapters::StageType::Normal) {
    CL::Chapters::StageData stage;
    stage.ID = kStage;
    stage.StageType = type;
    // The stage list is replaced before the session is built from the device and started, since
    // StartSession needs a stage to start on.
    device.chapters->stages = {{stage, std::make_shared<CL::Levels::LevelDataV1>("test_level", kRows)}};
    session = std::make_unique<Session::SessionWorld>(device);
    EXPECT_EQ(session->StartSession(), nullptr);
    TW::RH::Engine::Physics::LoadPhysicsSettings(*scenic.resources, "Settings/Physics", scenic.world.Layers(),
                                                 scenic.world.GetPhysics());
    scenic.AddLocalization();
    // The battle is registered before Install and before the window manager and the characters are
    // created, so it is already there for a component that asks for it.
    scenic.services.AddInstance(session->battle);
    scenic.Install();
    windows = &scenic.world.CreateGameObject("BattleWindows")
                   .AddComponent<SL::Battle::UI::WindowManagement::BattleWindowManagementController>();
    // Each "ref" in the fields must equal the "id" of a child below. That is how the controller's
    // four slots are tied to the instantiated character templates.
    TW::RH::Engine::Template registry{"NpcsUnderTest", nlohmann::ordered_json::parse(R"({
      "name": "Npcs",
      "components": [{"type": "TW.RH.ScenicLogic.Battle.Entities.Npcs.NpcMetaController", "id": "npcs",
        "fields": {"angel": {"ref": "angel"}, "demon": {"ref": "demon"},
                   "fortuneTeller": {"ref": "fortuneTeller"}, "engineer": {"ref": "engineer"}}}],
      "children": [{"template": "Battle/Npcs/Angel", "id": "angel"}, {"template": "Battle/Npcs/Demon", )"
                                                                                     R"("id": "demon"},
                   {"template": "Battle/Npcs/FortuneTeller", "id": "fortuneTeller"},
                   {"template": "Battle/Npcs/Engineer", "id": "engineer"}]})")};
    npcs = loader.Instantiate(registry).GetComponent<NpcMetaController>();
    // UnSubscribe runs before Init, so a subscription made during instantiation cannot remain
    // beside the one for this bus and battle.
    npcs->UnSubscribe();
    npcs->Init(scenic.bus, session->battle);
    // Hiding comes first, so a test starts with no character on the field. Loading kStage then
    // makes it the current stage, which is why a later request for kStage shows at once.
    npcs->HideAllNpc();
    npcs->OnStageLoaded(kStage);
    scenic.loop.Step(2);
  }

  [[nodiscard]] CL::BattleLogic::BattleManager& Battle() const { return *session->battle; }
  // The pointer is dereferenced unchecked, so the type must be one of the four registered above.
  [[nodiscard]] NpcController& Npc(NpcType type) const { return *npcs->Npc(type); }
  // Reads the character's own active flag, not that of its parents.
  [[nodiscard]] bool Shown(NpcType type) const { return Npc(type).GetGameObject().ActiveSelf(); }
  void Request(std::shared_ptr<const CL::BattleLogic::NpcManagement::INpcAppearData> request) const {
    Battle().NpcControl()->AddRequest(std::move(request));
  }
  // Times the clip was started on the recording back-end.
  [[nodiscard]] int Plays(const std::string& clip) {
    // The cast is to a reference, so a back-end of another type throws std::bad_cast rather than
    // giving a count of zero.
    const auto& calls = dynamic_cast<TW::RH::Engine::Audio::RecordingAudioBackend&>(scenic.Backend()).Calls();
    // Counts since the bed was made, matching the clip as a substring. A test that wants the
    // effect of one action takes the difference of two calls.
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const auto& call) {
      return call.kind == TW::RH::Engine::Audio::AudioCall::Kind::Play &&
             call.clip.find(clip) != std::string::npos;
    }));
  }

  // Members are built in this order and destroyed in reverse: the session is made from the device,
  // and the loader is given parts of scenic, so it must follow it.
  Session::Device device;
  std::unique_ptr<Session::SessionWorld> session;
  ScenicTestWorld scenic{ContentDir()};
  TW::RH::Engine::SceneLoader loader{scenic.world, *scenic.components, *scenic.resources};
  // Both pointers are borrowed from components in scenic.world and must not be used after that
  // world is gone.
  SL::Battle::UI::WindowManagement::BattleWindowManagementController* windows = nullptr;
  NpcMetaController* npcs = nullptr;
};

}  // namespace TW::RH::Tests::Npcs
