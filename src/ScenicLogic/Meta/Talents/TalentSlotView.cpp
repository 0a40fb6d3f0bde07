/*
 * Draws one talent slot and answers for its tooltip. Initialize picks the background sprite for
 * the slot's kind, Set stores the talent and level and redraws, and the tooltip methods read that
 * stored pair later. Inject has to come before Set, or the icon stays blank and the texts show
 * bare keys. Child widgets are looked up by path on each call, and a missing one is skipped.
 */
#include "ScenicLogic/Meta/Talents/TalentSlotView.h"

#include "CoreLogic/Talents/TalentBase.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/GameResources/AtlasSpritesResource.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/Talents/TalentTexts.h"

namespace TW::RH::ScenicLogic::Meta::Talents {

using ScenicLogic::Common::UI::ElementAt;
using ScenicLogic::Common::UI::WidgetAt;

void TalentSlotView::Inject(std::shared_ptr<GameResources::AtlasSpritesResource> sprites,
                            std::shared_ptr<Localization::LocalizationManager> localization) {
  sprites_ = std::move(sprites);
  localization_ = std::move(localization);
}

void TalentSlotView::Initialize(
    const Battle::UI::WindowManagement::Windows::TalentsScreen::SlotColorSettings& colors) {
  const auto* setting = colors.GetSetting(type_);
  if (auto* image = WidgetAt<Engine::Ui::Image>(Owner(), background_); image && setting)
    image->SetSprite(setting->BackgroundSmall());
}

void TalentSlotView::Set(const CoreLogic::Talents::TalentBase* data, int32_t level) {
  // Only the pointer is kept, and the tooltip methods follow it later, so the talent has to live
  // until the next Set or the end of the slot.
  data_ = data;
  level_ = level;
  auto* icon = WidgetAt<Engine::Ui::Image>(Owner(), icon_);
  Engine::Ui::Element* background = ElementAt(Owner(), background_);
  auto* levelLabel = WidgetAt<Engine::Ui::Text>(Owner(), levelText_);
  auto* name = WidgetAt<Engine::Ui::Text>(Owner(), nameText_);
  const bool learned = level > 0 && data != nullptr;
  // A talent not learned yet still shows its icon, dimmed: the grid reads as thirteen talents to learn,
  // not thirteen equal blanks.
  if (icon) {
    // The sprite goes by type_, not by data, so a null talent still has its icon.
    icon->SetSprite(TalentSprite(sprites_.get(), type_));
    icon->SetColor(learned ? Engine::Ui::kWhite : kNotLearnedTint);
  }
  // If the path leads to the slot's own element, switching it off would hide the icon and name as
  // well, so that case is left alone.
  if (background && background != &Owner()) background->SetActive(learned);
  if (levelLabel) levelLabel->SetEnabled(learned);
  if (!learned) {
    if (name) name->SetValue(Translate(localization_.get(), "Window_talents_not_learned"));
    return;
  }
  if (name) name->SetValue(Translate(localization_.get(), data->LocalizationKeyName()));
  if (levelLabel) levelLabel->SetValue(LevelCaption(localization_.get(), *data, level));
}

std::string TalentSlotView::TooltipTitle() const {
  if (level_ <= 0 || data_ == nullptr)
    return Translate(localization_.get(), "Window_talents_not_learned_info_head");
  return Translate(localization_.get(), data_->LocalizationKeyName());
}

std::string TalentSlotView::TooltipText() const {
  if (level_ <= 0 || data_ == nullptr) return Translate(localization_.get(), "Window_talents_not_learned");
  const std::string format = Translate(localization_.get(), data_->LocalizationKeyInfo());
  // The value is formatted twice: a parameter 5 in the talent's format "+{0}%" gives "+5%", which
  // then fills "{0}" here.
  if (format.find("{0}") == std::string::npos) return format;
  return Localization::LocalizationManager::Format(format, {FormattedValue(*data_, level_)});
}

}  // namespace TW::RH::ScenicLogic::Meta::Talents
