// A window's label of one wallet currency: its icon, and the amount in full digits, kept current while the
// label is enabled (its window shown). The owning window enables it when it shows and disables it when it
// hides; the label and the icon belong to that window's view and outlive this part.
#pragma once

#include <memory>
#include <string>

#include "Common/EnumNames.h"
#include "Common/Json/Fields.h"
#include "Common/Signal.h"
#include "CoreLogic/Currency/CurrencyType.h"
#include "CoreLogic/Currency/ICurrencyProvider.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/GameResources/CurrencyIcons.h"

namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::UI::Currency {

class CurrencyAmountUI {
 public:
  // Template fields: the currency and the paths of the label and the icon within the window's view.
  struct Fields {
    CoreLogic::Currency::CurrencyType currencyType = CoreLogic::Currency::CurrencyType::Soft;
    std::string amount;
    std::string currencyImage;

    // Keys: ScenicLogic/UI/UIFields.cpp
    static const Json::Fields<Fields>& JsonFields();
  };

  // Puts the currency's default icon in the image; a currency the atlas has no icon for keeps the image
  // as authored. Without a wallet the label shows nothing.
  CurrencyAmountUI(Engine::Ui::Element& view, const Fields& fields,
                   const GameResources::CurrencyIcons& currencyAtlas,
                   std::shared_ptr<CoreLogic::Currency::ICurrencyProvider> currencyManager,
                   std::shared_ptr<Localization::LocalizationManager> localizationManager);
  CurrencyAmountUI(const CurrencyAmountUI&) = delete;
  CurrencyAmountUI& operator=(const CurrencyAmountUI&) = delete;
  ~CurrencyAmountUI() { OnDisable(); }

  // Follows the wallet from now on and shows its amount at once.
  void OnEnable();
  void OnDisable();

 private:
  void UpdateView() const;

  CoreLogic::Currency::CurrencyType currencyType_;
  Engine::Ui::Element* amount_ = nullptr;
  std::shared_ptr<CoreLogic::Currency::ICurrencyProvider> currencyManager_;
  std::shared_ptr<Localization::LocalizationManager> localizationManager_;
  Connection changed_;
};

}  // namespace TW::RH::ScenicLogic::UI::Currency
