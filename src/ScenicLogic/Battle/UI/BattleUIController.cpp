#include "ScenicLogic/Battle/UI/BattleUIController.h"

#include "CoreLogic/Configurations/MainConfig.h"
#include "Engine/GameObject.h"
#include "Engine/Resources.h"
#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"
#include "ScenicLogic/Battle/UI/InputSources.h"
#include "ScenicLogic/ScenicComponents.h"

namespace TW::RH::ScenicLogic::Battle::UI {

void BattleUIController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  ui_ = provider.GetService<Engine::Ui::UiSystem>();
  widgets_ = provider.GetService<Engine::Ui::WidgetRegistry>();
  resources_ = provider.GetService<Engine::Resources>();
  axes_ = provider.GetService<Engine::InputAxes>();
  pauseManager_ = provider.GetService<CoreLogic::TimeManagement::PauseManager>();
  const auto config = provider.GetService<CoreLogic::Configurations::MainConfig>();
  cheats_ = config && config->EnableCheats;
}

void BattleUIController::OnAwake() {
  if (!ui_ || !resources_ || hud_.empty()) return;
  if (!widgets_) widgets_ = std::make_shared<Engine::Ui::WidgetRegistry>(WidgetTypes());
  hudRoot_ = &ui_->AddRoot(Engine::Ui::LoadWindowTemplate(*resources_, hud_, *widgets_));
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

Engine::Ui::Canvas* BattleUIController::GameHudRaycaster() const {
  Engine::Ui::Element* hud = Hud();
  return hud != nullptr ? hud->Get<Engine::Ui::Canvas>() : nullptr;
}

void BattleUIController::Initialize(Player::PlayerController& hero) {
  hero.SetPlayerInput(
      std::make_shared<Player::PlayerInput>(std::vector<std::shared_ptr<Player::IPlayerInputSource>>{
          std::make_shared<JoystickInputSource>(GetJoystick()),
          std::make_shared<KeyboardInputSource>(axes_)}));
  if (pauseManager_ && !listening_) {
    listening_ = true;
    pauseManager_->AddListener(std::static_pointer_cast<BattleUIController>(shared_from_this()), false);
  }
  Engine::Ui::Element* hud = Hud();
  if (!cheats_ || hud == nullptr || debugBattleInfoPrefab_.empty() || !resources_) return;
  Engine::Ui::Element* container = debugInfoContainer_.empty() ? hud : hud->Find(debugInfoContainer_);
  if (container != nullptr)
    container->Adopt(Engine::Ui::LoadWindowTemplate(*resources_, debugBattleInfoPrefab_, *widgets_));
}

void BattleUIController::PauseStateChanged(bool paused) {
  if (Engine::Ui::Canvas* raycaster = GameHudRaycaster()) raycaster->SetRaycasterEnabled(!paused);
  if (Joystick* joystick = GetJoystick()) joystick->Reset();
}

void BattleUIController::Update() {
  Joystick* joystick = GetJoystick();
  if (joystick == nullptr) return;
  const Engine::Ui::Canvas* raycaster = GameHudRaycaster();
  const bool takesInput = JoystickElement()->ActiveInHierarchy() &&
                          (raycaster == nullptr || raycaster->RaycasterEnabled()) &&
                          !(ui_ && ui_->Events().IsBlocked());
  if (!axes_ || !takesInput) {
    joystick->Feed({0.0f, 0.0f});
    return;
  }
  joystick->Feed({axes_->GetAxisRaw(Engine::InputAxes::kStickHorizontal),
                  axes_->GetAxisRaw(Engine::InputAxes::kStickVertical)});
}

void BattleUIController::OnDestroy() {
  if (pauseManager_ && listening_)
    pauseManager_->RemoveListener(std::static_pointer_cast<BattleUIController>(shared_from_this()));
  if (Engine::Ui::Element* hud = Hud()) hud->Destroy();
}

void JoystickEventListener::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
}

void JoystickEventListener::OnAwake() {
  if (eventManager_) eventManager_->SubscribeTo<&JoystickEventListener::OnJoystickEvent>(this);
}

void JoystickEventListener::SetActive(bool value) {
  const auto* ui = GetComponent<BattleUIController>();
  if (Engine::Ui::Element* joystick = ui != nullptr ? ui->JoystickElement() : nullptr)
    joystick->SetActive(value);
}

void JoystickEventListener::OnDestroy() {
  if (eventManager_) eventManager_->UnSubscribeFrom<&JoystickEventListener::OnJoystickEvent>(this);
}

}  // namespace TW::RH::ScenicLogic::Battle::UI
