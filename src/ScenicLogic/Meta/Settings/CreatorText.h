// A text of the credits: the label on its own element, which SetText writes in the current language's
// font. The credits' own text comes from the template; nothing in the game calls SetText.
//   {"type": "CreatorText"}
#pragma once

#include <memory>
#include <string>

#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Meta::Settings {

class CreatorText final : public Engine::Ui::WidgetOf<CreatorText>, public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "CreatorText";
  // Takes the localization manager.
  void OnAttached() override;
  // The current language's font, then `text`; nothing without a label on the element.
  void SetText(const std::string& text);
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;

 private:
  Engine::Ui::Fresh<std::shared_ptr<Localization::LocalizationManager>> localization_;
};

}  // namespace TW::RH::ScenicLogic::Meta::Settings
