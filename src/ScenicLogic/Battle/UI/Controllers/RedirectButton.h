// A button that opens an outside link named by a key of the definitions' link table ("urlData"). Only
// http and https addresses are opened, since the table can come from a download; a key with no address,
// or an address of any other kind, makes the click do nothing (logged once at lookup).
//
// Widget fields: "urlKey" (the table key). The button is the one on the same element.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Ui/Fresh.h"
#include "Engine/Ui/Stream.h"
#include "Engine/Ui/Widget.h"
#include "ScenicLogic/Injection/IInjectableComponent.h"

namespace TW::RH::Engine {
class ILinkOpener;
}
namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::CoreLogic::Defaults {
class DefsManager;
}

namespace TW::RH::ScenicLogic::Battle::UI::Controllers {

class RedirectButton final : public Engine::Ui::WidgetOf<RedirectButton>,
                             public Injection::IInjectableComponent {
 public:
  static constexpr const char* kTypeName = "RedirectButton";

  // Whether `url` is an absolute http or https address with a host and no blanks or control characters.
  [[nodiscard]] static bool IsWebLink(std::string_view url);

  [[nodiscard]] const std::string& UrlKey() const { return urlKey_; }
  // The address the click opens; none when the key has no usable address.
  [[nodiscard]] const std::optional<std::string>& Url() const { return url_; }

  // Raises UrlRedirectedEvent with the address, then opens it; nothing without an address.
  void OnClick();

  // Keys: ScenicLogic/Battle/UI/Controllers/ControllersFields.cpp
  static const Json::Fields<RedirectButton>& JsonFields();
  // The first tick looks up the address and wires the button.
  void InjectServices(CoreLogic::Container::IServiceProvider& provider) override;
  void Tick(float seconds) override;

  RedirectButton() = default;
  RedirectButton(const RedirectButton&) = default;
  RedirectButton& operator=(const RedirectButton&) = delete;

 private:
  std::shared_ptr<CoreLogic::Defaults::DefsManager> defs_;
  std::shared_ptr<CoreLogic::Events::EventManager> bus_;
  std::shared_ptr<Engine::ILinkOpener> opener_;
  void Wire();

  std::string urlKey_;
  Engine::Ui::Fresh<std::optional<std::string>> url_;
  Engine::Ui::Fresh<bool> wired_ = false;
  Engine::Ui::Fresh<Engine::Ui::Subscription> click_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers
