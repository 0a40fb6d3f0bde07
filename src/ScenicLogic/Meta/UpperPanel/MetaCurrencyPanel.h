// The upper panel's currency counter, over the rules' wallet.
#pragma once

#include <memory>
#include <string_view>

#include "ScenicLogic/UI/Currency/CurrencyPanel.h"

namespace TW::RH::ScenicLogic::Meta::UpperPanel {

class MetaCurrencyPanel final : public ScenicLogic::UI::Currency::CurrencyPanel {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Meta.UpperPanel.MetaCurrencyPanel";

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using P = MetaCurrencyPanel;
    static const auto fields = MakeFields<P>(
        Field("currencyType", &P::currencyType,
              EnumByName<CoreLogic::Currency::CurrencyType>()),
        Field("currencyCounterText", &P::currencyCounterText));
    return fields;
  }

 protected:
  [[nodiscard]] std::shared_ptr<CoreLogic::Currency::ICurrencyProvider> SelectCurrencyProvider() override;
};

}  // namespace TW::RH::ScenicLogic::Meta::UpperPanel
