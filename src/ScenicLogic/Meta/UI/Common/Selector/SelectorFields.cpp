// The field list of the selectors' shared base, made for each selector: the keys their templates use.
#include "Engine/Ui/WidgetFields.h"
#include "ScenicLogic/Meta/Inventory/CharacterSelect/CharacterSelectLayoutController.h"
#include "ScenicLogic/Meta/UI/Common/Selector/BaseSelectorController.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/HeroesSkins/HeroesSkinsSelectorController.h"

namespace TW::RH::ScenicLogic::Meta::UI::Common::Selector {

// The header only declares this function and the body is here, so other source files can link
// against it only for the pairs instantiated below. A new selector needs its header included above
// and its own instantiation.
template <class T, class Derived>
const Json::Fields<BaseSelectorController<T, Derived>>& BaseSelectorController<T, Derived>::JsonFields() {
  using Engine::Ui::TemplateField;
  // Built at the first call and kept until the program ends, so the returned reference stays
  // valid. Each pair of card and list has its own.
  static const auto fields = Json::Extend<BaseSelectorController>(
      Engine::Ui::Widget::JsonFields(), TemplateField("viewTemplate", &BaseSelectorController::viewTemplate_),
      TemplateField("container", &BaseSelectorController::container_),
      Engine::Ui::TemplatePaths("views", &BaseSelectorController::viewPaths_));
  return fields;
}

// The two arguments must be exactly those the list passes to its base class; another pair would be
// a different template with a different function.
template const Json::Fields<BaseSelectorController<Inventory::CharacterSelect::HeroSelectionViewController,
                                                   Inventory::CharacterSelect::HeroesSelectorController>>&
BaseSelectorController<Inventory::CharacterSelect::HeroSelectionViewController,
                       Inventory::CharacterSelect::HeroesSelectorController>::JsonFields();
template const Json::Fields<
    BaseSelectorController<Screens::InventoryScreen::HeroesSkins::SkinSelectionView,
                           Screens::InventoryScreen::HeroesSkins::HeroesSkinsSelectorController>>&
BaseSelectorController<Screens::InventoryScreen::HeroesSkins::SkinSelectionView,
                       Screens::InventoryScreen::HeroesSkins::HeroesSkinsSelectorController>::JsonFields();

}  // namespace TW::RH::ScenicLogic::Meta::UI::Common::Selector
