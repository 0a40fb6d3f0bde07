#include "ScenicLogic/Meta/UpperPanel/MetaCurrencyPanel.h"

#include "CoreLogic/Container/IServiceProvider.h"
#include "CoreLogic/Currency/CurrencyManager.h"

namespace TW::RH::ScenicLogic::Meta::UpperPanel {

std::shared_ptr<CoreLogic::Currency::ICurrencyProvider> MetaCurrencyPanel::SelectCurrencyProvider() {
  const auto services = Services();
  return services ? services->GetService<CoreLogic::Currency::CurrencyManager>() : nullptr;
}

}  // namespace TW::RH::ScenicLogic::Meta::UpperPanel
