/*
 * Queues the ids of collected loot and plays one card flight at a time for those that are
 * equipment. The first Tick injects the services, hides the card, notes its resting position and
 * subscribes to the loot event. Each event adds an id and tries to start a flight; the end of a
 * flight tries again while ids are left. The running sequence thus serves as the lock on the card,
 * and the queue holds what arrives meanwhile.
 */
#include "ScenicLogic/Battle/UI/Controllers/ItemCollecting/AnimateCollectedItem.h"

#include <nlohmann/json.hpp>

#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiTweens.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::ScenicLogic::Battle::UI::Controllers::ItemCollecting {

using ScenicLogic::Common::UI::ElementAt;
using TW::RH::Common::Vector2;

// Both the subscription and the sequence's completion callback hold a raw pointer to this object,
// so both must end with it. The event manager is null if injection never ran or found none.
AnimateCollectedItem::~AnimateCollectedItem() {
  if (eventManager_) eventManager_->UnSubscribeFrom<&AnimateCollectedItem::OnLootCollectedEvent>(this);
  sequence_.Kill();
}

Engine::Ui::Element* AnimateCollectedItem::IconTransform() const {
  return ElementAt(Owner(), collectedItemView_);
}

Engine::Ui::Element* AnimateCollectedItem::MoveTo() const {
  // An empty path means there is no target: the card then shrinks where it stands.
  return moveTo_.empty() ? nullptr : ElementAt(Owner(), moveTo_);
}

void AnimateCollectedItem::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  localization_ = provider.GetService<Localization::LocalizationManager>();
  itemsManager_ = provider.GetService<IItemsLookup>();
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
}

void AnimateCollectedItem::Tick(float /*seconds*/) {
  if (started_) return;
  // Set before the work below, so the start step runs once and the handler is not subscribed a
  // second time.
  started_ = true;
  Injection::ScenicInjector::Inject(*this);
  if (Engine::Ui::Element* card = IconTransform()) {
    card->SetActive(false);
    // Taken before any flight has moved the card, as each flight puts it back here first.
    iconTransformStartPosition_ = card->AnchoredPosition();
  }
  if (eventManager_) eventManager_->SubscribeTo<&AnimateCollectedItem::OnLootCollectedEvent>(this);
}

void AnimateCollectedItem::OnLootCollectedEvent(const CoreLogic::LootCollectedEvent& e) {
  collectedItems_.push_back(e.InventoryItemId);
  ShowCollectedAnimation();
}

void AnimateCollectedItem::ShowCollectedAnimation() {
  // The id that led here stays in the queue, and the end of the running flight picks it up.
  if (sequence_.IsPlaying()) return;
  Engine::Ui::Element* card = IconTransform();
  while (!collectedItems_.empty()) {
    const std::string id = std::move(collectedItems_.front());
    collectedItems_.pop_front();
    const auto item = itemsManager_ ? itemsManager_->GetItemDataById(id) : std::nullopt;
    // Unknown ids and non-equipment are dropped and the loop goes on. With a material, a sword and
    // a helmet queued, the material is discarded, the sword's flight starts and the helmet stays,
    // so Waiting() gives 1. Without a card element the whole queue is emptied.
    if (!item || !item->IsEquipment || card == nullptr) continue;
    if (auto* icon = ScenicLogic::Common::UI::WidgetAt<Engine::Ui::Image>(*card, cardIcon_))
      icon->SetSprite(item->Icon);
    if (auto* name = ScenicLogic::Common::UI::WidgetAt<Engine::Ui::Text>(*card, cardName_);
        name && localization_)
      localization_->Translate(*name, item->Name);
    Animation();
    return;
  }
}

Vector2 AnimateCollectedItem::CardPositionFor(Vector2 world) const {
  const Engine::Ui::Element* card = IconTransform();
  if (card == nullptr || card->Parent() == nullptr) return world;
  // The pivot sits at LocalPosition in the parent's space; the anchored position differs from it by the
  // anchors' reference point, which the move keeps.
  const Vector2 offset = card->LocalPosition() - card->AnchoredPosition();
  // For example, a card at local (300, 200) and anchored (50, -20) has the offset (250, 220); a
  // target at (400, 100) in the parent's space then gives the anchored position (150, -120).
  return card->Parent()->WorldToLocal(world) - offset;
}

void AnimateCollectedItem::Animation() {
  Engine::Ui::Element* card = IconTransform();
  const auto& tweens = tweens_;
  if (card == nullptr || !tweens) return;
  card->SetActive(true);
  card->SetAnchoredPosition(iconTransformStartPosition_);
  sequence_.Kill();
  sequence_ = tweens->CreateSequence();
  const auto ease = [](Engine::Tween::Tween tween) { return tween.SetEase(Engine::Tween::Ease::InOutSine); };
  auto& t = *tweens;
  // The zero-length scale goes in first, so that the growth to full size over 0.26 s starts from
  // nothing.
  sequence_.Insert(0.0, ease(Engine::Ui::Scale(t, *card, 0.0f, 0.0)));
  sequence_.Insert(0.0, ease(Engine::Ui::Scale(t, *card, 1.0f, 0.26)));
  sequence_.Insert(0.0, ease(Engine::Ui::AnchorMove(t, *card, iconTransformStartPosition_, 0.0)));
  sequence_.Insert(0.81, ease(Engine::Ui::Scale(t, *card, 0.0f, 0.29)));
  if (Engine::Ui::Element* target = MoveTo()) {
    // The target's centre is read once, while the sequence is being built, so a target that moves
    // during the flight is not followed.
    sequence_.Insert(0.81,
                     ease(Engine::Ui::AnchorMove(t, *card, CardPositionFor(target->WorldCenter()), 0.29)));
    // The target swells as the card arrives: the card's move ends at 0.81 + 0.29 = 1.10 s, and the
    // last steps bring the target back to scale 1 and rotation 0 at 1.17 s.
    sequence_.Insert(0.98, ease(Engine::Ui::Scale(t, *target, 1.12f, 0.12)));
    sequence_.Insert(1.03, ease(Engine::Ui::Rotate(t, *target, -3.0f, 0.04)));
    sequence_.Insert(1.07, ease(Engine::Ui::Rotate(t, *target, 3.0f, 0.05)));
    sequence_.Insert(1.1, ease(Engine::Ui::Scale(t, *target, 1.0f, 0.07)));
    sequence_.Insert(1.12, ease(Engine::Ui::Rotate(t, *target, 0.0f, 0.05)));
  }
  sequence_.OnComplete([this] { OnCompleteButtonAnimation(); });
}

void AnimateCollectedItem::OnCompleteButtonAnimation() {
  // This relies on the finished sequence no longer counting as playing here; otherwise
  // ShowCollectedAnimation would return at once and the queue would stall until the next loot
  // event.
  if (!collectedItems_.empty()) ShowCollectedAnimation();
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers::ItemCollecting
