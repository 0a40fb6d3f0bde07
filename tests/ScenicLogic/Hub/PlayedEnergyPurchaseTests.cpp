// Energy bought from the hub's upper panel as a player buys it, headless: the counter, marked "+", opens
// the offer, gems or an advert pay for it, the bought points fly in to the counter, a purchase the wallet
// or the day cannot pay says why, and what was bought is on the disk at once and comes back with the next
// start.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Energy/EnergyManager.h"
#include "Engine/Ui/Button.h"
#include "EngineTesting/TestLoop.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "EventRecorder.h"
#include "HeadlessGame.h"
#include "HubPlay.h"
#include "ScenicLogic/GameHost.h"
#include "ScenicLogic/Loader/Saves/PerFileStateProvider.h"
#include "ScenicLogic/Meta/Hub/HubController.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/Meta/UI/IconFlight.h"
#include "TestPaths.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::Hub {
namespace {
namespace CL = TW::RH::CoreLogic;
namespace SL = TW::RH::ScenicLogic;
using CL::Currency::CurrencyType;
using TW::RH::Engine::Ui::UiTestDriver;

const std::string kCounter = Tests::WindowPaths::MainScreen::kUpperPanelEnergy;
const std::string kOffer = kCounter + "/Offer";

class PlayedEnergyPurchase : public ::testing::Test {
 protected:
  PlayedEnergyPurchase() : game_(5353), host_(&game_.Host()), loop_(&game_.Loop()) {}

  void SetUp() override { ASSERT_NO_FATAL_FAILURE(Land()); }
  void Land() {
    ASSERT_TRUE(WaitForHub(*host_, [this] { loop_->Step(); }));
    loop_->Step(10);
  }
  void Restart() {
    game_.Restart();
    host_ = &game_.Host();
    loop_ = &game_.Loop();
    ASSERT_NO_FATAL_FAILURE(Land());
  }
  // The record of the manager named `typeName` as it is on the disk now.
  [[nodiscard]] nlohmann::json Saved(std::string_view typeName) const {
    const auto file =
        game_.DataFolder() / "SaveData" / SL::Loader::Saves::PerFileStateProvider::StateFileName(typeName);
    return nlohmann::json::parse(ReadFile(file));
  }
  [[nodiscard]] int32_t SavedEnergy() const {
    return Saved(CL::Energy::EnergyManager::kFullTypeName).at("Energy").get<int32_t>();
  }
  // The generation of the last save set committed.
  [[nodiscard]] uint64_t Committed() const {
    return nlohmann::json::parse(ReadFile(game_.DataFolder() / "SaveData" / "commit.json"))
        .at("Generation")
        .get<uint64_t>();
  }
  [[nodiscard]] bool Pressable(const std::string& path) const {
    return UiTestDriver(host_->Ui()).Get(path).Get<Engine::Ui::Button>()->IsInteractable();
  }

  HeadlessGame game_;
  SL::GameHost* host_;
  TW::RH::Engine::TestLoop* loop_;
};

TEST_F(PlayedEnergyPurchase,
       TheCounterSellsTwentyForFiftyGemsOrFiveForAnAdvertFliesThemInAndARestartKeepsThem) {
  UiTestDriver ui(host_->Ui());
  const auto energy = Service<CL::Energy::EnergyManager>();
  const auto wallet = Service<CL::Currency::CurrencyManager>();
  const int32_t start = energy->Energy();
  const int32_t max = energy->CalculateMaxEnergy();
  wallet->AddCurrencyAmount(CurrencyType::Hard, 60);
  EXPECT_FALSE(ui.IsActive(kOffer));
  ASSERT_TRUE(ui.Click(kCounter));
  loop_->Step();
  ASSERT_TRUE(ui.IsActive(kOffer));
  EXPECT_EQ(ui.Text(kOffer + "/Panel/Hard/Amount"), "+20");
  EXPECT_EQ(ui.Text(kOffer + "/Panel/Hard/Price"), "50");
  EXPECT_EQ(ui.Text(kOffer + "/Panel/Ads/Amount"), "+5");
  EXPECT_EQ(ui.Text(kOffer + "/Panel/Views"), "Left today: 3");
  EXPECT_TRUE(Pressable(kOffer + "/Panel/Hard"));

  const uint64_t generation = Committed();
  ASSERT_TRUE(ui.Click(kOffer + "/Panel/Hard"));
  EXPECT_EQ(Committed(), generation + 1) << "the wallet and the meter in one set";
  EXPECT_EQ(wallet->GetCurrencyAmount(CurrencyType::Hard), 10);
  EXPECT_EQ(energy->Energy(), start + 20) << "past the maximum, as a reward goes";
  EXPECT_EQ(SavedEnergy(), start + 20) << "committed with the purchase, before anything else saves";
  EXPECT_EQ(Saved(CL::Currency::CurrencyManager::kFullTypeName)["CurrencyAmount"]["Hard"], 10)
      << "with what paid for it";
  EXPECT_FALSE(ui.IsActive(kOffer)) << "the purchase closes the offer";

  // The fly-in starts around the screen's centre and lands on the counter's icon.
  loop_->Step();
  const auto& screen = SL::Meta::UI::RootOf(ui.Get(kCounter));
  const auto centre = screen.WorldCenter();
  const float spread = 0.05f * screen.Size().y;
  const auto landing = SL::Meta::UI::WorldPosition(ui.Get(kCounter + "/Icon"));
  for (const char* icon : {"/Fly0", "/Fly1", "/Fly2"}) {
    ASSERT_TRUE(ui.IsActive(kCounter + icon)) << icon << ": 20 bought fly all three icons";
    const auto at = SL::Meta::UI::WorldPosition(ui.Get(kCounter + icon));
    EXPECT_LE(std::abs(at.x - centre.x), spread + 0.01f) << icon;
    EXPECT_LE(std::abs(at.y - centre.y), spread + 0.01f) << icon;
  }
  loop_->Advance(2.5);
  for (const char* icon : {"/Fly0", "/Fly1", "/Fly2"}) {
    EXPECT_FALSE(ui.IsActive(kCounter + icon)) << icon;
    const auto at = SL::Meta::UI::WorldPosition(ui.Get(kCounter + icon));
    EXPECT_NEAR(at.x, landing.x, 0.01f) << icon;
    EXPECT_NEAR(at.y, landing.y, 0.01f) << icon;
  }
  EXPECT_EQ(ui.Text(kCounter + "/Amount"), std::to_string(start + 20) + "/" + std::to_string(max));

  // Ten gems left: the gems' button is greyed and a press says why, buying nothing.
  EventRecorder<SL::Meta::Meta_SystemMessageEvent> messages(*host_->Bus());
  ASSERT_TRUE(ui.Click(kCounter));
  loop_->Step();
  EXPECT_FALSE(Pressable(kOffer + "/Panel/Hard"));
  ASSERT_TRUE(ui.Click(kOffer + "/Panel/Hard"));
  loop_->Step();
  ASSERT_EQ(messages.Of<SL::Meta::Meta_SystemMessageEvent>().size(), 1u);
  EXPECT_EQ(messages.Of<SL::Meta::Meta_SystemMessageEvent>()[0].message, "Window_shop_system_gold");
  EXPECT_EQ(energy->Energy(), start + 20);
  EXPECT_EQ(wallet->GetCurrencyAmount(CurrencyType::Hard), 10);
  EXPECT_TRUE(ui.IsActive(kOffer)) << "the offer stays for the other way to pay";

  // The advert: the local network, ready a few seconds after the start, answers it a moment later.
  loop_->Advance(4.0);
  ASSERT_TRUE(ui.Click(kOffer + "/Panel/Ads"));
  ASSERT_TRUE(game_.RunUntil([&] { return energy->Energy() == start + 25; }, 300));
  EXPECT_EQ(messages.Of<SL::Meta::Meta_SystemMessageEvent>().size(), 1u) << "nothing more to say";
  EXPECT_EQ(energy->CountAdsViews(), 2);
  EXPECT_EQ(SavedEnergy(), start + 25);
  loop_->Step();
  EXPECT_FALSE(ui.IsActive(kOffer));
  EXPECT_TRUE(ui.IsActive(kCounter + "/Fly0")) << "five bought fly in too";
  loop_->Advance(2.5);

  // A tap beside the offer closes it.
  ASSERT_TRUE(ui.Click(kCounter));
  loop_->Step();
  EXPECT_EQ(ui.Text(kOffer + "/Panel/Views"), "Left today: 2");
  ASSERT_TRUE(ui.Click(Tests::WindowPaths::MainScreen::kPlay));
  loop_->Step();
  EXPECT_FALSE(ui.IsActive(kOffer));
  EXPECT_FALSE(FindHub(*host_)->PlayPressed()) << "and the tap goes no further";

  ASSERT_NO_FATAL_FAILURE(Restart());
  const auto again = Service<CL::Energy::EnergyManager>();
  EXPECT_EQ(again->Energy(), start + 25);
  EXPECT_EQ(again->CountAdsViews(), 2);
  EXPECT_EQ(Service<CL::Currency::CurrencyManager>()->GetCurrencyAmount(CurrencyType::Hard), 10);
  UiTestDriver after(host_->Ui());
  EXPECT_EQ(after.Text(kCounter + "/Amount"), std::to_string(start + 25) + "/" + std::to_string(max));

  // The day's last view spent: the advert's button is greyed and a press says why.
  again->SetCountAdsViews(0);
  EventRecorder<SL::Meta::Meta_SystemMessageEvent> said(*host_->Bus());
  ASSERT_TRUE(after.Click(kCounter));
  loop_->Step();
  EXPECT_FALSE(Pressable(kOffer + "/Panel/Ads"));
  ASSERT_TRUE(after.Click(kOffer + "/Panel/Ads"));
  loop_->Step();
  ASSERT_EQ(said.Of<SL::Meta::Meta_SystemMessageEvent>().size(), 1u);
  EXPECT_EQ(said.Of<SL::Meta::Meta_SystemMessageEvent>()[0].message, "Window_energy_no_views");
  EXPECT_EQ(again->Energy(), start + 25);
}

}  // namespace
}  // namespace TW::RH::Tests::Hub
