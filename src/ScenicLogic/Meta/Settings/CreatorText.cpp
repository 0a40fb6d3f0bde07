#include "ScenicLogic/Meta/Settings/CreatorText.h"

#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::ScenicLogic::Meta::Settings {

void CreatorText::SetText(const std::string& text) {
  auto* label = Owner().Get<Engine::Ui::Text>();
  if (label == nullptr) return;
  const auto provider = CoreLogic::Container::GlobalServiceProvider::GetProvider();
  if (const auto localization =
          provider ? provider->GetService<Localization::LocalizationManager>() : nullptr)
    label->SetFont(localization->CurrentFontName());
  label->SetValue(text);
}

}  // namespace TW::RH::ScenicLogic::Meta::Settings
