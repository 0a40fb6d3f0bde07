// The skins button of the hero selection: shown only for a hero with more than his default skin, with a
// badge while one of his skins is not yet seen; a tap opens his skins.
//
// Template fields: "notification" (the badge's path). The element carries a Button.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Common/Signal.h"
#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Meta/UI/Screens/InventoryScreen/InventoryItemInfo.h"

namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen::CharacterSelect {

class SkinsLayoutButton final : public Engine::Ui::WidgetOf<SkinsLayoutButton> {
 public:
  static constexpr const char* kTypeName = "SkinsLayoutButton";
  SkinsLayoutButton() = default;
  // A copy keeps the template's settings only.
  SkinsLayoutButton(const SkinsLayoutButton&) = default;
  SkinsLayoutButton& operator=(const SkinsLayoutButton&) = delete;

  // Keys: ScenicLogic/Meta/UI/Screens/ScreensFields.cpp
  static const Json::Fields<SkinsLayoutButton>& JsonFields();
  void OnAttached() override;
  void Set(bool hasSkins, bool hasNewSkins) const;

  Engine::Ui::Fresh<Signal<>> OnClick;

 private:
  std::string notification_ = "notification";
  Engine::Ui::Fresh<Engine::Ui::Subscription> click_;
};

}  // namespace TW::RH::ScenicLogic::Meta::UI::Screens::InventoryScreen::CharacterSelect
