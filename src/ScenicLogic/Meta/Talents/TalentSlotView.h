// One slot of the talent grid: the kind it shows, the side its tooltip opens to, and its background, icon,
// level and name. A talent never learned shows as a locked slot.
//
// Template fields: "talent" (a talent kind's name), "infoSide" ("Left", "Center" or "Right"), and the paths
// "background", "icon" (Images), "level", "name" (Texts). The slot's element carries a Button.
#pragma once

#include <memory>
#include <string>

#include "Common/Math/Color.h"
#include "CoreLogic/Talents/TalentType.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/TalentsScreen.h"
#include "ScenicLogic/UI/Common/BaseInfoController.h"

namespace TW::RH::CoreLogic::Talents {
class TalentBase;
}
namespace TW::RH::ScenicLogic::GameResources {
class AtlasSpritesResource;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Meta::Talents {

class TalentSlotView final : public Engine::Ui::WidgetOf<TalentSlotView> {
 public:
  static constexpr const char* kTypeName = "TalentSlotView";
  // The icon of a talent not learned yet: grey and faint.
  static constexpr TW::RH::Common::Color kNotLearnedTint{0.55f, 0.55f, 0.6f, 0.45f};

  // Keys: ScenicLogic/Meta/Talents/TalentsFields.cpp
  static const Json::Fields<TalentSlotView>& JsonFields();

  [[nodiscard]] CoreLogic::Talents::TalentType Type() const { return type_; }
  [[nodiscard]] ScenicLogic::UI::Common::BaseInfoSide InfoSide() const { return infoSide_; }
  [[nodiscard]] int32_t Level() const { return level_; }
  [[nodiscard]] const CoreLogic::Talents::TalentBase* Data() const { return data_; }

  void Inject(std::shared_ptr<GameResources::AtlasSpritesResource> sprites,
              std::shared_ptr<Localization::LocalizationManager> localization);
  void Initialize(const Battle::UI::WindowManagement::Windows::TalentsScreen::SlotColorSettings& colors);
  // Shows `data` at `level` (0: never learned).
  void Set(const CoreLogic::Talents::TalentBase* data, int32_t level);

  // The tooltip's head and body for what the slot shows now.
  [[nodiscard]] std::string TooltipTitle() const;
  [[nodiscard]] std::string TooltipText() const;

 private:
  CoreLogic::Talents::TalentType type_ = CoreLogic::Talents::TalentType::Strength;
  ScenicLogic::UI::Common::BaseInfoSide infoSide_ = ScenicLogic::UI::Common::BaseInfoSide::Center;
  std::string background_ = "background";
  std::string icon_ = "icon";
  std::string levelText_ = "level";
  std::string nameText_ = "name";

  int32_t level_ = 0;
  const CoreLogic::Talents::TalentBase* data_ = nullptr;
  std::shared_ptr<GameResources::AtlasSpritesResource> sprites_;
  std::shared_ptr<Localization::LocalizationManager> localization_;
};

}  // namespace TW::RH::ScenicLogic::Meta::Talents
