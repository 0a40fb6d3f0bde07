/*
 * Runs the battle HUD from service lookup to teardown, and links the hero's input, the pause and
 * the cheat panel to it. InjectServices fills the pointers that OnAwake needs to build the HUD;
 * Initialize comes after both, because it hands the joystick found in that HUD to the hero's
 * input. From then on Update and PauseStateChanged reach the HUD through the same few lookups,
 * which give null once it is gone. JoystickEventListener uses one of them to show or hides the
 * stick, and a hidden stick is fed zero by Update.
 */
#include "ScenicLogic/Battle/UI/BattleUIController.h"

#include "CoreLogic/Configurations/MainConfig.h"
#include "CoreLogic/GameModes/MobsWave/MobsWavesManager.h"
#include "DebugModule/CheatPanel.h"
#include "DebugModule/CheatPanelWindow.h"
#include "Engine/GameObject.h"
#include "Engine/Resources.h"
#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/Battle/Entities/Npcs/NpcsEvents.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"
#include "ScenicLogic/Battle/UI/Debug/DebugLoadChapterProvider.h"
#include "ScenicLogic/Battle/UI/InputSources.h"
#include "ScenicLogic/MemoryManagement/MemoryManagementController.h"
#include "ScenicLogic/SaveCheats/SaveCheatsController.h"
#include "ScenicLogic/SaveCheats/SaveCheatsEvents.h"
#include "ScenicLogic/SceneManagement/GameSceneManager.h"
#include "ScenicLogic/ScenicComponents.h"
#include "ScenicLogic/Tutorial/TutorialManager.h"

namespace TW::RH::ScenicLogic::Battle::UI {

BattleUIController::BattleUIController() = default;
BattleUIController::~BattleUIController() = default;

// Gathers the services for play first and those for the cheat panel after the config check.
// Missing services are mostly tolerated here and tested where they are used.
void BattleUIController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  ui_ = provider.GetService<Engine::Ui::UiSystem>();
  widgets_ = provider.GetService<Engine::Ui::WidgetRegistry>();
  resources_ = provider.GetService<Engine::Resources>();
  axes_ = provider.GetService<Engine::InputAxes>();
  pauseManager_ = provider.GetService<CoreLogic::TimeManagement::PauseManager>();
  const auto config = provider.GetService<CoreLogic::Configurations::MainConfig>();
  // A missing config counts as cheats off. Leaving here keeps `cheats_` false and `debugWindows_`
  // null, so Initialize never builds the panel.
  if (!config || !config->EnableCheats) return;
  debugWindows_ = provider.GetService<Engine::Rendering::DebugWindows>();
  cheatServices_.currency = provider.GetService<CoreLogic::Currency::CurrencyManager>();
  cheatServices_.battle = provider.GetService<CoreLogic::BattleLogic::BattleManager>();
  cheatServices_.account = provider.GetService<CoreLogic::Account::AccountManager>();
  cheatServices_.timeTool = provider.GetService<CoreLogic::TimeManagement::TimeTool>();
  cheatServices_.abilities = provider.GetService<CoreLogic::BattleLogic::Abilities::AbilitiesManager>();
  cheatServices_.inventory = provider.GetService<CoreLogic::Inventory::InventoryManager>();
  cheatServices_.items = provider.GetService<CoreLogic::Items::ItemsManager>();
  cheatServices_.shop = provider.GetService<CoreLogic::Shop::ShopManager>();
  cheatServices_.chapters = provider.GetService<CoreLogic::Chapters::ChaptersManager>();
  cheatServices_.talents = provider.GetService<CoreLogic::Talents::TalentManager>();
  cheatServices_.advertisement = provider.GetService<CoreLogic::Advertisement::AdvertisementManager>();
  cheatServices_.mobsWaves = provider.GetService<CoreLogic::GameModes::MobsWave::MobsWavesManager>();
  cheatServices_.saveSwitches = provider.GetService<SaveCheats::SaveCheatsController>();
  const auto tutorial = provider.GetService<Tutorial::TutorialManager>();
  const auto bus = provider.GetService<CoreLogic::Events::EventManager>();
  // The callbacks capture their shared pointers by value, so the tutorial and the event bus
  // outlive this method's locals. Null is tested when the callback runs, not here.
  cheatServices_.completeTutorialStep = [tutorial](const std::string& step) {
    if (tutorial) tutorial->CompleteStep(step);
  };
  cheatServices_.callNpc = [bus](CoreLogic::BattleLogic::NpcManagement::NpcType type) {
    if (bus) bus->PushEvent(Entities::Npcs::ShowNpcEvent_Debug{type});
  };
  cheatServices_.saveBackup = [bus] {
    if (bus) bus->PushEvent(SaveCheats::SaveBackupEvent{});
  };
  cheatServices_.startChapterRequest =
      [load = std::make_shared<Debug::DebugLoadChapterProvider>(
           tutorial, bus, provider.GetService<SceneManagement::GameSceneManager>())] {
        load->StartChapterRequest();
        load->StartChapter();
      };
  // A raw pointer: the cheat services use the log without keeping it alive.
  cheatServices_.log = provider.GetService<Engine::Log>().get();
  cheatServices_.readMemory = [] {
    // Looked up at each reading, so the controller may appear or go at any time; without it the
    // reading is a default one.
    auto* memory = MemoryManagement::MemoryManagementController::Instance();
    if (memory == nullptr) return Project::Scripts::Debug::MemoryReading{};
    return Project::Scripts::Debug::MemoryReading{memory->GetAvailableRamMemory(false),
                                                  memory->GetTotalRamMemory()};
  };
  // Set only at the end of the cheat branch, so true means that the cheat services have been
  // filled in.
  cheats_ = true;
}

void BattleUIController::OnAwake() {
  // Without a UI system, resources or a template name no HUD is built. `hudLife_` then stays
  // empty, which counts as expired, and the lookups below return null.
  if (!ui_ || !resources_ || hud_.empty()) return;
  // With no shared registry on offer, the controller makes its own from WidgetTypes().
  if (!widgets_) widgets_ = std::make_shared<Engine::Ui::WidgetRegistry>(WidgetTypes());
  hudRoot_ = &ui_->AddRoot(Engine::Ui::LoadWindowTemplate(*resources_, hud_, *widgets_));
  // `hudRoot_` does not own the element. The weak token shows when it has been destroyed, so go
  // through Hud() and not through the raw pointer.
  hudLife_ = hudRoot_->LifeToken();
}

Engine::Ui::Element* BattleUIController::Hud() const {
  return hudLife_.expired() ? nullptr : hudRoot_;
}

Engine::Ui::Element* BattleUIController::JoystickElement() const {
  Engine::Ui::Element* hud = Hud();
  return hud != nullptr ? hud->Find(joystickPath_) : nullptr;
}

Joystick* BattleUIController::GetJoystick() const {
  Engine::Ui::Element* element = JoystickElement();
  return element != nullptr ? element->Get<Joystick>() : nullptr;
}

// Null means either no HUD or a HUD root without a canvas; Update treats both as not blocking
// input.
Engine::Ui::Canvas* BattleUIController::GameHudRaycaster() const {
  Engine::Ui::Element* hud = Hud();
  return hud != nullptr ? hud->Get<Engine::Ui::Canvas>() : nullptr;
}

// May run again for another hero: he gets a fresh input, while the pause listener and the panel
// are set up only once. The joystick pointer is looked up now and passed on, so the HUD has to
// exist already.
void BattleUIController::Initialize(Player::PlayerController& hero) {
  hero.SetPlayerInput(
      std::make_shared<Player::PlayerInput>(std::vector<std::shared_ptr<Player::IPlayerInputSource>>{
          std::make_shared<JoystickInputSource>(GetJoystick()),
          std::make_shared<KeyboardInputSource>(axes_)}));
  if (pauseManager_ && !listening_) {
    // Set before AddListener, which may call PauseStateChanged at once. The flag also tells
    // OnDestroy whether there is a listener to remove. shared_from_this() needs this object to be
    // held by a shared_ptr.
    listening_ = true;
    pauseManager_->AddListener(std::static_pointer_cast<BattleUIController>(shared_from_this()), false);
  }
  if (!cheats_ || cheatPanel_ || debugBattleInfoPrefab_.empty() || !resources_) return;
  // The name is joined to a fixed folder: "BattleInfo" would load "Settings/BattleInfo". If
  // loading gives null no panel is made, and a later Initialize tries again.
  const auto settings =
      resources_->Load<Project::Scripts::Debug::CheatPanelSettings>("Settings/" + debugBattleInfoPrefab_);
  if (!settings) return;
  cheatPanel_ = std::make_unique<Project::Scripts::Debug::CheatPanel>(cheatServices_, *settings);
  // The draw callback holds a bare pointer to the panel, so the window must be closed before the
  // panel is freed. Without debug windows the panel still exists and is updated, but is not drawn
  // here.
  if (debugWindows_)
    cheatWindow_ =
        debugWindows_->Add([panel = cheatPanel_.get()] { Project::Scripts::Debug::DrawCheatPanel(*panel); });
}

// The stick is reset on resuming as well as on pausing, so a push from before the change does not
// carry over.
void BattleUIController::PauseStateChanged(bool paused) {
  if (Engine::Ui::Canvas* raycaster = GameHudRaycaster()) raycaster->SetRaycasterEnabled(!paused);
  if (Joystick* joystick = GetJoystick()) joystick->Reset();
}

void BattleUIController::Update() {
  // Comes before the joystick check so that the panel runs without a stick, and takes unscaled
  // time so that a slowed or stopped game clock does not hold it up.
  if (cheatPanel_) cheatPanel_->Update(GetWorld().GetTime().UnscaledDeltaTime());
  Joystick* joystick = GetJoystick();
  if (joystick == nullptr) return;
  const Engine::Ui::Canvas* raycaster = GameHudRaycaster();
  // JoystickElement() cannot be null here, since GetJoystick has just found the stick through it.
  // During a pause the raycaster is off, so this is false even with the stick visible and the
  // event system unblocked.
  const bool takesInput = JoystickElement()->ActiveInHierarchy() &&
                          (raycaster == nullptr || raycaster->RaycasterEnabled()) &&
                          !(ui_ && ui_->Events().IsBlocked());
  if (!axes_ || !takesInput) {
    // Zero is fed instead of skipping the call, so the stick is not left with the last frame's
    // push.
    joystick->Feed({0.0f, 0.0f});
    return;
  }
  joystick->Feed({axes_->GetAxisRaw(Engine::InputAxes::kStickHorizontal),
                  axes_->GetAxisRaw(Engine::InputAxes::kStickVertical)});
}

// Undoes Initialize and OnAwake. Hud() guards the destroy call, as the HUD may already be gone.
void BattleUIController::OnDestroy() {
  if (pauseManager_ && listening_)
    pauseManager_->RemoveListener(std::static_pointer_cast<BattleUIController>(shared_from_this()));
  if (Engine::Ui::Element* hud = Hud()) hud->Destroy();
  // Dropped before the panel, because the window's draw callback points into it.
  cheatWindow_ = {};
  cheatPanel_.reset();
}

void JoystickEventListener::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
}

void JoystickEventListener::OnAwake() {
  // Registers this object by raw pointer, so OnDestroy has to unsubscribe with the same handler.
  if (eventManager_) eventManager_->SubscribeTo<&JoystickEventListener::OnJoystickEvent>(this);
}

// Finds the controller and the element afresh on each call, so it does not matter which component
// woke first. A request that comes before the HUD exists is dropped, not remembered.
void JoystickEventListener::SetActive(bool value) {
  const auto* ui = GetComponent<BattleUIController>();
  if (Engine::Ui::Element* joystick = ui != nullptr ? ui->JoystickElement() : nullptr)
    joystick->SetActive(value);
}

void JoystickEventListener::OnDestroy() {
  if (eventManager_) eventManager_->UnSubscribeFrom<&JoystickEventListener::OnJoystickEvent>(this);
}

}  // namespace TW::RH::ScenicLogic::Battle::UI
