// The field lists of the EquipmentInfoWindow folder's widgets: the keys their templates use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/Ui/WidgetFields.h"
#include "ScenicLogic/Meta/EquipmentInfoWindow/ShopEquipmentInfoView.h"

namespace TW::RH::ScenicLogic::Meta::EquipmentInfoWindow {

// The list is built at the first call and shared by all later ones. Being a member, the function
// can name the private fields.
const Json::Fields<ShopEquipmentInfoView>& ShopEquipmentInfoView::JsonFields() {
  using Engine::Ui::TemplateField;
  using Engine::Ui::TemplatePaths;
  // Starts from the base widget's fields and adds its own. The quoted keys are what templates must
  // spell, whatever the member is called: "resources" fills resourcesPath_. "stats" uses
  // TemplatePaths because it fills a vector of paths, not one string.
  static const auto fields = Json::Extend<ShopEquipmentInfoView>(
      Engine::Ui::Widget::JsonFields(), TemplateField("closeButton", &ShopEquipmentInfoView::closeButton_),
      TemplateField("title", &ShopEquipmentInfoView::title_),
      TemplateField("description", &ShopEquipmentInfoView::description_),
      TemplateField("rarityLabel", &ShopEquipmentInfoView::rarityLabel_),
      TemplateField("levelLabel", &ShopEquipmentInfoView::levelLabel_),
      TemplateField("statsTitle", &ShopEquipmentInfoView::statsTitle_),
      TemplatePaths("stats", &ShopEquipmentInfoView::stats_),
      TemplateField("itemSlotBase", &ShopEquipmentInfoView::itemSlotBase_),
      TemplateField("resources", &ShopEquipmentInfoView::resourcesPath_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Meta::EquipmentInfoWindow
