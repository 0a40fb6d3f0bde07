/*
 * Runs a small cycle: TryShowButton picks a kind, Announce clones its template and starts the
 * wait, a tap or the timeout saves the kind and starts the flight, and the flight's end looks for
 * the next kind. hasSpawnedButton_ holds the cycle to one announcement at a time. Level-ups and
 * stage loads enter the same cycle, the latter after taking down the current copy.
 */
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/SpawnButtonByLevel.h"

#include "Common/Events/EventManager.h"
#include "CoreLogic/BattleLogic/IBattleProgression.h"
#include "CoreLogic/Container/IServiceProvider.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/QuickSave/QuickSaveManager.h"
#include "Engine/Resources.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/Ui/UiTweens.h"
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/ButtonOpenerWindow.h"
#include "ScenicLogic/Battle/UI/LevelsToUnlockIcons.h"

namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons {

namespace {
// Saved keys are built on this hash, so changing the text would make kinds already announced look
// new.
constexpr uint32_t kSavedKeyBase = SavedKeyTextHash("SpawnButtonByLevel");
constexpr auto kEase = Engine::Tween::Ease::InOutSine;
}  // namespace

int32_t SpawnButtonByLevel::GetHashCodeForSaving(BattleWindowType type) {
  // The sum is made unsigned so that overflow wraps; a base of 4294967295 plus type 2 would give
  // key 1.
  return static_cast<int32_t>(kSavedKeyBase + static_cast<uint32_t>(type));
}

void SpawnButtonByLevel::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  progression_ = provider.GetService<CoreLogic::BattleLogic::IBattleProgression>();
  quickSaveManager_ = provider.GetService<CoreLogic::QuickSave::QuickSaveManager>();
  defsManager_ = provider.GetService<CoreLogic::Defaults::DefsManager>();
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
  ui_ = provider.GetService<Engine::Ui::UiSystem>();
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  const auto resources = provider.GetService<Engine::Resources>();
  levelsToUnlockIcons_ = LevelsToUnlockIcons::Load(resources.get(), levelsToUnlockIconsPath_);
}

void SpawnButtonByLevel::Start() {
  if (progression_) {
    levelUp_ = progression_->LevelUp().Connect([this](int32_t) { TryShowButton(); });
  }
  if (eventManager_ && !eventManager_->IsSubscribed<&SpawnButtonByLevel::OnStageLoaded>(this))
    eventManager_->SubscribeTo<&SpawnButtonByLevel::OnStageLoaded>(this);
  // Kinds unlocked before this start raise no level-up now, so they are looked for at once.
  TryShowButton();
}

// The handlers and tween callbacks capture this object, so they are all cut off here before it
// goes away.
void SpawnButtonByLevel::OnDestroy() {
  if (eventManager_) eventManager_->UnSubscribeFrom<&SpawnButtonByLevel::OnStageLoaded>(this);
  levelUp_.Disconnect();
  clicks_.clear();
  sequence_.Kill();
  buttonTransformTween_.Kill();
}

bool SpawnButtonByLevel::HasWindowShowed(BattleWindowType type) const {
  return quickSaveManager_ && quickSaveManager_->HasSave(GetHashCodeForSaving(type));
}

// The life token guards the raw pointer: once the element is gone the token has expired and the
// result is null.
Engine::Ui::Element* SpawnButtonByLevel::SpawnedButton() const {
  return hasSpawnedButton_ && !spawnedLife_.expired() ? spawned_ : nullptr;
}

Engine::Ui::Element* SpawnButtonByLevel::TemplateOf(BattleWindowType type) const {
  if (!ui_) return nullptr;
  for (const std::string& path : buttonByWindowTypes_) {
    Engine::Ui::Element* element = ui_->Find(path);
    // Paths without an element or without an opener are passed over; the first match in list order
    // wins.
    const auto* opener = element ? element->Get<ButtonOpenerWindow>() : nullptr;
    if (opener != nullptr && opener->GetBattleWindowType() == type) return element;
  }
  return nullptr;
}

void SpawnButtonByLevel::TryShowButton() {
  if (hasSpawnedButton_ || !levelsToUnlockIcons_) return;
  const int32_t level = progression_ ? progression_->ProgressionLevel() : 0;
  for (const LevelsToUnlockIconsItem& pair : levelsToUnlockIcons_->items) {
    // Table order decides, not unlock level. At level 5, with items unlocking at 3 (already
    // saved), 5 and 4, the one at 5 is announced first. A kind without a template does not block
    // those after it.
    if (UnlockLevel(defsManager_.get(), pair.key) > level || HasWindowShowed(pair.battleWindowType)) continue;
    if (const Engine::Ui::Element* source = TemplateOf(pair.battleWindowType)) {
      Announce(*source, pair.battleWindowType);
      return;
    }
  }
}

void SpawnButtonByLevel::Announce(const Engine::Ui::Element& source, BattleWindowType type) {
  Engine::Ui::Element* container = ui_ ? ui_->Find(container_) : nullptr;
  // No state has changed yet, so a later level-up or stage load can try again.
  if (container == nullptr) return;
  Engine::Ui::Element& copy = container->Adopt(source.Clone());
  copy.SetActive(true);
  buttonTransformTween_.Kill();
  if (tweens_) {
    copy.SetLocalScale(Vector3(0.0f));
    buttonTransformTween_ = tweens_->CreateSequence();
    // Grows the copy from 0 to full size in 0.26 s, holds it for 4 s, then takes the same path as
    // a tap at about 4.26 s. Without a tween manager the copy appears at its own scale and waits
    // for a tap.
    buttonTransformTween_.Append(Engine::Ui::Scale(*tweens_, copy, 1.0f, kAppearDuration).SetEase(kEase))
        .AppendInterval(kShownSeconds)
        .AppendCallback([this, &copy, type] { OnSpawnedButtonClick(copy, type); });
  }
  hasSpawnedButton_ = true;
  spawned_ = &copy;
  spawnedLife_ = copy.LifeToken();
  spawnedType_ = type;
  announced_.push_back(type);
  if (auto* opener = copy.Get<ButtonOpenerWindow>())
    clicks_.push_back(
        opener->OnButtonClicked().Subscribe([this, &copy, type] { OnSpawnedButtonClick(copy, type); }));
}

void SpawnButtonByLevel::OnSpawnedButtonClick(Engine::Ui::Element& copy, BattleWindowType type) {
  // Saved before the flight starts, so a stage load in mid-flight does not announce this kind
  // again.
  if (quickSaveManager_) quickSaveManager_->Add(GetHashCodeForSaving(type), 0);
  // A tap ends the wait at rest.
  buttonTransformTween_.Kill();
  sequence_.Kill();
  Engine::Ui::Element* target = ui_ ? ui_->Find(moveTo_) : nullptr;
  // When no flight is possible the cycle still ends here, so the next kind can be announced.
  if (!tweens_ || target == nullptr || copy.Parent() == nullptr) {
    OnCompleteButtonAnimation();
    return;
  }
  const double d = moveDuration_;
  // The copy's anchored position that puts its pivot on the target's centre.
  const Engine::Ui::Element& parent = *copy.Parent();
  // Both centres are taken into the parent's space, the space the copy is moved in. With the
  // target at (300, -200) and the copy at (0, 50) the offset is (300, -250), so an anchored
  // position of (10, 20) ends at (310, -230).
  const TW::RH::Common::Vector2 offset =
      parent.WorldToLocal(target->WorldCenter()) - parent.WorldToLocal(copy.WorldCenter());
  const TW::RH::Common::Vector2 end = copy.AnchoredPosition() + offset;
  // The target's bounce is relative to the scale it rests at: a menu drawn smaller on a wide strip stays so.
  const float rest = target->LocalScale().x;
  sequence_ = tweens_->CreateSequence();
  // With moveDuration 0.5 the copy shrinks and moves from 0.51 s to 1.30 s. The target swells from
  // 1.18 s to 1.30 s, settles by 1.37 s, and rocks from 1.23 s to 1.37 s, so its bounce meets the
  // arrival.
  sequence_.Insert(kFlightStart, Engine::Ui::Scale(*tweens_, copy, 0.0f, d + 0.29).SetEase(kEase));
  sequence_.Insert(kFlightStart, Engine::Ui::AnchorMove(*tweens_, copy, end, d + 0.29).SetEase(kEase));
  sequence_.Insert(d + 0.68, Engine::Ui::Scale(*tweens_, *target, 1.12f * rest, 0.12).SetEase(kEase));
  sequence_.Insert(d + 0.8, Engine::Ui::Scale(*tweens_, *target, rest, 0.07).SetEase(kEase));
  sequence_.Insert(d + 0.73, Engine::Ui::Rotate(*tweens_, *target, -3.0f, 0.04).SetEase(kEase));
  sequence_.Insert(d + 0.77, Engine::Ui::Rotate(*tweens_, *target, 3.0f, 0.05).SetEase(kEase));
  sequence_.Insert(d + 0.82, Engine::Ui::Rotate(*tweens_, *target, 0.0f, 0.05).SetEase(kEase));
  sequence_.OnComplete([this] { OnCompleteButtonAnimation(); });
}

void SpawnButtonByLevel::OnCompleteButtonAnimation() {
  // Cleared before TryShowButton, which returns at once while the flag is set.
  hasSpawnedButton_ = false;
  spawned_ = nullptr;
  spawnedLife_.reset();
  spawnedType_ = BattleWindowType::None;
  TryShowButton();
}

void SpawnButtonByLevel::OnStageLoaded(const StageLoadedEvent& /*e*/) {
  if (!hasSpawnedButton_) return;
  // The copy on screen (at rest or in flight) goes with the stage it appeared on. A kind not yet tapped
  // or flown is announced again on the new stage, as one announcement.
  buttonTransformTween_.Kill();
  sequence_.Kill();
  if (Engine::Ui::Element* copy = SpawnedButton()) copy->Destroy();
  // Kept before the reset below, for the comparison at the end.
  const BattleWindowType type = spawnedType_;
  hasSpawnedButton_ = false;
  spawned_ = nullptr;
  spawnedLife_.reset();
  spawnedType_ = BattleWindowType::None;
  const size_t before = announced_.size();
  TryShowButton();
  // Announcing the same kind again turns [A] into [A, A], and the repeat is dropped. If A was
  // already saved and B comes next, [A, B] stays. The size check covers the case where nothing was
  // announced and the last entry is the old one.
  if (announced_.size() > before && announced_.back() == type) announced_.pop_back();
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers::BattleWindowButtons
