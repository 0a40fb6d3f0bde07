/*
 * Supplies the inherited currency panel with its provider, which is whatever `Wallet()` returns at
 * that moment.
 */
#include "ScenicLogic/Meta/UpperPanel/MetaCurrencyPanel.h"

#include "CoreLogic/Currency/CurrencyManager.h"

namespace TW::RH::ScenicLogic::Meta::UpperPanel {

std::shared_ptr<CoreLogic::Currency::ICurrencyProvider> MetaCurrencyPanel::SelectCurrencyProvider() {
  return Wallet();
}

}  // namespace TW::RH::ScenicLogic::Meta::UpperPanel
