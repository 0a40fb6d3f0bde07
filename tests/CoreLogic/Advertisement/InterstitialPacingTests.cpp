// How the advertising rules pace interstitials: none in the block after the start, after a rewarded
// request went to the provider, or after another interstitial; a provider with none loaded is asked to
// load one; a watched one is announced after the caller's callback.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/Advertisement/Events/AdvertisementEvents.h"
#include "CoreLogic/Configurations/MainConfig.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Container/ServiceProvider.h"
#include "CoreLogic/TimeManagement/SharedLogicTime.h"
#include "CoreLogic/TimeManagement/TimeTool.h"
#include "TextStateProvider.h"

namespace TW::RH::CoreLogic {
namespace {

using Advertisement::AdvertisementManager;

struct ScriptedProvider final : Advertisement::IAdvertisementProvider {
  void ClearCache() override {}
  bool CanShowRewarded(std::string_view) override { return true; }
  void ShowRewarded(std::function<void(bool)> callback, std::string_view) override { callback(true); }
  bool CanShowInterstitial(std::string_view) override { return loaded; }
  void ShowInterstitial(std::function<void(bool)> callback, std::string_view placement) override {
    shown.emplace_back(placement);
    callback(watched);
  }
  void LoadInterstitial() override { ++loads; }
  bool CanShowAppOpen() override { return false; }
  void ShowAppOpenWithLoad() override {}
  void ShowAppOpen() override {}
  [[nodiscard]] bool BannerEnabled() const override { return false; }
  void SetBannerEnabled(bool) override {}

  bool loaded = true;
  bool watched = true;
  int loads = 0;
  std::vector<std::string> shown;
};

struct Completions : Events::Receiver {
  void On(const Advertisement::Events::InterstitialAdComplete&) { journal->push_back("announced"); }
  std::vector<std::string>* journal = nullptr;
};

class InterstitialPacing : public ::testing::Test {
 protected:
  InterstitialPacing() {
    time->LockTime(kStart);
    config->AdditionalAds = true;
    Container::ServiceCollection services;
    services.AddInstance<const Configurations::MainConfig>(config);
    services.AddInstance<TimeManagement::TimeTool>(
        std::make_shared<TimeManagement::TimeTool>(time, config, nullptr));
    container = Container::ServiceProvider::Build(services);
    ads = std::make_unique<AdvertisementManager>(std::make_shared<Tests::TextStateProvider>(), nullptr, bus,
                                                 AdvertisementManager::Services::From(container));
    ads->SetProvider(provider);
    ads->Setup();
    completions.journal = &journal;
    bus->SubscribeTo<&Completions::On>(&completions);
  }
  void At(int64_t seconds) { time->LockTime(kStart + seconds * 1000); }
  bool Try() {
    return ads->TryToShowInterstitial(AdvertisementManager::Interstitial, [this](bool watched) {
      journal.push_back(watched ? "watched" : "missed");
    });
  }

  static constexpr int64_t kStart = 1'800'000'000'000;
  std::shared_ptr<Events::EventManager> bus = std::make_shared<Events::EventManager>();
  std::shared_ptr<TimeManagement::SharedLogicTime> time = std::make_shared<TimeManagement::SharedLogicTime>();
  std::shared_ptr<Configurations::MainConfig> config = std::make_shared<Configurations::MainConfig>();
  std::shared_ptr<Container::ServiceProvider> container;
  std::shared_ptr<ScriptedProvider> provider = std::make_shared<ScriptedProvider>();
  std::unique_ptr<AdvertisementManager> ads;
  Completions completions;
  std::vector<std::string> journal;
};

TEST_F(InterstitialPacing, NoneInTheBlockAfterTheStartThenAtMostOnePerBlock) {
  ASSERT_EQ(ads->OfferMinTimeSec(), 120) << "the default without definitions";
  At(119);
  EXPECT_FALSE(Try());
  At(120);
  EXPECT_TRUE(Try());
  EXPECT_EQ(journal, (std::vector<std::string>{"watched", "announced"})) << "announced after the callback";
  EXPECT_EQ(provider->shown, std::vector<std::string>{"Interstitial"});
  At(239);
  EXPECT_FALSE(Try()) << "one per block";
  At(240);
  EXPECT_TRUE(Try());
  EXPECT_EQ(provider->shown.size(), 2u);
}

TEST_F(InterstitialPacing, ARewardedRequestBlocksInterstitialsWhetherOrNotItPays) {
  At(500);
  ASSERT_TRUE(ads->TryToShowRewarded(AdvertisementManager::VideoRewarded, {},
                                     Advertisement::AdvertisingPlacementType::Resurrection,
                                     Advertisement::TypeReward::ExtraLife, 1));
  At(619);
  EXPECT_FALSE(Try());
  At(620);
  EXPECT_TRUE(Try());
}

TEST_F(InterstitialPacing, AProviderWithNoneLoadedIsAskedToLoadAndAMissedOneIsNotAnnounced) {
  At(1000);
  provider->loaded = false;
  EXPECT_FALSE(Try());
  EXPECT_EQ(provider->loads, 1);
  EXPECT_TRUE(journal.empty()) << "a refused request calls nothing";
  provider->loaded = true;
  provider->watched = false;
  EXPECT_TRUE(Try());
  EXPECT_EQ(journal, std::vector<std::string>{"missed"});
}

TEST_F(InterstitialPacing, AdditionalAdvertsFollowTheConfigurationAndAreOffWithoutOne) {
  EXPECT_TRUE(ads->IsAdditionalAdsEnable());
  config->AdditionalAds = false;
  EXPECT_FALSE(ads->IsAdditionalAdsEnable());
  const AdvertisementManager bare(std::make_shared<Tests::TextStateProvider>(), nullptr, bus,
                                  AdvertisementManager::Services::From({}));
  EXPECT_FALSE(bare.IsAdditionalAdsEnable());
}

}  // namespace
}  // namespace TW::RH::CoreLogic
