/*
 * Looks up the address for its key on the first tick, keeps it only if it passes the web link
 * check, and subscribes to the button on its own element. A click uses the stored copy, so a later
 * change of the table doesn't reach it.
 */
#include "ScenicLogic/Battle/UI/Controllers/RedirectButton.h"

#include <nlohmann/json.hpp>

#include "Common/Json/JsonRead.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Defaults/Data/CommonData.h"
#include "CoreLogic/Defaults/DefsManager.h"
#include "CoreLogic/UI/UrlData.h"
#include "Engine/LinkOpener.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/Battle/ApplicationEvents.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::Battle::UI::Controllers {

bool RedirectButton::IsWebLink(std::string_view url) {
  const auto startsWith = [&](std::string_view scheme) {
    if (url.size() < scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return true;
  };
  size_t hostStart = 0;
  if (startsWith("https://")) {
    hostStart = 8;
  } else if (startsWith("http://")) {
    hostStart = 7;
  } else {
    return false;
  }
  // The cast keeps bytes from 0x80 up from turning negative where char is signed, which would
  // refuse them as control characters.
  for (const char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
  const size_t hostEnd = url.find_first_of("/?#", hostStart);
  const std::string_view host =
      url.substr(hostStart, hostEnd == std::string_view::npos ? url.npos : hostEnd - hostStart);
  return !host.empty() && host.front() != '@' && host.front() != ':';
}

void RedirectButton::Tick(float /*seconds*/) {
  if (!wired_) Wire();
}

void RedirectButton::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  defs_ = provider.GetService<CoreLogic::Defaults::DefsManager>();
  bus_ = provider.GetService<CoreLogic::Events::EventManager>();
  opener_ = provider.GetService<Engine::ILinkOpener>();
}

void RedirectButton::Wire() {
  wired_ = true;
  Injection::ScenicInjector::Inject(*this);
  const auto& common = defs_ ? defs_->CommonData() : nullptr;
  if (common && common->UrlData()) {
    for (const auto& row : *common->UrlData()) {
      // The first row with the key decides: an unusable address there ends the search too, and a
      // later duplicate isn't tried.
      if (row.Key != urlKey_) continue;
      if (IsWebLink(row.Value)) {
        url_ = row.Value;
      } else {
        CoreLogic::Debug::LogWarning("The link \"" + urlKey_ +
                                     "\" is not an http or https address; it is not opened");
      }
      break;
    }
  }
  if (auto* button = Owner().Get<Engine::Ui::Button>())
    click_ = button->OnClick().Subscribe([this] { OnClick(); });
}

void RedirectButton::OnClick() {
  if (!url_) return;
  if (bus_) bus_->PushEvent(UrlRedirectedEvent{*url_});
  if (opener_) opener_->Open(*url_);
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers
