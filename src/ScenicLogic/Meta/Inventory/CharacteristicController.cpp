/*
 * Service injection hooks the change sources to one redraw and then draws once itself, so the
 * labels are filled without waiting for a change. A redraw reads the managers afresh and stores no
 * computed total, which is why the handlers can ignore what the event or signal carries. Labels
 * are found by path under the owner at each write, and one that is absent is skipped.
 */
#include "ScenicLogic/Meta/Inventory/CharacteristicController.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "Common/Events/EventManager.h"
#include "Common/MathUtils.h"
#include "CoreLogic/BattleLogic/UpgradeStats/Events/UpgradeStatsEvents.h"
#include "CoreLogic/Characteristics/CharacteristicsManager.h"
#include "CoreLogic/Equipment/EquipmentManager.h"
#include "CoreLogic/Talents/TalentManager.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Common/UI/WidgetPaths.h"
#include "ScenicLogic/Localization/LocalizationKeys.h"
#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::ScenicLogic::Meta::Inventory {

void CharacteristicController::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  equipmentManager_ = provider.GetService<CoreLogic::Equipment::EquipmentManager>();
  characteristicsManager_ = provider.GetService<CoreLogic::Characteristics::CharacteristicsManager>();
  localizationManager_ = provider.GetService<Localization::LocalizationManager>();
  talentManager_ = provider.GetService<CoreLogic::Talents::TalentManager>();
  eventManager_ = provider.GetService<CoreLogic::Events::EventManager>();
  // The check keeps a repeated injection from subscribing this object a second time.
  if (eventManager_ && !eventManager_->IsSubscribed<&CharacteristicController::OnStatsUpgraded>(this))
    eventManager_->SubscribeTo<&CharacteristicController::OnStatsUpgraded>(this);
  if (equipmentManager_)
    itemChanged_ = equipmentManager_->ItemChanged().Connect([this] { DisplayCharacteristics(); });
  if (talentManager_)
    talentUpgraded_ = talentManager_->OnTalentUpgraded().Connect(
        [this](CoreLogic::Talents::TalentType) { DisplayCharacteristics(); });
  DisplayCharacteristics();
}

void CharacteristicController::OnStatsUpgraded(
    const CoreLogic::BattleLogic::UpgradeStats::Events::StatsUpgradedEvent&) {
  DisplayCharacteristics();
}

void CharacteristicController::DisplayCharacteristics() {
  // The talent and event managers are not tested here: they only trigger redraws, so the totals
  // can be drawn without them.
  if (!characteristicsManager_ || !equipmentManager_ || !localizationManager_) return;
  using CoreLogic::Stats::Stat;
  namespace Keys = Localization::LocalizationKeys::Meta::Inventory;
  const auto write = [this](const std::string& path, Stat stat, float value) {
    auto* label = ScenicLogic::Common::UI::WidgetAt<Engine::Ui::Text>(Owner(), path);
    if (label == nullptr) return;
    label->SetFont(localizationManager_->CurrentFontName());
    label->SetValue(fmt::format("{} {}", localizationManager_->GetTranslation(Keys::StatKey(stat)),
                                TW::RH::Common::ClampToInt64(std::ceil(static_cast<double>(value)))));
  };
  // Rounding up happens after the multiplication. Damage 10.5 with a modifier of 1.5 gives 15.75
  // and shows 16; rounding the base first would give 16.5 and show 17.
  write(attack_, Stat::Damage,
        characteristicsManager_->DamageBase() * equipmentManager_->ItemDamageModifier());
  write(hp_, Stat::HP, characteristicsManager_->HpBase());
}

}  // namespace TW::RH::ScenicLogic::Meta::Inventory
