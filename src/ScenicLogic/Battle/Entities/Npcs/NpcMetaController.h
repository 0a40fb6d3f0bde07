// The registry of the battle's offering characters: it turns the rules' appearance requests into
// appearances and the hero's touch into the character's window. The stage loader wires it once per
// battle scene (UnSubscribe, then Init), hides every character first thing when a stage loads
// (HideAllNpc) and, once the hero is placed, shows the requests already stored for the stage
// (OnStageLoaded); requests the rules add later arrive through the rules' signal. A request for another
// stage waits for that stage, and a character whose offer was taken on this stage does not come back.
//
// Template fields: "angel", "demon", "fortuneTeller", "engineer" (the characters), "audio" (a clip played
// whenever a character appears for a request; may be empty).
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Common/Events/EventManager.h"
#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "Engine/Audio/AudioSource.h"
#include "ScenicLogic/Battle/Entities/Npcs/NpcCharacters.h"
#include "ScenicLogic/Battle/Entities/Npcs/NpcsEvents.h"
#include "ScenicLogic/Battle/Types/IWindowData.h"
#include "ScenicLogic/Battle/WindowEvents.h"

namespace TW::RH::Engine::Audio {
class AudioSystem;
}

namespace TW::RH::ScenicLogic::Battle::Entities::Npcs {

class NpcMetaController final : public Injection::InjectableSceneBehaviour {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.Entities.Npcs.NpcMetaController";

  // Keys: ScenicLogic/Battle/Entities/Npcs/NpcsFields.cpp
  static const Json::Fields<NpcMetaController>& JsonFields();

  // The character whose window has data of `windowDataType`; none for any other window.
  [[nodiscard]] static std::optional<NpcType> NpcTypeOfWindow(std::type_index windowDataType);
  // The window data of a character's window; throws std::logic_error ("not implemented") for a value
  // that is none of the four.
  [[nodiscard]] static std::shared_ptr<Types::IWindowData> WindowDataOf(NpcType type);

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Start() override;
  void OnDestroy() override;

  // `battle` may be none: no requests are followed then.
  void Init(std::shared_ptr<CoreLogic::Events::EventManager> bus,
            std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battle);
  void OnStageLoaded(int32_t stageId);
  void HideAllNpc();
  void UnSubscribe();

  // Whether the offer of `type` was already taken on `stage` (true for an unknown type).
  [[nodiscard]] bool AlreadyShow(NpcType type, int32_t stage) const;
  // The character of a type; none when it is not wired.
  [[nodiscard]] NpcController* Npc(NpcType type) const;
  [[nodiscard]] const std::vector<Engine::Handle<NpcController>>& AllNpc() const { return allNpc_; }

  void OnNpcInteracted(NpcType type);
  void OnInteractionCompleted(const BattleHiddenActiveWindowEvent& event);
  void OnDebugNpcShowRequest(const ShowNpcEvent_Debug& event);

 private:
  void OnRequestAdded(const INpcAppearData& request);
  void RecheckRequests(int32_t stageId);
  void ShowNpc(const NpcController::Request& request);
  void PlayAudio();

  Engine::Handle<AngelController> angel_;
  Engine::Handle<DemonController> demon_;
  Engine::Handle<FortuneTellerController> fortuneTeller_;
  Engine::Handle<EngineerController> engineer_;
  std::string audio_;
  std::unique_ptr<Engine::Audio::AudioSource> audioSource_;
  std::shared_ptr<Engine::Audio::AudioSystem> audioSystem_;

  std::vector<Engine::Handle<NpcController>> allNpc_;
  std::unordered_map<NpcType, Engine::Handle<NpcController>> npcByType_;
  std::vector<Connection> interactions_;
  Connection requestAdded_;
  std::shared_ptr<CoreLogic::Events::EventManager> event_;
  std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battle_;
  std::shared_ptr<CoreLogic::Events::EventManager> debugBus_;
};

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Npcs
