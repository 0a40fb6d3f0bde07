// Energy bought on the hub in a window, on a wide and a tall screen: the energy counter with its "+", the
// offer it opens, and the bought points flying in to the counter, pictured and checked by their colours.
#include <gtest/gtest.h>

#include <string>

#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Energy/EnergyManager.h"
#include "EngineTesting/TestLoop.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "HubPlay.h"
#include "PixelChecks.h"
#include "SizedWindowedTest.h"
#include "WindowPaths.h"

namespace TW::RH::Tests {
namespace {

const std::string kCounter = Tests::WindowPaths::MainScreen::kUpperPanelEnergy;
const std::string kOffer = kCounter + "/Offer/Panel";

class HubEnergyWindowed : public SizedWindowedTest {
 protected:
  void SetUp() override {
    Open("RH energy", "hub-energy");
    if (!game_) return;
    // The advert button's inline symbol.
    icons_.LoadSheet(ContentDir() / "Textures" / "UI" / "Inline.json", "Inline");
    icons_.SetDefaultInlineAsset("Inline");
  }
};

TEST_P(HubEnergyWindowed, TheCounterOpensItsOfferAndTheBoughtPointsFlyToIt) {
  ASSERT_TRUE(WaitForHub(*host_, [this] { loop_->Step(); }));
  const auto provider = CoreLogic::Container::GlobalServiceProvider::GetProvider();
  provider->GetService<CoreLogic::Currency::CurrencyManager>()->AddCurrencyAmount(
      CoreLogic::Currency::CurrencyType::Hard, 60);
  loop_->Step(90);  // the loading screen fades, the gems count up
  Engine::Ui::UiTestDriver ui(host_->Ui());

  const auto panel = Shot("energy-panel-" + Size() + ".png");
  EXPECT_TRUE(Near(At(panel, kCounter + "/Plus", {-5.0f, -5.0f}), Hex("#3FAF5FFF"), 24))
      << "the green + on its corner";
  EXPECT_TRUE(Near(At(panel, kCounter + "/Icon"), Hex("#5CE05CFF"), 24)) << "beside the energy's icon";

  ASSERT_TRUE(ui.Click(kCounter));
  loop_->Step(5);
  const auto offer = Shot("energy-offer-" + Size() + ".png");
  EXPECT_TRUE(Near(At(offer, kOffer + "/Hard", {-80.0f, 12.0f}), Hex("#4270C8FF"), 24)) << "the gems' button";
  EXPECT_TRUE(Near(At(offer, kOffer + "/Ads", {-80.0f, 12.0f}), Hex("#F2F2F2FF"), 24))
      << "the advert's button";
  EXPECT_TRUE(Near(At(offer, kOffer + "/Views", {-90.0f, 0.0f}), Hex("#1B2030FF"), 16)) << "on its dark box";

  ASSERT_TRUE(ui.Click(kOffer + "/Hard"));
  // Past the pop-up, the pause and the swing back: on the way to the counter.
  loop_->Advance(1.2);
  int flying = 0;
  const auto flight = Shot("energy-fly-in-" + Size() + ".png");
  for (const char* icon : {"/Fly0", "/Fly1", "/Fly2"})
    if (ui.IsActive(kCounter + icon)) {
      ++flying;
      EXPECT_TRUE(Near(At(flight, kCounter + icon), Hex("#5CE05CFF"), 32))
          << icon << " is drawn where it flies";
    }
  EXPECT_EQ(flying, 3);
  loop_->Advance(1.5);
  const auto energy = provider->GetService<CoreLogic::Energy::EnergyManager>();
  EXPECT_EQ(ui.Text(kCounter + "/Amount"),
            std::to_string(energy->Energy()) + "/" + std::to_string(energy->CalculateMaxEnergy()));
}

INSTANTIATE_TEST_SUITE_P(Screens, HubEnergyWindowed,
                         ::testing::Values(std::pair{400, 720}, std::pair{kGameWidth, kGameHeight}));

}  // namespace
}  // namespace TW::RH::Tests
