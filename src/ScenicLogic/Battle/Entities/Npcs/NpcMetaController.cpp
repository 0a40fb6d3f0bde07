/*
 * Connects the rules' appearance requests to the scene's characters, and the characters to their
 * windows. Init must supply the event bus and the battle before requests can be shown. A request
 * for the current stage is shown when it is added, and the others are collected by OnStageLoaded;
 * both ways meet in ShowNpc, which drops offers already applied. A touched character pushes its
 * window event, and the next window closing is passed back so that the character plays its vanish
 * sound.
 */
#include "ScenicLogic/Battle/Entities/Npcs/NpcMetaController.h"

#include <stdexcept>

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/BattleManagerState.h"
#include "CoreLogic/BattleLogic/NpcManagement/NpcControlSystem.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "Engine/Audio/AudioSystem.h"
#include "ScenicLogic/Battle/Types/WindowData.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Npcs {

using CoreLogic::BattleLogic::LuckyWheel::LuckyWheelType;

// The reverse of WindowDataOf, so a new character type needs an entry in both. Windows that belong
// to no character give nullopt.
std::optional<NpcType> NpcMetaController::NpcTypeOfWindow(std::type_index windowDataType) {
  static const std::unordered_map<std::type_index, NpcType> windowsByNpcType = {
      {typeid(Types::AngelWindowData), NpcType::Angel},
      {typeid(Types::DemonWindowData), NpcType::Demon},
      {typeid(Types::FortuneTellerWindowData), NpcType::FortuneTeller},
      {typeid(Types::EngineerWindowData), NpcType::Engineer},
  };
  const auto it = windowsByNpcType.find(windowDataType);
  if (it == windowsByNpcType.end()) return std::nullopt;
  return it->second;
}

std::shared_ptr<Types::IWindowData> NpcMetaController::WindowDataOf(NpcType type) {
  switch (type) {
    case NpcType::FortuneTeller:
      return std::make_shared<Types::FortuneTellerWindowData>();
    case NpcType::Angel:
      return std::make_shared<Types::AngelWindowData>();
    case NpcType::Demon:
      return std::make_shared<Types::DemonWindowData>();
    case NpcType::Engineer:
      return std::make_shared<Types::EngineerWindowData>();
  }
  // Reached only by a value outside the four cases; there is no default label, so the compiler can
  // still warn about an enumerator left out of the switch.
  throw std::logic_error("not implemented: no window for character type " +
                         std::to_string(static_cast<int32_t>(type)));
}

void NpcMetaController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  audioSystem_ = provider.GetService<Engine::Audio::AudioSystem>();
  debugBus_ = provider.GetService<CoreLogic::Events::EventManager>();
}

void NpcMetaController::Start() {
  if (debugBus_) debugBus_->SubscribeTo<&NpcMetaController::OnDebugNpcShowRequest>(this);
}

void NpcMetaController::OnDestroy() {
  // This subscription is on the injected bus, while UnSubscribe below deals with the bus given to
  // Init, so each is ended separately.
  if (debugBus_) debugBus_->UnSubscribeFrom<&NpcMetaController::OnDebugNpcShowRequest>(this);
  UnSubscribe();
  audioSource_.reset();
}

void NpcMetaController::Init(std::shared_ptr<CoreLogic::Events::EventManager> bus,
                             std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battle) {
  event_ = std::move(bus);
  battle_ = std::move(battle);
  allNpc_.clear();
  npcByType_.clear();
  interactions_.clear();
  for (NpcController* npc :
       {static_cast<NpcController*>(angel_.Get()), static_cast<NpcController*>(demon_.Get()),
        static_cast<NpcController*>(fortuneTeller_.Get()), static_cast<NpcController*>(engineer_.Get())}) {
    // A scene may lack some characters; their types then have no entry, Npc returns null and
    // requests for them show nothing.
    if (npc == nullptr) continue;
    allNpc_.emplace_back(npc);
    npcByType_[npc->Type()] = Engine::Handle<NpcController>(npc);
    interactions_.push_back(npc->OnInteracted.Connect([this](NpcType type) { OnNpcInteracted(type); }));
  }
  // Without a battle or its request system the characters are still registered, but no requests
  // reach them.
  auto* requests = battle_ ? battle_->NpcControl() : nullptr;
  if (requests != nullptr)
    requestAdded_ = requests->OnNewRequestAdded.Connect(
        [this](const INpcAppearData& request) { OnRequestAdded(request); });
}

void NpcMetaController::UnSubscribe() {
  interactions_.clear();
  requestAdded_.Disconnect();
  if (event_) event_->UnSubscribeFrom<&NpcMetaController::OnInteractionCompleted>(this);
}

void NpcMetaController::OnStageLoaded(int32_t stageId) {
  RecheckRequests(stageId);
}

void NpcMetaController::HideAllNpc() {
  for (const auto& npc : allNpc_)
    if (NpcController* character = npc.Get()) character->HideWithoutAnimation();
}

NpcController* NpcMetaController::Npc(NpcType type) const {
  const auto it = npcByType_.find(type);
  return it != npcByType_.end() ? it->second.Get() : nullptr;
}

void NpcMetaController::OnRequestAdded(const INpcAppearData& request) {
  const auto* stage = battle_ ? battle_->CurrentStageData() : nullptr;
  // With stage 4 current, a request for stage 5 is passed over here and picked up by
  // RecheckRequests(5) when that stage loads.
  if (stage == nullptr || request.Stage != stage->StageData.ID) return;
  // The rules keep the request itself; the character holds on to it while shown.
  for (const auto& stored : battle_->NpcControl()->Requests())
    if (stored.get() == &request) return ShowNpc(stored);
}

void NpcMetaController::RecheckRequests(int32_t stageId) {
  auto* requests = battle_ ? battle_->NpcControl() : nullptr;
  if (requests == nullptr) return;
  for (const auto& request : requests->TakeAllRequestsForStage(stageId))
    if (request) ShowNpc(request);
}

void NpcMetaController::ShowNpc(const NpcController::Request& request) {
  // Checked before anything is touched, so an offer already applied neither shows its character
  // nor plays the sound.
  if (AlreadyShow(request->NpcType(), request->Stage)) return;
  NpcController* npc = Npc(request->NpcType());
  if (npc == nullptr) return;
  npc->Show(request);
  PlayAudio();
}

void NpcMetaController::PlayAudio() {
  if (audio_.empty() || !audioSystem_) return;
  // The source is made on the first sound and reused for later ones until OnDestroy releases it.
  if (!audioSource_) {
    audioSource_ = audioSystem_->CreateSource();
    audioSource_->SetGroup("Battle");
  }
  audioSource_->PlayOneShot(audio_);
}

// True means the offer of this type was applied on that very stage: an angel applied on stage 5
// blocks another request for stage 5 but not one for stage 8. Without a battle state nothing
// counts as applied, while an unknown type counts as shown and is therefore dropped.
bool NpcMetaController::AlreadyShow(NpcType type, int32_t stage) const {
  if (!battle_ || !battle_->State()) return false;
  const auto& state = *battle_->State();
  switch (type) {
    case NpcType::FortuneTeller:
      return state.LuckyWheelState.IsAplied && state.LuckyWheelState.Stage == stage;
    case NpcType::Angel:
      return state.AngelState.IsApplied && state.AngelState.Stage == stage;
    case NpcType::Demon:
      return state.DemonState.IsApplied && state.DemonState.Stage == stage;
    case NpcType::Engineer:
      return state.EngineerSystemState.IsApplied && state.EngineerSystemState.Stage == stage;
  }
  return true;
}

void NpcMetaController::OnNpcInteracted(NpcType type) {
  // Built before the bus is checked, so an unknown type throws even when there is no bus.
  auto data = WindowDataOf(type);
  if (!event_) return;
  event_->PushEvent(BattleShowWindowEvent(std::move(data), true));
  // A second character may be touched before the first window has closed; the check keeps this at
  // one subscription.
  if (!event_->IsSubscribed<&NpcMetaController::OnInteractionCompleted>(this))
    event_->SubscribeTo<&NpcMetaController::OnInteractionCompleted>(this);
}

// Stays subscribed for one closing only, and OnNpcInteracted subscribes again at the next touch.
// An event without a window type, or with a window that belongs to no character, plays no sound
// but still ends the subscription.
void NpcMetaController::OnInteractionCompleted(const BattleHiddenActiveWindowEvent& event) {
  if (event.windowDataType)
    if (const auto type = NpcTypeOfWindow(*event.windowDataType))
      if (NpcController* npc = Npc(*type)) npc->OnInteractionCompleted();
  if (event_) event_->UnSubscribeFrom<&NpcMetaController::OnInteractionCompleted>(this);
}

// Calls the character directly instead of going through ShowNpc, so the applied state is not
// consulted and the registry's sound is not played. The requests carry stage 0 and are not added
// to the rules' list.
void NpcMetaController::OnDebugNpcShowRequest(const ShowNpcEvent_Debug& event) {
  NpcController* npc = Npc(event.NpcType);
  if (npc == nullptr) return;
  NpcController::Request request;
  switch (event.NpcType) {
    case NpcType::FortuneTeller:
      request = std::make_shared<FortuneTellerAppearData>(0, LuckyWheelType::Boss);
      break;
    case NpcType::Angel:
      request = std::make_shared<AngelAppearData>(0);
      break;
    case NpcType::Demon:
      request = std::make_shared<DemonAppearData>(0);
      break;
    case NpcType::Engineer:
      request = std::make_shared<EngineerAppearData>(0);
      break;
  }
  npc->Show(request);
  npc->Show(nullptr);
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Npcs
