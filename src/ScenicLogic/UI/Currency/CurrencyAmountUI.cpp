/*
 * Shows a wallet amount in a label that belongs to a window's view. The constructor finds the
 * label and sets the icon once; OnEnable then connects to the wallet, and UpdateView rewrites the
 * text at each change until OnDisable or the destructor disconnects.
 */
#include "ScenicLogic/UI/Currency/CurrencyAmountUI.h"

#include <stdexcept>

#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::ScenicLogic::UI::Currency {

namespace {
Engine::Ui::Element* FindIn(Engine::Ui::Element& view, const std::string& path) {
  return path.empty() ? nullptr : view.Find(path);
}
}  // namespace

CurrencyAmountUI::CurrencyAmountUI(Engine::Ui::Element& view, const Fields& fields,
                                   const GameResources::CurrencyIcons& currencyAtlas,
                                   std::shared_ptr<CoreLogic::Currency::ICurrencyProvider> currencyManager,
                                   std::shared_ptr<Localization::LocalizationManager> localizationManager)
    : currencyType_(fields.currencyType),
      amount_(FindIn(view, fields.amount)),
      currencyManager_(std::move(currencyManager)),
      localizationManager_(std::move(localizationManager)) {
  Engine::Ui::Element* icon = FindIn(view, fields.currencyImage);
  auto* image = icon != nullptr ? icon->Get<Engine::Ui::Image>() : nullptr;
  if (image == nullptr) return;
  // Only a runtime_error counts as a missing icon; an exception of another kind leaves the
  // constructor.
  try {
    image->SetSprite(currencyAtlas.Get(currencyType_, GameResources::CurrencyViewPlacement::Default));
  } catch (const std::runtime_error&) {
    // No icon of this currency: the authored image stays.
  }
}

void CurrencyAmountUI::OnEnable() {
  // Drops an earlier connection first, so enabling twice without a disable between does not leave
  // two.
  changed_.Disconnect();
  if (currencyManager_)
    changed_ = currencyManager_->CurrencyAmountChanged().Connect([this] { UpdateView(); });
  UpdateView();
}

void CurrencyAmountUI::OnDisable() {
  changed_.Disconnect();
}

void CurrencyAmountUI::UpdateView() const {
  auto* text = amount_ != nullptr ? amount_->Get<Engine::Ui::Text>() : nullptr;
  if (text == nullptr || !currencyManager_) return;
  // The font is read again at each refresh, so a changed font shows with the next amount update or
  // enable.
  if (localizationManager_) text->SetFont(localizationManager_->CurrentFontName());
  text->SetValue(std::to_string(currencyManager_->GetCurrencyAmount(currencyType_)));
}

}  // namespace TW::RH::ScenicLogic::UI::Currency
