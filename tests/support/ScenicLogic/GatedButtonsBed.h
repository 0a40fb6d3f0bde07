// A HUD bed for the level-gated buttons: the packed HUD template as a root over a scripted hero level,
// an unlock table of four window buttons, an in-memory quick-save map, the shop's badge flags and English
// texts.
#pragma once

#include <memory>
#include <vector>

#include "Common/Signal.h"
#include "CoreLogic/BattleLogic/IBattleProgression.h"
#include "CoreLogic/Defaults/Data/CommonData.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/QuickSave/QuickSaveManager.h"
#include "CoreLogic/Shop/ShopViewManager.h"
#include "CoreLogic/UI/UnlockUIButtonsData.h"
#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/ScenicComponents.h"
#include "ScenicTestWorld.h"
#include "TestPaths.h"

namespace TW::RH::Tests::HudButtons {

namespace CL = TW::RH::CoreLogic;

// The hero's level, raised by the test.
class ScriptedProgression final : public CL::BattleLogic::IBattleProgression {
 public:
  [[nodiscard]] int32_t ProgressionLevel() const override { return level; }
  [[nodiscard]] int32_t ProgressionMaxLevel() const override { return maxLevel; }
  [[nodiscard]] TW::RH::Common::Signal<int32_t>& LevelUp() override { return levelUp; }
  void RiseTo(int32_t value) {
    level = value;
    levelUp.Emit(value);
  }

  int32_t level = 1;
  int32_t maxLevel = 20;
  TW::RH::Common::Signal<int32_t> levelUp;
};

class GatedButtonsBed {
 public:
  explicit GatedButtonsBed(std::vector<CL::UI::UnlockUIButtonsData> rows = DefaultRows()) : tw(ContentDir()) {
    auto common = std::make_shared<CL::Defaults::Data::CommonData>();
    common->UnlockUIButtons() = std::move(rows);
    defs = std::make_shared<CL::Defaults::DefsManager>(tw.saves, nullptr, tw.bus, common, nullptr, nullptr,
                                                       nullptr, nullptr);
    quickSave = std::make_shared<CL::QuickSave::QuickSaveManager>(tw.saves, nullptr, tw.bus);
    quickSave->Setup();
    tw.services.AddInstance<CL::BattleLogic::IBattleProgression>(progression);
    tw.services.AddInstance(defs);
    tw.services.AddInstance(quickSave);
    tw.services.AddInstance(shopView);
    tw.AddLocalization();
    tw.Install();
  }

  // The packed battle HUD, built now (its gated widgets read the level as they attach).
  Engine::Ui::Element& AddHud() {
    return tw.ui->AddRoot(
        Engine::Ui::LoadWindowTemplate(*tw.resources, "BattleHud", ScenicLogic::WidgetTypes()));
  }

  // The buttons' rows and the shop sections' of the packed table: a key the table lacks stays locked.
  static std::vector<CL::UI::UnlockUIButtonsData> DefaultRows() {
    return {{"shop_button", 2},           {"daily_quests_button", 3}, {"achievements_button", 4},
            {"battle_pass_button", 6},    {"shop_section_chests", 2}, {"shop_section_coins", 3},
            {"shop_section_crystals", 5}, {"shop_section_no_ads", 3}};
  }

  ScenicTestWorld tw;
  std::shared_ptr<ScriptedProgression> progression = std::make_shared<ScriptedProgression>();
  std::shared_ptr<CL::Defaults::DefsManager> defs;
  std::shared_ptr<CL::QuickSave::QuickSaveManager> quickSave;
  std::shared_ptr<CL::Shop::ShopViewManager> shopView =
      std::make_shared<CL::Shop::ShopViewManager>(nullptr, nullptr, tw.bus);
};

}  // namespace TW::RH::Tests::HudButtons
