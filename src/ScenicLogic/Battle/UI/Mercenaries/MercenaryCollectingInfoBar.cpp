/*
 * Ties a screen label to a world transform and to one mercenary's state. Build creates the view,
 * Initialize then binds the mercenary, target and icon, and LateUpdate keeps the position current.
 * The view's visibility is switched separately from the game object's, so OnEnable and OnDisable
 * pass it on, while hidden_ overrides them once the mercenary stands at the altar.
 */
#include "ScenicLogic/Battle/UI/Mercenaries/MercenaryCollectingInfoBar.h"

#include <utility>

#include "Common/Events/EventManager.h"
#include "CoreLogic/BattleLogic/Mercenary/Events/MercenaryEvents.h"
#include "CoreLogic/BattleLogic/Mercenary/MercenaryManager.h"
#include "CoreLogic/Container/IServiceProvider.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "Engine/GameObject.h"
#include "Engine/Resources.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/World.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::Battle::UI::Mercenaries {

MercenaryCollectingInfoBar::MercenaryCollectingInfoBar() = default;
MercenaryCollectingInfoBar::~MercenaryCollectingInfoBar() = default;

void MercenaryCollectingInfoBar::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  mercenaryManager_ = provider.GetService<CoreLogic::BattleLogic::Mercenary::MercenaryManager>();
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  ui_ = provider.GetService<Engine::Ui::UiSystem>();
  resources_ = provider.GetService<Engine::Resources>();
}

bool MercenaryCollectingInfoBar::Build(std::string_view templateName) {
  // Services may not have been injected yet when the creator calls this, so they are fetched on
  // demand.
  if (!ui_ || !resources_) {
    Injection::ScenicInjector::Inject(*this);
  }
  // A repeated call keeps the existing view and ignores `templateName`.
  if (Root() != nullptr) return true;
  if (!ui_ || !resources_) return false;
  // The view starts out matching the object: not shown if Hide came first or if the object or a
  // parent is inactive.
  view_.Build(*ui_, *resources_, templateName, !hidden_ && GetGameObject().ActiveInHierarchy());
  return Root() != nullptr;
}

void MercenaryCollectingInfoBar::Initialize(std::string mercenaryId, Engine::Transform* target,
                                            std::string sprite) {
  mercenaryId_ = std::move(mercenaryId);
  target_ = target;
  if (Engine::Ui::Element* root = Root()) {
    if (Engine::Ui::Element* icon = root->Find("Icon")) {
      if (auto* image = icon->Get<Engine::Ui::Image>()) image->SetSprite(std::move(sprite));
    }
  }
  // A placement that happened before this label existed sends it no event, so the current state
  // has to be asked for.
  if (mercenaryManager_ && mercenaryManager_->IsMercenaryPlacedAtAltar(mercenaryId_)) Hide();
  // Places the label now instead of leaving it at its built position until the next LateUpdate.
  UpdatePosition();
}

// The amount is not stored: without a built view or an "Amount" child holding a text, it is
// dropped and must be sent again.
void MercenaryCollectingInfoBar::UpdateView(int64_t amount) {
  Engine::Ui::Element* root = Root();
  Engine::Ui::Element* label = root != nullptr ? root->Find("Amount") : nullptr;
  if (auto* text = label != nullptr ? label->Get<Engine::Ui::Text>() : nullptr)
    text->SetValue(CoreLogic::Currency::CurrencyManager::ConvertCurrency(amount));
}

void MercenaryCollectingInfoBar::UpdatePosition() {
  const Engine::Transform* target = target_.Get();
  // Once the target is gone the label is neither moved nor hidden; it keeps its last position.
  if (target == nullptr || !ui_) return;
  view_.Follow(GetWorld(), *ui_, target->Position());
}

void MercenaryCollectingInfoBar::Hide() {
  // Nothing sets this back to false, so enabling the object again does not bring the label back.
  hidden_ = true;
  view_.SetActive(false);
}

bool MercenaryCollectingInfoBar::IsShown() const {
  const Engine::Ui::Element* root = Root();
  // Looks at the root's own flag only, so an inactive parent element does not make this false.
  return root != nullptr && root->ActiveSelf();
}

std::string MercenaryCollectingInfoBar::Text() const {
  const Engine::Ui::Element* root = Root();
  const Engine::Ui::Element* label = root != nullptr ? root->Find("Amount") : nullptr;
  const auto* text = label != nullptr ? label->Get<Engine::Ui::Text>() : nullptr;
  return text != nullptr ? text->Value() : std::string();
}

std::string MercenaryCollectingInfoBar::Sprite() const {
  const Engine::Ui::Element* root = Root();
  const Engine::Ui::Element* icon = root != nullptr ? root->Find("Icon") : nullptr;
  const auto* image = icon != nullptr ? icon->Get<Engine::Ui::Image>() : nullptr;
  return image != nullptr ? image->Sprite() : std::string();
}

void MercenaryCollectingInfoBar::LateUpdate() {
  UpdatePosition();
}

void MercenaryCollectingInfoBar::OnEnable() {
  if (!eventManager_) {
    Injection::ScenicInjector::Inject(*this);
  }
  // The flag keeps a repeated enable from subscribing twice, which would call the handler twice
  // per event.
  if (eventManager_ && !subscribed_) {
    eventManager_->SubscribeTo<&MercenaryCollectingInfoBar::OnMercenaryPlacedAtAltar>(this);
    subscribed_ = true;
  }
  if (!hidden_) view_.SetActive(true);
}

void MercenaryCollectingInfoBar::OnDisable() {
  if (eventManager_ && subscribed_)
    eventManager_->UnSubscribeFrom<&MercenaryCollectingInfoBar::OnMercenaryPlacedAtAltar>(this);
  subscribed_ = false;
  view_.SetActive(false);
}

void MercenaryCollectingInfoBar::OnDestroy() {
  // Root() is null afterwards, and the methods that look up children then do nothing or return
  // empty text.
  view_.Destroy();
}

void MercenaryCollectingInfoBar::OnMercenaryPlacedAtAltar(
    const CoreLogic::BattleLogic::Mercenary::Events::MercenaryPlacedAtAltarEvent& e) {
  // The event is raised for whichever mercenary was placed, so labels of the others must ignore
  // it.
  if (e.MercenaryId == mercenaryId_) Hide();
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Mercenaries
