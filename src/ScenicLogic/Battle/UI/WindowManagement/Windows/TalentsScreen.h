// The talents screen the talent dealer opens: a full-screen battle window, not pausing the game, that
// hosts the talent grid and the random-upgrade result (both of the talents feature), gives them the
// talent sprites and the slot colours, shows the result when a talent is upgraded and closes on its
// close button. The grid is refreshed every time the screen is shown.
//
// Template fields ("window": {"fields": {...}}):
//   "spritesResource": the talent sprite atlas; "talentsView", "upgradeView", "closeButton": paths in the
//   window's view; "colorSettings": {"settings": [{"type": "Blue", "backgroundSmall": "...",
//   "background": "..."}, ...]}. The view's root carries a LayoutElement, sized to the screen.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "CoreLogic/Talents/TalentType.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Battle/BattleWindow.h"
#include "ScenicLogic/Battle/Types/WindowData.h"

namespace TW::RH::Engine::Ui {
class UiSystem;
}

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

class TalentsScreen;

namespace TalentsScreenTypes {

enum class SlotColorType : int32_t { Grey = 0, Blue = 1, Violet = 2 };

}  // namespace TalentsScreenTypes
}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows

namespace TW::RH::Common {
template <>
inline constexpr bool
    kNamedEnum<ScenicLogic::Battle::UI::WindowManagement::Windows::TalentsScreenTypes::SlotColorType> = true;
}  // namespace TW::RH::Common

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

// The talent grid and the upgrade result as the screen drives them; the talents feature's views
// implement them as widgets on the elements the template names.
class ITalentsView : public Engine::Ui::Widget {
 public:
  virtual void Initialize(const std::string& sprites, const TalentsScreen& screen) = 0;
  virtual void UpdateViews() = 0;
  // The screen was hidden: whatever the grid was playing ends, and blocks nothing any more.
  virtual void OnHidden() = 0;
  // Raised with the type of each upgraded talent.
  [[nodiscard]] virtual Engine::Ui::Stream<CoreLogic::Talents::TalentType>& OnTalentUpdated() = 0;
};

class ITalentsUpgradeView : public Engine::Ui::Widget {
 public:
  virtual void Initialize(const std::string& sprites, const TalentsScreen& screen) = 0;
  // `completed` may be empty.
  virtual void Show(CoreLogic::Talents::TalentType type, std::function<void()> completed) = 0;
};

class TalentsScreen final : public BattleWindowOf<Types::TalentsWindowData> {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.UI.WindowManagement.Windows.TalentsScreen";

  using SlotColorType = TalentsScreenTypes::SlotColorType;

  struct SlotColorSetting {
    SlotColorType type = SlotColorType::Grey;
    std::string backgroundSmall;  // sprite ids
    std::string background;

    [[nodiscard]] SlotColorType ColorType() const { return type; }
    [[nodiscard]] const std::string& BackgroundSmall() const { return backgroundSmall; }
    [[nodiscard]] const std::string& Background() const { return background; }

    // Keys: ScenicLogic/Battle/UI/UIFields.cpp
    static const Json::Fields<SlotColorSetting>& JsonFields();
  };

  struct SlotColorSettings {
    std::vector<SlotColorSetting> settings;

    // Blue for EnhanceEquipment, TimeReward and Glory, Grey for every other type; never Violet.
    [[nodiscard]] static SlotColorType GetColorType(CoreLogic::Talents::TalentType type);
    // The first setting of the talent's colour (or of `color`), or none.
    [[nodiscard]] const SlotColorSetting* GetSetting(CoreLogic::Talents::TalentType type) const {
      return GetSetting(GetColorType(type));
    }
    [[nodiscard]] const SlotColorSetting* GetSetting(SlotColorType color) const;

    // Keys: ScenicLogic/Battle/UI/UIFields.cpp
    static const Json::Fields<SlotColorSettings>& JsonFields();
  };

  // Keys: ScenicLogic/Battle/UI/UIFields.cpp
  static const Json::Fields<TalentsScreen>& JsonFields();

  [[nodiscard]] bool IsNeedToPauseGame() const override { return false; }
  [[nodiscard]] const SlotColorSettings& ColorSettings() const { return colorSettings_; }
  [[nodiscard]] const std::string& SpritesResource() const { return spritesResource_; }

  // The view's preferred size becomes the screen's size in pixels.
  void SetupSize();

  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  void OnCreated() override;

 private:
  [[nodiscard]] ITalentsView* TalentsView() const;
  [[nodiscard]] ITalentsUpgradeView* UpgradeView() const;
  void OnTalentUpdated(CoreLogic::Talents::TalentType type);

  std::shared_ptr<Engine::Ui::UiSystem> ui_;
  std::string spritesResource_;
  std::string talentsView_;
  std::string upgradeView_;
  SlotColorSettings colorSettings_;
  std::string closeButton_;
  Engine::Ui::Subscription close_;
  Engine::Ui::Subscription talentUpdated_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
