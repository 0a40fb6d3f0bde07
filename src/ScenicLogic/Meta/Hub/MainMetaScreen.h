// The hub's main page as a hub page: its interface is the page the HubController beside it builds (the
// chapter banner, Play, the side buttons). The controller enables it at hub start and whenever the main
// screen is requested.
#pragma once

#include <string_view>

#include "Common/Json/Fields.h"
#include "ScenicLogic/Meta/MetaScreen.h"

namespace TW::RH::ScenicLogic::Meta::Hub {

class MainMetaScreen final : public MetaScreen {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Meta.Hub.MainMetaScreen";

  // Keys: ScenicLogic/Meta/MetaFields.cpp
  static const Json::Fields<MainMetaScreen>& JsonFields();

  [[nodiscard]] ScreenType Type() const override { return ScreenType::Main; }

 protected:
  void OnInit() override {}
  void OnBeforeInitiallyDisabled() override {}
  void OnBeforeDisabled() override {}
  void OnAfterEnabled() override;
  void SetupData(const IMetaScreenData&) override {}
  [[nodiscard]] Engine::Ui::Element* PageRoot() const override;
};

}  // namespace TW::RH::ScenicLogic::Meta::Hub
