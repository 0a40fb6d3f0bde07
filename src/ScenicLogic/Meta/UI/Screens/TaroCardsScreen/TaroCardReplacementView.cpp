/*
 * Clones a card into a container and keeps a pointer to that one copy. The container owns the
 * element, so the pointer has to be dropped whenever the copy is destroyed. Making the copy and
 * showing the root are separate steps.
 */
#include "ScenicLogic/Meta/UI/Screens/TaroCardsScreen/TaroCardReplacementView.h"

#include <nlohmann/json.hpp>

#include "Engine/Ui/Element.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/TaroCards/TaroCardView.h"

namespace TW::RH::ScenicLogic::Meta::UI::Screens::TaroCardsScreen {

using ScenicLogic::Common::UI::ElementAt;

void TaroCardReplacementView::Create(const TaroCards::TaroCardView& card) {
  // Runs before the container check, so without a container the old copy is still removed and none
  // is held.
  ResetCard();
  Engine::Ui::Element* container = ElementAt(Owner(), cardContainer_);
  if (container == nullptr) return;
  Engine::Ui::Element& copy = container->Adopt(card.Owner().Clone());
  copy.SetName("card");
  copy.SetActive(true);
  copy.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  copy.SetAnchoredPosition({0.0f, 0.0f});
  copy.SetSize(card.Owner().Size());
  cardGo_ = &copy;
}

void TaroCardReplacementView::ResetCard() {
  if (cardGo_ != nullptr) {
    // Hidden at once, because destroyed elements are freed only at the end of the frame.
    cardGo_->SetActive(false);
    cardGo_->Destroy();
  }
  cardGo_ = nullptr;
}

void TaroCardReplacementView::Toggle(bool on) {
  if (Engine::Ui::Element* root = ElementAt(Owner(), rootGo_)) root->SetActive(on);
}

bool TaroCardReplacementView::IsShown() const {
  const Engine::Ui::Element* root = ElementAt(Owner(), rootGo_);
  return root != nullptr && root->ActiveSelf();
}

}  // namespace TW::RH::ScenicLogic::Meta::UI::Screens::TaroCardsScreen
