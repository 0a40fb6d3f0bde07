// The upper panel's currency counter, over the rules' wallet.
#pragma once

#include <memory>
#include <string_view>

#include "Common/Json/Fields.h"
#include "ScenicLogic/UI/Currency/CurrencyPanel.h"

namespace TW::RH::ScenicLogic::Meta::UpperPanel {

class MetaCurrencyPanel final : public ScenicLogic::UI::Currency::CurrencyPanel {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Meta.UpperPanel.MetaCurrencyPanel";

  // Keys: ScenicLogic/Meta/MetaFields.cpp
  static const Json::Fields<MetaCurrencyPanel>& JsonFields();

 protected:
  [[nodiscard]] std::shared_ptr<CoreLogic::Currency::ICurrencyProvider> SelectCurrencyProvider() override;
};

}  // namespace TW::RH::ScenicLogic::Meta::UpperPanel
