// A bed for the HUD's rewarded offer: a wallet whose highest soft average is 41 with 300 hard spent, an
// optional subscriber, the simple-offer settings, the packed HUD and the authored offer object of the
// game's core scene.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <string>

#include "CoreLogic/AdaptiveRV/AdaptiveRVEvents.h"
#include "CoreLogic/AdaptiveRV/Data/SimpleAdvertisingRewardSettingsData.h"
#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/Advertisement/Events/AdvertisementEvents.h"
#include "CoreLogic/Configurations/MainConfig.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Container/ServiceProvider.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Subscription/SubscriptionStateManager.h"
#include "CoreLogic/TimeManagement/TimeTool.h"
#include "Engine/GameObject.h"
#include "Engine/SceneLoader.h"
#include "Engine/Template.h"
#include "Engine/Ui/UiTemplate.h"
#include "EventRecorder.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/ScenicComponents.h"
#include "ScenicLogic/UI/HUD/Advertising/AdvertisingRewardController.h"
#include "ScenicLogic/UI/HUD/Advertising/AdvertisingRewardViewController.h"
#include "ScenicTestWorld.h"
#include "TestPaths.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::HudReward {

namespace CL = TW::RH::CoreLogic;
using CL::AdaptiveRV::RefuseRvEvent;
using CL::AdaptiveRV::ShowRvEvent;
using CL::AdaptiveRV::StartAdaptiveRvTickLogic;
using CL::AdaptiveRV::Data::AdaptiveRVData;
using CL::AdaptiveRV::Data::SimpleAdvertisingRewardSettingsData;
using CL::Advertisement::Events::RewardedGameHudEvent;
using ScenicLogic::Battle::BattleShowWindowEvent;
using ScenicLogic::UI::HUD::Advertising::AdvertisingRewardController;
using ScenicLogic::UI::HUD::Advertising::AdvertisingRewardViewController;

using Recorder =
    EventRecorder<StartAdaptiveRvTickLogic, RefuseRvEvent, RewardedGameHudEvent, BattleShowWindowEvent>;

// Root of the paths that Text and Active take; kBounce is already a whole path and is looked up as
// it stands.
inline constexpr const char* kIcon = Tests::WindowPaths::BattleHud::kAdReward;
inline constexpr const char* kBounce = Tests::WindowPaths::BattleHud::kAdRewardButtonBounce;

// Base soft 100 + 1.5 x the average; base hard 5 + 5 % of the hard spent; subscribers' soft x2.
inline SimpleAdvertisingRewardSettingsData Settings(bool alternate = true) {
  SimpleAdvertisingRewardSettingsData settings;
  settings.AutoChangeCurrencyType = alternate;
  settings.MultiplierFromSubscription = 2;
  settings.MultiplierFromMaxAverageSoftCurrency = 1.5f;
  settings.BaseSoftAmount = 100;
  settings.PercentFromTheSpentCurrencyForHard = 0.05f;
  settings.BaseHardAmount = 5;
  return settings;
}

// The HudAdvertising object of the game's core scene, with `overrides` merged into the icon's fields.
inline nlohmann::ordered_json AuthoredObject(const nlohmann::ordered_json& overrides) {
  // A file that cannot be opened leaves the stream without text, and the parse then throws instead
  // of returning an empty scene.
  std::ifstream in(ContentDir() / "Scenes" / "Core.json");
  const auto scene = nlohmann::ordered_json::parse(in);
  // Each object is copied out of the const scene, so the merge below changes the copy that is
  // returned.
  for (auto object : scene.at("objects"))
    if (object.at("name") == "HudAdvertising") {
      // The icon's component has to stay first in the authored list. The merge is shallow: a key
      // in overrides replaces the whole authored value, nested objects included, and other keys
      // keep theirs.
      object["components"][0]["fields"].update(overrides);
      return object;
    }
  // This marks the test failed without leaving the function, so the caller still receives a null
  // JSON value.
  ADD_FAILURE() << "no HudAdvertising in the core scene";
  return {};
}

// Builds the offer in its constructor, in dependency order: saved state, managers, services, HUD,
// then the object under test. A test pushes an offer with Simple or Special, steps tw.loop as
// needed, and reads the outcome through Text, Active, Bounce and the recorded events.
class OfferBed {
 public:
  explicit OfferBed(SimpleAdvertisingRewardSettingsData settings = Settings(), bool subscriber = false,
                    const nlohmann::ordered_json& iconFields = nlohmann::ordered_json::object())
      : tw(ContentDir()) {
    tw.services.AddInstance(std::make_shared<const SimpleAdvertisingRewardSettingsData>(settings));
    // The wallet's saved state is written before its Setup below, so that Setup finds these
    // amounts in the store.
    tw.saves->written[std::string(CL::Currency::CurrencyManager::kFullTypeName)] =
        R"({"maxSoftCurrencyAmountFromMobs":41,"SpentCurrencyAmount":{"Hard":300}})";
    wallet = std::make_shared<CL::Currency::CurrencyManager>(tw.saves, nullptr, tw.bus, nullptr, clock);
    wallet->Setup();
    // The subscription save likewise has to be in place before subscription->Setup(); without a
    // subscriber no such entry is written.
    if (subscriber)
      tw.saves->written[std::string(CL::Subscription::SubscriptionStateManager::kFullTypeName)] =
          R"({"HasSubscription":true,"NextDailyReward":0})";
    auto subscription =
        std::make_shared<CL::Subscription::SubscriptionStateManager>(tw.saves, nullptr, tw.bus);
    subscription->Setup();
    // The subscription goes into a provider of its own, from which the advertisement manager takes
    // its services; it is not added to tw.services here. The rules member keeps that provider
    // alive as long as the bed.
    CL::Container::ServiceCollection rulesServices;
    rulesServices.AddInstance(subscription);
    rules = CL::Container::ServiceProvider::Build(rulesServices);
    tw.services.AddInstance(wallet);
    tw.services.AddInstance(std::make_shared<CL::Advertisement::AdvertisementManager>(
        tw.saves, nullptr, tw.bus, CL::Advertisement::AdvertisementManager::Services::From(rules)));
    tw.AddLocalization();
    tw.Install();
    // The HUD tree is added before the object is instantiated, so the elements under kIcon and
    // kBounce exist by the time its components start.
    tw.ui->AddRoot(Engine::Ui::LoadWindowTemplate(*tw.resources, "BattleHud", ScenicLogic::WidgetTypes()));
    const Engine::Template object{"HudAdvertisingUnderTest", AuthoredObject(iconFields)};
    Engine::GameObject& made = loader.Instantiate(object);
    view = made.GetComponent<AdvertisingRewardViewController>();
    icon = made.GetComponent<AdvertisingRewardController>();
    // One frame passes before the test gets the bed, so its first offer reaches an object that has
    // already been stepped.
    tw.loop.Step();
  }

  void Simple(int32_t seconds = 5) { tw.bus->PushEvent(ShowRvEvent(seconds)); }
  // The event is given the address of data, so the caller keeps data alive for as long as a
  // handler may read it.
  void Special(const AdaptiveRVData& data, int32_t seconds = 5) {
    tw.bus->PushEvent(ShowRvEvent(&data, seconds));
  }
  [[nodiscard]] std::string Text(const std::string& path) const {
    return tw.driver.Text(std::string(kIcon) + "/" + path);
  }
  [[nodiscard]] bool Active(const std::string& path) const {
    // An empty path asks about the icon itself, and no slash is added then; "A/B" would become
    // kIcon + "/A/B".
    return tw.driver.IsActive(std::string(kIcon) + (path.empty() ? "" : "/" + path));
  }
  // The result of Find is dereferenced directly, so the HUD root must still hold this element.
  [[nodiscard]] Engine::Ui::Element& Bounce() const { return *tw.ui->Find(kBounce); }

  std::shared_ptr<CL::TimeManagement::TimeTool> clock = std::make_shared<CL::TimeManagement::TimeTool>(
      std::make_shared<CL::TimeManagement::SharedLogicTime>(),
      std::make_shared<CL::Configurations::MainConfig>(), nullptr);
  // Declared before events and loader because their initialisers use its bus, world, components
  // and resources; it is also destroyed after them.
  ScenicTestWorld tw;
  Recorder events{*tw.bus};
  std::shared_ptr<CL::Container::ServiceProvider> rules;
  std::shared_ptr<CL::Currency::CurrencyManager> wallet;
  Engine::SceneLoader loader{tw.world, *tw.components, *tw.resources};
  // Both pointers are borrowed from the instantiated object and are valid only while that object
  // lives.
  AdvertisingRewardViewController* view = nullptr;
  AdvertisingRewardController* icon = nullptr;
};

}  // namespace TW::RH::Tests::HudReward
