#include "ScenicLogic/Meta/Settings/CreatorText.h"

#include "Engine/Ui/Element.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Injection/ScenicInjector.h"
#include "ScenicLogic/Localization/LocalizationManager.h"

namespace TW::RH::ScenicLogic::Meta::Settings {

void CreatorText::OnAttached() {
  Injection::ScenicInjector::Inject(*this);
}

void CreatorText::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  localization_ = provider.GetService<Localization::LocalizationManager>();
}

void CreatorText::SetText(const std::string& text) {
  auto* label = Owner().Get<Engine::Ui::Text>();
  if (label == nullptr) return;
  // Attached before the rules' services existed, the text takes the manager when it is first set after.
  if (!localization_) Injection::ScenicInjector::Inject(*this);
  if (localization_) label->SetFont(localization_->CurrentFontName());
  label->SetValue(text);
}

}  // namespace TW::RH::ScenicLogic::Meta::Settings
