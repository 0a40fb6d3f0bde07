// The field lists of the TaroCards folder's widgets: the keys their templates use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/Ui/WidgetFields.h"
#include "ScenicLogic/TaroCards/TaroCardInfoWindow.h"
#include "ScenicLogic/TaroCards/TaroCardView.h"
#include "ScenicLogic/TaroCards/TaroCardsDeckView.h"

namespace TW::RH::ScenicLogic::TaroCards {

// Builds the list on the first call and hands out the same object afterwards. Each entry ties a
// template key to a member pointer, so renaming a member leaves its key alone, while changing a
// key string means changing the templates that use it too. As a member function it may name the
// class's non-public members.
const Json::Fields<TaroCardInfoWindow>& TaroCardInfoWindow::JsonFields() {
  using Engine::Ui::TemplateField;
  // The list of the base PopUpWindow goes in first and the window's own entries extend it, so a
  // key the base already declares need not be repeated here.
  static const auto fields = Json::Extend<TaroCardInfoWindow>(
      TaroCardInfoWindow::PopUpWindow::JsonFields(),
      TemplateField("cardContainer", &TaroCardInfoWindow::cardContainer_),
      TemplateField("afterBuffInfoGo", &TaroCardInfoWindow::afterBuffInfoGo_),
      TemplateField("cardNameText", &TaroCardInfoWindow::cardNameText_),
      TemplateField("cardDescriptionText", &TaroCardInfoWindow::cardDescriptionText_),
      TemplateField("enhancementNameText", &TaroCardInfoWindow::enhancementNameText_),
      TemplateField("startPercentsText", &TaroCardInfoWindow::startPercentsText_),
      TemplateField("finalPercentsText", &TaroCardInfoWindow::finalPercentsText_),
      TemplateField("enhancementCostText", &TaroCardInfoWindow::enhancementCostText_),
      TemplateField("enhancementDefaultText", &TaroCardInfoWindow::enhancementDefaultText_),
      TemplateField("unequipButton", &TaroCardInfoWindow::unequipButton_),
      TemplateField("equipButton", &TaroCardInfoWindow::equipButton_),
      TemplateField("enhanceButton", &TaroCardInfoWindow::enhanceButton_),
      TemplateField("closeButton", &TaroCardInfoWindow::closeButton_));
  // Refers to a function-local static, so callers may keep the reference after the call.
  return fields;
}

const Json::Fields<TaroCardView>& TaroCardView::JsonFields() {
  using Engine::Ui::TemplateField;
  // Extends the plain Widget list, since the card is not a pop-up. A new member that a template
  // must fill needs an entry here; without one this list does not connect it to a key.
  static const auto fields = Json::Extend<TaroCardView>(
      Engine::Ui::Widget::JsonFields(), TemplateField("backgroundIcon", &TaroCardView::backgroundIcon_),
      TemplateField("frameIcon", &TaroCardView::frameIcon_),
      TemplateField("progressTransform", &TaroCardView::progressTransform_),
      TemplateField("progressText", &TaroCardView::progressText_),
      TemplateField("maxText", &TaroCardView::maxText_), TemplateField("glowIcon", &TaroCardView::glowIcon_),
      TemplateField("effectIcon", &TaroCardView::effectIcon_));
  return fields;
}

const Json::Fields<TaroCardsDeckView>& TaroCardsDeckView::JsonFields() {
  using Engine::Ui::TemplateField;
  using Engine::Ui::TemplatePaths;
  // The key "slots" is bound through TemplatePaths, while the other entries added here use
  // TemplateField. Keep that difference when entries are moved or copied.
  static const auto fields = Json::Extend<TaroCardsDeckView>(
      Engine::Ui::Widget::JsonFields(), TemplateField("root", &TaroCardsDeckView::root_),
      TemplateField("closeButton", &TaroCardsDeckView::closeButton_),
      TemplateField("closeAllInfosButton", &TaroCardsDeckView::closeAllInfosButton_),
      TemplateField("taroCardButtonTemplate", &TaroCardsDeckView::taroCardButtonTemplate_),
      TemplateField("deckCardsView", &TaroCardsDeckView::deckCardsView_),
      TemplateField("cardReplacementView", &TaroCardsDeckView::cardReplacementView_),
      TemplateField("slotsContainer", &TaroCardsDeckView::slotsContainer_),
      TemplateField("collectedContainer", &TaroCardsDeckView::collectedContainer_),
      TemplateField("infoButton", &TaroCardsDeckView::infoButton_),
      TemplatePaths("slots", &TaroCardsDeckView::slots_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::TaroCards
