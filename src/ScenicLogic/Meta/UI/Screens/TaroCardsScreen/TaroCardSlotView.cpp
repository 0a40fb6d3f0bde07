/*
 * Shows the state of one slot by switching child elements on and off. Each lock kind has a Toggle
 * method that first turns every mark off and then turns on what applies, so calls do not add up
 * and the last one wins. The slot also points to the card it holds, set by SetCard and dropped by
 * Clear, and the replace button depends on that pointer. The level table and the translations need
 * the services injected on attachment.
 */
#include "ScenicLogic/Meta/UI/Screens/TaroCardsScreen/TaroCardSlotView.h"

#include "Engine/Resources.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/UI/Screens/TaroCardsScreen/TaroCardSelectionButton.h"

namespace TW::RH::ScenicLogic::Meta::UI::Screens::TaroCardsScreen {

using ScenicLogic::Common::UI::ElementAt;
using ScenicLogic::Common::UI::WidgetAt;

void TaroCardSlotView::OnAttached() {
  Injection::ScenicInjector::Inject(*this);
}

void TaroCardSlotView::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  resources_ = provider.GetService<Engine::Resources>();
  localization_ = provider.GetService<Localization::LocalizationManager>();
}

void TaroCardSlotView::Tick(float) {
  Start();
}

void TaroCardSlotView::Start() {
  if (started_) return;
  started_ = true;
  if (auto* button = WidgetAt<Engine::Ui::Button>(Owner(), replaceCardButton_))
    replace_ = button->OnClick().Subscribe([this] { OnClicked.Emit(this); });
}

int32_t TaroCardSlotView::UnlockLevel() const {
  // Loaded on first use and then kept. An empty table is kept too when the path is empty or the
  // load fails, so the load is not tried again; call this only after the services are injected.
  if (!table_) {
    table_.emplace();
    if (resources_ && !unlockLevelsTable_.empty())
      if (auto loaded = resources_->Load<Data::TaroCardSlotsUnlockLevelsTable>(unlockLevelsTable_))
        table_ = std::move(*loaded);
  }
  return table_->UnlockLevel(equipmentPlace_);
}

void TaroCardSlotView::Show(const std::string& path, bool on) const {
  // An empty path is skipped, so a template can leave a mark out.
  if (Engine::Ui::Element* element = ElementAt(Owner(), path); element && !path.empty())
    element->SetActive(on);
}

void TaroCardSlotView::DisableAll() {
  Show(availableGo_, false);
  Show(levelGo_, false);
  Show(battlePassGo_, false);
  if (subscriptionGo_ != nullptr) subscriptionGo_->SetActive(false);
}

void TaroCardSlotView::ToggleLevel(bool open) {
  DisableAll();
  Show(availableGo_, open);
  // A closed premium slot shows no level mark here; its own Toggle method shows the subscription
  // or battle pass mark.
  Show(levelGo_, !open && !IsPremium());
  if (auto* label = levelText_.empty() ? nullptr : WidgetAt<Engine::Ui::Text>(Owner(), levelText_);
      label && localization_) {
    label->SetFont(localization_->CurrentFontName());
    label->SetValue(localization_->GetTranslation(LevelUnlockText, UnlockLevel()));
  }
}

void TaroCardSlotView::ToggleSubscription(bool open) {
  DisableAll();
  Show(availableGo_, open);
  if (!IsSubscription() || open) return;
  // The icon is cloned the first time it is needed and reused afterwards; DisableAll only hides
  // it.
  if (subscriptionGo_ == nullptr) {
    Engine::Ui::Element* container = ElementAt(Owner(), subscriptionIconContainer_);
    const Engine::Ui::Element* source = ElementAt(Owner(), subscriptionIconTemplate_);
    if (container == nullptr || source == nullptr || subscriptionIconTemplate_.empty()) return;
    Engine::Ui::Element& icon = container->Adopt(source->Clone());
    icon.SetName("subscriptionIcon");
    subscriptionGo_ = &icon;
  }
  subscriptionGo_->SetActive(true);
}

void TaroCardSlotView::ToggleBattlePass(bool open) {
  DisableAll();
  Show(availableGo_, open);
  Show(battlePassGo_, IsBattlePass() && !open);
}

void TaroCardSlotView::ToggleReplaceButton(bool on) {
  // Decided at the time of the call, so call it again after SetCard or Clear.
  Show(replaceCardButton_, on && currentCard_ != nullptr);
}

// A card already held is not removed here, so call Clear first.
TaroCardSelectionButton* TaroCardSlotView::SetCard(const Engine::Ui::Element& cardTemplate) {
  Engine::Ui::Element* container = ElementAt(Owner(), cardContainer_);
  if (container == nullptr) return nullptr;
  Engine::Ui::Element& card = container->Adopt(cardTemplate.Clone());
  card.SetActive(true);
  currentCard_ = card.Get<TaroCardSelectionButton>();
  // A clone without the card button could not be reached through the slot later, so it is removed
  // at once.
  if (currentCard_ == nullptr) card.Destroy();
  return currentCard_;
}

void TaroCardSlotView::Clear() {
  if (currentCard_ == nullptr) return;
  // The actions go first, because the element lives on until the end of the frame and must not run
  // them meanwhile.
  currentCard_->ClearActions();
  currentCard_->Owner().SetActive(false);
  currentCard_->Owner().Destroy();
  currentCard_ = nullptr;
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Screens::TaroCardsScreen
