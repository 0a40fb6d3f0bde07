/*
 * Turns a character's health signals into a bar on the world canvas, and makes and pools such
 * bars. The controller creates a scene object, Build makes its interface subtree, Initialize gives
 * it the damage texts, and InitializeCharacter connects it to a health characteristic. From then
 * on signals set the coloured fill and send numbers to the damage texts, while LateUpdate moves
 * the subtree and lets the white fill catch up. Element pointers are raw and valid only as long as
 * the view lives, so they are read behind Alive().
 */
#include "ScenicLogic/Battle/UI/WorldBars/WorldHealthBar.h"

#include <fmt/format.h>
#include <cmath>

#include "CoreLogic/Characteristics/BaseHealthCharacteristic.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "Engine/GameObject.h"
#include "Engine/Resources.h"
#include "Engine/Transform.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/UI/WorldBars/WorldCanvas.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::Battle::UI::WorldBars {

using CoreLogic::BattleLogic::HitType;
using Entities::Enemies::HealthBarType;

namespace {
// Tolerance on fill fractions: 0.9995 counts as full, 0.998 does not.
constexpr float kFullEpsilon = 0.001f;

template <class W>
W* WidgetAt(Engine::Ui::Element& root, std::string_view path) {
  Engine::Ui::Element* element = root.Find(path);
  return element != nullptr ? element->Get<W>() : nullptr;
}
}  // namespace

// ---- WorldHealthBar ----

void WorldHealthBar::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  ui_ = provider.GetService<Engine::Ui::UiSystem>();
  resources_ = provider.GetService<Engine::Resources>();
}

void WorldHealthBar::Build(std::string_view templateName) {
  // A bar made under an inactive anchor is injected only when the anchor shows: take the services now.
  if (!ui_ || !resources_) {
    Injection::ScenicInjector::Inject(*this);
  }
  // Checked again because the injection above may still leave a service empty; the bar then stays
  // without a view, and a later call can try again.
  if (Alive() || !ui_ || !resources_) return;
  // The subtree hangs on the canvas, not under this scene object, so its first visibility is
  // copied from the object. Later changes arrive through OnEnable and OnDisable.
  view_.Build(*ui_, *resources_, templateName, GetGameObject().ActiveInHierarchy());
  // A virtual call, so a derived bar binds its own parts here as well.
  BindElements(*view_.Root());
  // Places the bar at once, so it does not wait at the canvas corner for the first LateUpdate.
  FollowAnchor();
}

void WorldHealthBar::BindElements(Engine::Ui::Element& root) {
  healthBarContainer_ = root.Find("Container");
  damageCanvas_ = root.Find("DamageCanvas");
  // A template without a separate rect lets the numbers float on the bar's root.
  if (damageCanvas_ == nullptr) damageCanvas_ = &root;
  SetRenderers(WidgetAt<Engine::Ui::Image>(root, "Container/Fill"),
               WidgetAt<Engine::Ui::Image>(root, "Container/White"));
}

void WorldHealthBar::Initialize(DamageTextMetaController* damageTextMetaController) {
  damageTextMetaController_ = damageTextMetaController;
  // The handle follows the controller's life; the raw pointer is used only after the handle has
  // been tested.
  damageTextLife_ = damageTextMetaController;
}

void WorldHealthBar::InitializeCharacter(const std::shared_ptr<CoreLogic::Characters::ICharacter>& character,
                                         bool isActiveHpBar) {
  // A reused bar may still listen to its former character; without this it would react to both.
  Unsubscribe();
  targetCharacter_ = character ? character->BaseHealthCharacteristic() : nullptr;
  Subscribe();
  ShowContainer(isActiveHpBar);
  isActive_ = isActiveHpBar;
  // No signal has come from the new character yet, so the fill is set by hand. The call is virtual
  // and also updates what a derived bar shows.
  OnHpChanged();
}

void WorldHealthBar::Subscribe() {
  if (!targetCharacter_) return;
  auto& health = *targetCharacter_;
  subscriptions_.Add(health.HPChanged().Connect([this] { OnHpChanged(); }));
  subscriptions_.Add(health.DamageReceived().Connect(
      [this](float amount, float, HitType type, const CoreLogic::BattleLogic::HitInfo& hit) {
        DamageReceived(amount, type, hit);
      }));
  subscriptions_.Add(health.Healed().Connect([this](float amount) { OnHealed(amount); }));
  subscriptions_.Add(
      health.Died().Connect([this](HitType, const CoreLogic::BattleLogic::HitInfo&) { OnDied(); }));
  subscriptions_.Add(health.RiseFinished().Connect([this] { OnRisen(); }));
  subscriptions_.Add(health.MaxHpDecreased().Connect([this](float value) { OnMaxHpDecreased(value); }));
}

void WorldHealthBar::Unsubscribe() {
  subscriptions_.Clear();
}

void WorldHealthBar::ShowContainer(bool value) {
  if (Alive() && healthBarContainer_ != nullptr) healthBarContainer_->SetActive(value);
}

void WorldHealthBar::Toggle(bool value) {
  ShowContainer(value);
  isActive_ = value;
}

void WorldHealthBar::OnHpChanged() {
  Engine::Ui::Image* fill = HealthBarRenderer();
  if (fill == nullptr || !targetCharacter_) return;
  const float max = targetCharacter_->MaxHealth();
  // Health 30 of 120 gives 0.25. A maximum of zero gives an empty bar instead of a division by
  // zero.
  scaledValue_ = max > 0.0f ? targetCharacter_->Health() / max : 0.0f;
  fill->SetFillAmount(scaledValue_);
  // At full health the white fill jumps along, because SmoothMoveWhiteBar leaves it alone while
  // the bar is full.
  if (std::fabs(scaledValue_ - 1.0f) < kFullEpsilon)
    if (Engine::Ui::Image* white = WhiteHealthBarRenderer()) white->SetFillAmount(scaledValue_);
}

// Waits for DelayWhiteBar, then closes the gap by at most deltaTime per frame. After a drop from
// 1.0 to 0.6 with frames of 0.1 s, white rests until the timer reaches 0.5 and then needs about
// four steps of 0.1.
void WorldHealthBar::SmoothMoveWhiteBar(float deltaTime) {
  Engine::Ui::Image* white = WhiteHealthBarRenderer();
  if (white == nullptr) return;
  const float w = white->FillAmount();
  if (std::fabs(scaledValue_ - 1.0f) < kFullEpsilon) return;
  if (std::fabs(scaledValue_ - w) < kFullEpsilon) {
    // The wait starts anew only once white has caught up, so a second hit during the slide adds no
    // pause.
    timer_ = 0.0f;
    return;
  }
  timer_ += deltaTime;
  if (timer_ < DelayWhiteBar) return;
  // The remaining gap caps the step, so white cannot overshoot: with a gap of 0.03 and a frame of
  // 0.1 s it moves 0.03.
  const float step = std::min(std::fabs(scaledValue_ - w), deltaTime);
  white->SetFillAmount(scaledValue_ > w ? w + step : w - step);
}

void WorldHealthBar::DamageReceived(float amount, HitType type, const CoreLogic::BattleLogic::HitInfo& hit) {
  // Amounts below 1 show no number, except a miss, which has to be shown even with an amount of 0.
  if (amount < 1.0f && type != HitType::Miss) return;
  Engine::Ui::Element* canvas = DamageCanvas();
  if (canvas == nullptr || !damageTextLife_) return;
  // Rounded up, so 12.1 is shown as 13.
  damageTextMetaController_->SetDamage(*canvas, std::ceil(amount), type, hit);
}

// Unlike damage, small heals are not filtered: 0.2 is passed on as 1.
void WorldHealthBar::OnHealed(float amount) {
  Engine::Ui::Element* canvas = DamageCanvas();
  if (canvas == nullptr || !damageTextLife_) return;
  damageTextMetaController_->SetHeal(*canvas, std::ceil(amount));
}

void WorldHealthBar::OnMaxHpDecreased(float value) {
  Engine::Ui::Element* canvas = DamageCanvas();
  if (canvas == nullptr || !damageTextLife_) return;
  // A record with no effect: the loss shows as a plain critical number.
  damageTextMetaController_->SetDamage(*canvas, value, HitType::Crit,
                                       CoreLogic::BattleLogic::HitInfo(HitType::Crit, value));
}

// Only hides the container. The subscriptions stay, since RiseFinished must still be able to bring
// the bar back.
void WorldHealthBar::OnDied() {
  ShowContainer(false);
  isActive_ = false;
}

void WorldHealthBar::OnRisen() {
  ShowContainer(true);
  isActive_ = true;
  OnHpChanged();
}

void WorldHealthBar::FollowAnchor() {
  if (ui_) view_.Follow(GetWorld(), *ui_, GetTransform().Position());
}

void WorldHealthBar::LateUpdate() {
  if (!Alive()) return;
  // The position is followed even while the bar is toggled off, so it is already in place when
  // shown again and numbers on its damage rect stay with the character.
  FollowAnchor();
  if (isActive_) SmoothMoveWhiteBar(GetWorld().GetTime().DeltaTime());
}

void WorldHealthBar::OnEnable() {
  view_.SetActive(true);
}

void WorldHealthBar::OnDisable() {
  view_.SetActive(false);
}

void WorldHealthBar::OnDestroy() {
  // The handlers capture this, so they must go even when the view has already been freed with the
  // canvas.
  Unsubscribe();
  if (!Alive()) return;
  // Must come before the view is destroyed, because the damage rect is part of that subtree.
  if (damageTextLife_ && damageCanvas_ != nullptr)
    damageTextMetaController_->ResetDamageTextParent(*damageCanvas_);
  view_.Destroy();
}

// ---- PlayerWorldHealthBar ----

void PlayerWorldHealthBar::BindElements(Engine::Ui::Element& root) {
  WorldHealthBar::BindElements(root);
  amount_ = WidgetAt<Engine::Ui::Text>(root, "Container/Amount");
}

void PlayerWorldHealthBar::InitializeCharacter(
    const std::shared_ptr<CoreLogic::Characters::ICharacter>& character, bool isActiveHpBar) {
  WorldHealthBar::InitializeCharacter(character, isActiveHpBar);
  if (Engine::Ui::Text* amount = Amount()) amount->Owner().SetActive(true);
  OnHpChanged();
}

void PlayerWorldHealthBar::OnHpChanged() {
  WorldHealthBar::OnHpChanged();
  // Rounded to a whole number: 57.6 is shown as 58.
  if (Engine::Ui::Text* amount = Amount(); amount != nullptr && targetCharacter_)
    amount->SetValue(fmt::format("{:.0f}", targetCharacter_->Health()));
}

// ---- EnemyWorldHealthBar ----

void EnemyWorldHealthBar::BindElements(Engine::Ui::Element& root) {
  WorldHealthBar::BindElements(root);
  // The order must match the amounts in SetEnemyLoot, which pairs the two by index.
  static constexpr const char* kLootNames[] = {"Crystal", "Gold", "Soul", "Amethyst", "BloodEssence"};
  for (size_t i = 0; i < loot_.size(); ++i) {
    loot_[i].group = root.Find(std::string("Loot/") + kLootNames[i]);
    loot_[i].text = loot_[i].group != nullptr ? WidgetAt<Engine::Ui::Text>(*loot_[i].group, "Text") : nullptr;
  }
  // The order must match the index chosen in SetView.
  static constexpr const char* kLooks[] = {"Container/Standard", "Container/Heroic", "Container/Boss"};
  for (size_t i = 0; i < 3; ++i) looks_[i] = root.Find(kLooks[i]);
  nicknameGroup_ = root.Find("Nickname");
  nickname_ = nicknameGroup_ != nullptr ? nicknameGroup_->Get<Engine::Ui::Text>() : nullptr;
}

void EnemyWorldHealthBar::Initialize(DamageTextMetaController* damageTextMetaController,
                                     const CoreLogic::Loot::Loot& loot, HealthBarType type) {
  // A pooled bar may still show its former enemy's nickname, so SetNickname has to be called after
  // this.
  if (Alive() && nicknameGroup_ != nullptr) nicknameGroup_->SetActive(false);
  SetView(type);
  WorldHealthBar::Initialize(damageTextMetaController);
  SetEnemyLoot(loot);
}

void EnemyWorldHealthBar::SetView(HealthBarType type) {
  viewType_ = type;
  if (!Alive()) return;
  for (Engine::Ui::Element* look : looks_)
    if (look != nullptr) look->SetActive(false);
  // Types other than Boss and Heroic fall back to the standard look at index 0.
  const size_t index = type == HealthBarType::Boss ? 2 : type == HealthBarType::Heroic ? 1 : 0;
  Engine::Ui::Element* look = looks_[index];
  if (look == nullptr) return;
  look->SetActive(true);
  // Each look has its own images. Without this switch OnHpChanged would fill those of a hidden
  // look; the new ones keep their old fill until its next call, which InitializeCharacter makes.
  SetRenderers(WidgetAt<Engine::Ui::Image>(*look, "Fill"), WidgetAt<Engine::Ui::Image>(*look, "White"));
}

void EnemyWorldHealthBar::SetEnemyLoot(const CoreLogic::Loot::Loot& loot) {
  if (!Alive()) return;
  const float amounts[] = {loot.Crystals, static_cast<float>(loot.Gold), static_cast<float>(loot.Souls),
                           static_cast<float>(loot.Amethysts), static_cast<float>(loot.BloodEssence)};
  for (size_t i = 0; i < loot_.size(); ++i) {
    if (loot_[i].group == nullptr) continue;
    // Loot of 25 gold and nothing else leaves only the gold group visible.
    loot_[i].group->SetActive(amounts[i] != 0.0f);
    if (loot_[i].text != nullptr)
      loot_[i].text->SetValue(CoreLogic::Currency::CurrencyManager::ConvertHpBarReward(amounts[i]));
  }
}

void EnemyWorldHealthBar::SetNickname(const std::string& nickname) {
  if (!Alive() || nicknameGroup_ == nullptr) return;
  nicknameGroup_->SetActive(true);
  if (nickname_ != nullptr) nickname_->SetValue(nickname);
}

// ---- WorldHealthBarController ----

DamageTextMetaController* WorldHealthBarController::StartDamageTexts() {
  if (!damageTextMetaController_) damageTextMetaController_ = GetComponent<DamageTextMetaController>();
  DamageTextMetaController* texts = damageTextMetaController_.Get();
  // Runs for every bar handed out as well as from Start, so Initialize has to bear repeated calls.
  if (texts != nullptr) texts->Initialize();
  return texts;
}

void WorldHealthBarController::Start() {
  StartDamageTexts();
}

Player::IPlayerWorldHealthBar* WorldHealthBarController::GetPlayerHealthBar(Engine::Transform* parent) {
  Engine::GameObject& object = GetWorld().CreateGameObject("PlayerWorldHealthBar", parent);
  auto& bar = object.AddComponent<PlayerWorldHealthBar>();
  bar.Build(playerHealthBar_);
  bar.Initialize(StartDamageTexts());
  return &bar;
}

Entities::Enemies::IEnemyWorldHealthBar* WorldHealthBarController::GetEnemyHealthBar(
    Engine::Transform* parent, const CoreLogic::Loot::Loot& drop, HealthBarType type) {
  EnemyWorldHealthBar* bar = nullptr;
  // Takes the oldest entry first and drops handles whose bar has been destroyed in the meantime;
  // if none is left, a new bar is built.
  while (bar == nullptr && !pooledHealthBars_.empty()) {
    bar = pooledHealthBars_.front().Get();
    pooledHealthBars_.erase(pooledHealthBars_.begin());
  }
  if (bar != nullptr) {
    bar->GetTransform().SetParent(parent, false);
    bar->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    bar->GetGameObject().SetActive(true);
  } else {
    Engine::GameObject& object = GetWorld().CreateGameObject("EnemyWorldHealthBar", parent);
    bar = &object.AddComponent<EnemyWorldHealthBar>();
    bar->Build(enemyHealthBar_);
  }
  // New and pooled bars both pass here, which replaces the former enemy's look, loot and nickname.
  // The caller still has to call InitializeCharacter to connect the health.
  bar->Initialize(StartDamageTexts(), drop, type);
  return bar;
}

void WorldHealthBarController::ReturnToPool(Entities::Enemies::IEnemyWorldHealthBar* bar) {
  auto* enemyBar = dynamic_cast<EnemyWorldHealthBar*>(bar);
  // The cast gives null for a null argument or another kind of bar, and neither may enter the
  // pool.
  if (enemyBar == nullptr || enemyBar->IsDestroyed()) return;
  // A pooled bar must not go on reacting to the enemy it has left.
  enemyBar->Unsubscribe();
  enemyBar->GetTransform().SetParent(nullptr, false);
  enemyBar->GetGameObject().SetActive(false);
  pooledHealthBars_.emplace_back(*enemyBar);
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::WorldBars
