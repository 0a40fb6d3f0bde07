/*
 * Draws one inventory entry into a panel and replays the panel's entrance on each Set. Inject
 * stores the atlas first and then runs the injector, which needs the complete object to hand the
 * services to. Set paints the widgets it can find by path and ends by starting the animation. A
 * missing atlas, widget or tween manager skips its own part only; without tweens the panel simply
 * stands in place, fully opaque.
 */
#include "ScenicLogic/Meta/Inventory/SelectionSlotLayoutsController.h"

#include <nlohmann/json.hpp>

#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiTweens.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/ItemSlotExtensions.h"

namespace TW::RH::ScenicLogic::Meta::Inventory {

using ScenicLogic::Common::UI::ElementAt;
using ScenicLogic::Common::UI::WidgetAt;
using TW::RH::Common::Vector2;
namespace Slots = UI::Screens::InventoryScreen::ItemSlotExtensions;

SelectionSlotLayoutsController::~SelectionSlotLayoutsController() {
  sequence_.Kill(false);
}

void SelectionSlotLayoutsController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  localization_ = provider.GetService<Localization::LocalizationManager>();
  tweens_ = provider.GetService<Engine::Tween::TweenManager>();
}

void SelectionSlotLayoutsController::Inject(std::shared_ptr<GameResources::AtlasSpritesResource> atlas) {
  resources_ = std::move(atlas);
  Injection::ScenicInjector::Inject(*this);
}

Vector2 SelectionSlotLayoutsController::Position() const {
  return Owner().WorldCenter();
}

void SelectionSlotLayoutsController::SetActive(bool on) {
  Owner().SetActive(on);
}

// Only equipment has a rarity and a level, so for other entries the background sprite and the
// level text are emptied instead of keeping the previous item's. Equipment at level 7 reads
// "Lv.7".
void SelectionSlotLayoutsController::Set(const UI::Screens::InventoryScreen::InventoryItemInfo& info) {
  const auto* equipment = std::get_if<CoreLogic::Equipment::EquipmentItemInfo>(&info);
  const CoreLogic::Items::IInventoryItemData* data = UI::Screens::InventoryScreen::DataOf(info);
  if (resources_) {
    if (auto* image = WidgetAt<Engine::Ui::Image>(Owner(), background_))
      image->SetSprite(equipment && equipment->Data
                           ? Slots::GetBackgroundItem(equipment->Data->Rarity, *resources_)
                           : std::string());
    if (auto* image = WidgetAt<Engine::Ui::Image>(Owner(), icon_))
      image->SetSprite(data ? Slots::GetSprite(data->Name(), *resources_) : std::string());
  }
  if (auto* label = WidgetAt<Engine::Ui::Text>(Owner(), descriptionLabel_)) {
    if (localization_) label->SetFont(localization_->CurrentFontName());
    label->SetValue(equipment && equipment->State ? fmt::format("Lv.{}", equipment->State->Level)
                                                  : std::string());
  }
  PlayAnimatiom();
}

void SelectionSlotLayoutsController::PlayAnimatiom() {
  Engine::Ui::Element* panel = ElementAt(Owner(), movingPanel_);
  if (panel == nullptr) return;
  // The rest position is read once. A later Set can arrive while the panel is still sliding, and
  // reading it then would take a point on the way as the new place to rest.
  if (!restPosition_) restPosition_ = panel->AnchoredPosition();
  // The running sequence stops before position and alpha are written, or it would go on moving the
  // panel against the new one.
  sequence_.Kill(false);
  auto* group = panel->Get<Engine::Ui::CanvasGroup>();
  if (!tweens_) {
    panel->SetAnchoredPosition(*restPosition_);
    if (group) group->SetAlpha(1.0f);
    return;
  }
  // With a rest position of (0, 20) the slide starts at (0, -80).
  panel->SetAnchoredPosition(*restPosition_ - Vector2(0.0f, Offset));
  if (group) group->SetAlpha(0.0f);
  sequence_ = tweens_->CreateSequence();
  // Slide and fade are both inserted at 0.0, so they run side by side and end together.
  sequence_.Insert(0.0, Engine::Ui::AnchorMove(*tweens_, *panel, *restPosition_, Duration));
  if (group) sequence_.Insert(0.0, Engine::Ui::Fade(*tweens_, *group, 1.0f, Duration));
  sequence_.SetUpdate(Engine::Tween::TimeKind::Real);
}

}  // namespace TW::RH::ScenicLogic::Meta::Inventory
