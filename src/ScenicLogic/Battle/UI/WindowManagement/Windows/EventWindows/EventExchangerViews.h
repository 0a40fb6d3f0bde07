// What the festival and recurring events windows share below the window: the services their views
// read, the reward icon of an offer, and the wallet's amount of the event's currency.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Common/Signal.h"
#include "CoreLogic/Currency/CurrencyType.h"

namespace TW::RH::CoreLogic::Container {
class IServiceProvider;
}  // namespace TW::RH::CoreLogic::Container

namespace TW::RH::CoreLogic::Currency {
class CurrencyManager;
}
namespace TW::RH::CoreLogic::Defaults::Data {
class CommonData;
}
namespace TW::RH::CoreLogic::Events {
class EventManager;
}
namespace TW::RH::Engine::Ui {
class Element;
class Image;
class Text;
}  // namespace TW::RH::Engine::Ui
namespace TW::RH::ScenicLogic::GameResources {
class AtlasSpritesResource;
}
namespace TW::RH::ScenicLogic::Localization {
class LocalizationManager;
}

namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows {

// What an offer view copied from its offer.
struct ExchangeData {
  std::string Id;
  std::string ItemName;
  int32_t ItemCount = 0;
  int32_t Cost = 0;
};

// Each may be none: the views then leave that part as authored.
struct EventWindowServices {
  std::shared_ptr<CoreLogic::Currency::CurrencyManager> currency;
  std::shared_ptr<CoreLogic::Events::EventManager> bus;
  std::shared_ptr<Localization::LocalizationManager> localization;
  // Icon ids (reward keys, sprite keys, item icon keys, the currencies' icon ids) to sprites.
  std::shared_ptr<GameResources::AtlasSpritesResource> icons;
  std::shared_ptr<const CoreLogic::Defaults::Data::CommonData> commonData;

  // The ones `provider` holds, with the icon table at `iconTable` (content path).
  [[nodiscard]] static EventWindowServices From(CoreLogic::Container::IServiceProvider& provider,
                                                const std::string& iconTable);
  [[nodiscard]] std::string Font() const;
};

// The text of the Text at `path` under `owner`, in the current font.
void SetEventLabel(const Engine::Ui::Element& owner, const std::string& path, const std::string& value,
                   const EventWindowServices& services);
// The icon id's sprite on `image`; an unknown id keeps the authored sprite.
void SetIconById(Engine::Ui::Image* image, const std::string& id, const EventWindowServices& services);
// An offer's reward icon: from its sprite key when it has one, else from its reward key (an item's own
// icon key first). Nothing found keeps the authored sprite.
void SetExchangeIcon(Engine::Ui::Image* image, const std::string& spriteKey, const std::string& itemKey,
                     const EventWindowServices& services);

// The wallet's amount of one event currency with its icon, over an element with "icon" (Image) and
// "amount" (Text). Bound, it redraws on every change of the wallet.
class EventCurrencyView {
 public:
  EventCurrencyView(Engine::Ui::Element* root, CoreLogic::Currency::CurrencyType type,
                    const std::string& iconId, EventWindowServices services);

  void Bind();
  void Unbind() { changed_ = {}; }
  void UpdateCurrencyText();

 private:
  Engine::Ui::Element* root_;
  CoreLogic::Currency::CurrencyType type_;
  EventWindowServices services_;
  Connection changed_;
};

}  // namespace TW::RH::ScenicLogic::Battle::UI::WindowManagement::Windows
