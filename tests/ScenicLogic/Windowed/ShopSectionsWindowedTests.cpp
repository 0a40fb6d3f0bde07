// The packed game in its 1280 x 720 window at level 5, where the shop sells every section: the section list
// scrolls under the mouse, a finger and the wheel; the offers carousel swipes under both and shows the
// store's prices; the premium chests show the rules' prices, one bought for
// gold opens on the chest stage, a crystal pack bought for gold asks in the confirmation, and the top-up
// strip of gem packs opens over the shop.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Characters/Progression.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Offer/Data/OfferPackData.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "Engine/Rendering/SceneCamera.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/ScrollArea.h"
#include "Engine/Ui/SpriteAtlas.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "HeadlessGame.h"
#include "HubPlay.h"
#include "PixelChecks.h"
#include "ScenicLogic/Battle/UI/Finish/FinishBattleWindowTrigger.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/LevelUpWindowTrigger.h"
#include "ScenicLogic/Common/UI/StablePositionScrollView.h"
#include "ScenicLogic/GameHost.h"
#include "ScenicLogic/InterfaceShot.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "TestPaths.h"
#include "WindowPaths.h"
#include "WindowedGameTest.h"

namespace {
using namespace TW::RH;
using TW::RH::Common::Vector2;
using TW::RH::Tests::kGameHeight;
using TW::RH::Tests::kGameWidth;
using TW::RH::Tests::Service;

// The paths build on one another, so their order here matters: each string is initialised from
// those above it. The ones ending in a slash are prefixes that take a child's name directly;
// kScroll and kShopWindow name elements themselves and need a slash added first.
const std::string kShopWindow = Tests::WindowPaths::LootBoxShopWindow::kWindow;
const std::string kScroll = kShopWindow + "/Panel/Scroll";
const std::string kContent = kScroll + "/Viewport/Content/";
const std::string kPremium = kContent + "premiumChestsRect/PremiumChests/Slots/";
const std::string kCrystals = kContent + "cristalRect/CrystalPacks/Slots/";
const std::string kOffers = kContent + "offersRect/Offers/";

// Turns 0xRRGGBB into an opaque colour with channels from 0 to 1. For example, 0x3FA35B splits
// into 63, 163 and 91, giving about 0.247, 0.639 and 0.357.
TW::RH::Common::Color Hex(uint32_t rgb) {
  return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1.0f};
}

class ShopSectionsWindowed : public Tests::WindowedGameTest {
 protected:
  ShopSectionsWindowed() : WindowedGameTest("shop-sections") {}
  void SetUp() override {
    // A replaying run: the stage's seed and a device clock that moves with the frames, so that the battle
    // around the test, and what the rules time by the clock, go the same way however slow the machine.
    OpenGame({.title = "RH shop sections",
              .width = kGameWidth,
              .height = kGameHeight,
              .input = true,
              .seed = 5252,
              .startMilliseconds = Tests::HeadlessGame::kStartMilliseconds},
             {"Inline", "Items", "Chests", "ShopPacks"});
  }

  // Looked up anew on each call and dereferenced unchecked, so the shop window has to be open
  // before this or ScrollTo is used.
  [[nodiscard]] Engine::Ui::ScrollArea& Scroll() const {
    return *host_->Ui().Find(kScroll)->Get<Engine::Ui::ScrollArea>();
  }
  // Scrolls the list so that the section's top is at the top of the view.
  void ScrollTo(const std::string& rect) {
    // kContent ends in a slash for joining child names; dropping that last character gives the
    // path of the content element itself.
    const Engine::Ui::Element& content = *host_->Ui().Find(kContent.substr(0, kContent.size() - 1));
    const Engine::Ui::Element& section = *host_->Ui().Find(kContent + rect);
    // The distance the content can travel: its height less that of the viewport showing it.
    const float range = content.Size().y - host_->Ui().Find(kScroll + "/Viewport")->Size().y;
    const float offset = -section.AnchoredPosition().y;
    // Position 1 is the top of the list and 0 the bottom. With content 2400 high, a viewport of
    // 600 and a section 900 down, the range is 1800 and the position 1 - 900/1800 = 0.5. A section
    // 2100 down is clamped to 0, so one near the end may stop below the top of the view. Content
    // that fits the viewport has no range to divide by and stays at 1.
    Scroll().SetVerticalNormalizedPosition(range > 0.0f ? 1.0f - std::min(1.0f, offset / range) : 1.0f);
    // Callers read pixel positions straight afterwards, so the new scroll position gets a few
    // frames to take effect.
    loop_->Step(3);
  }
  // Compares one pixel of the shot, at the element's pixel plus the offset, with a tolerance of
  // 18. The offset picks a spot of plain colour away from the element's text or icon. The
  // element's position is read at the time of the call, not of the shot, so the interface must not
  // move between the two.
  void ExpectColour(const Platform::Sdl::Pixels& pixels, const std::string& path, Vector2 offset,
                    uint32_t rgb, const char* what) const {
    const Vector2 at = game_->PixelOf(path) + offset;
    const auto seen = pixels.At(static_cast<int>(at.x), static_cast<int>(at.y));
    EXPECT_TRUE(Tests::Near(seen, Hex(rgb), 18)) << what << ": " << Tests::Describe(seen);
  }
};

// One continuous session: the steps share the wallet, the open shop and the scroll position, so
// moving one can break those after it.
TEST_F(ShopSectionsWindowed, TheSectionsScrollSellAndOpenOnScreen) {
  ASSERT_NO_FATAL_FAILURE(LoadStageAtLevel(5));
  const auto shop = Service<CoreLogic::Shop::ShopManager>();
  const auto wallet = Service<CoreLogic::Currency::CurrencyManager>();
  // Adding the difference sets the gold to exactly 90 whatever reaching the level gave: a balance
  // of 20 gets 70 more. The check for zero after the chest's purchase relies on this.
  wallet->AddCurrencyAmount(CoreLogic::Currency::CurrencyType::Hard,
                            90 - wallet->GetCurrencyAmount(CoreLogic::Currency::CurrencyType::Hard));
  ASSERT_TRUE(game_->RunUntil([&] { return Up(Tests::WindowPaths::BattleHud::kMenuShopButton); }));
  // The hero's rise brings the starter offer first.
  const std::string offer = Tests::WindowPaths::StarterPackWindow::kPanelCloseButton;
  // The offer may or may not come, so its absence is no failure. When it does come, it has to be
  // closed before the click on the shop button.
  if (game_->RunUntil([&] { return Up(offer); }, 60)) {
    ClickAt(PixelOf(offer));
    ASSERT_TRUE(game_->RunUntil([&] { return !Up(offer); }, 120));
    loop_->Step(30);
  }
  ClickAt(PixelOf(Tests::WindowPaths::BattleHud::kMenuShopButton));
  ASSERT_TRUE(game_->RunUntil([&] { return Up(kShopWindow); })) << "the mouse's click opened nothing";
  loop_->Step(30);
  for (const char* rect :
       {"offersRect", "chestsRect", "premiumChestsRect", "coinRect", "cristalRect", "specialPackRect"})
    EXPECT_TRUE(Up(kContent + rect)) << rect;
  // This moves the list, which is why each later part starts by scrolling to its own section.
  game_->ExpectScrollsByMouseFingerAndWheel(game_->PixelOf(kScroll),
                                            [this] { return Scroll().NormalizedPosition().y; });

  ScrollTo("offersRect");
  const std::string hunter = kOffers + "Carousel/Content/hunter_pack";
  const auto offers = Shot("shop-offers.png");
  ExpectColour(offers, hunter, Vector2(-300, 60), 0x3A2F4A, "the hunter's offer");
  ExpectColour(offers, hunter + "/button", Vector2(-115, 0), 0x3FA35B, "its green buy button");
  ExpectColour(offers, kOffers + "btnNext", Vector2(0, 30), 0x454B5E, "the next arrow");
  const auto& pack = shop->OfferPacks().GetData("hunter_pack");
  // The current price is compared with the shop's own formatting, while the old price below is a
  // fixed text that must be changed along with the pack's data or the price format.
  EXPECT_EQ(Text(hunter + "/cost"), shop->GetCost(pack));
  EXPECT_EQ(Text(hunter + "/costOld"), "6,24 $");
  const auto& carousel =
      *host_->Ui().Find(kOffers + "Carousel")->Get<ScenicLogic::Common::UI::StablePositionScrollView>();
  // Dragging 420 pixels left brings the next offer, taking Select from 0 to 1. The 60 frames that
  // follow let the carousel settle before the index is read.
  Tests::MouseDrag([this] { loop_->Step(); }, game_->PixelOf(kOffers + "Carousel"), Vector2(-420, 0));
  loop_->Step(60);
  EXPECT_EQ(carousel.Select, 1) << "the mouse swiped to the next offer";
  // SDL reports finger positions as fractions of the window, so the window's size goes along with
  // the pixel distance. The opposite drag returns Select to 0, which also shows that the carousel
  // moves both ways.
  Tests::FingerDrag([this] { loop_->Step(); }, game_->PixelOf(kOffers + "Carousel"), Vector2(420, 0),
                    Vector2(static_cast<float>(kGameWidth), static_cast<float>(kGameHeight)));
  loop_->Step(60);
  EXPECT_EQ(carousel.Select, 0) << "the finger swiped back";

  ScrollTo("premiumChestsRect");
  const auto premium = Shot("shop-premium.png");
  ExpectColour(premium, kPremium + "premium_cube", Vector2(-106, 0), 0x4B3A6B, "the cube chest's slot");
  ExpectColour(premium, kPremium + "premium_cube/single", Vector2(-90, 0), 0x3F6FC4, "its blue buy button");
  ExpectColour(premium, kPremium + "premium_cube/chest", Vector2(0, 0), 0x9A9AA3, "its grey chest");
  // The two chests cover both ways of paying: the cube shows a plain amount of gold, the other a
  // price formatted by the shop, in its sale label.
  const auto& cube = shop->PremiumChestPacks().GetData("premium_cube");
  EXPECT_EQ(Text(kPremium + "premium_cube/single/hard/text"), std::to_string(cube.HardPrice));
  const auto& resist = shop->PremiumChestPacks().GetData("premium_resist");
  EXPECT_EQ(Text(kPremium + "premium_resist/single/sale/new"), shop->GetCost(resist));

  // Spends the gold set at the start; the chest's stage appearing is the sign that the purchase
  // went through.
  ClickAt(PixelOf(kPremium + "premium_cube/single"));
  ASSERT_TRUE(game_->RunUntil([&] { return Up(kShopWindow + "/PremiumChestOpen/chest/stage/cube"); }, 60))
      << "bought";
  loop_->Step(24);  // 0.4 s: the chest's opening effect is on
  const auto opening = Shot("premium-opening.png");
  ExpectColour(opening, kShopWindow + "/PremiumChestOpen/chest/stage/cube/body", Vector2(0, 40), 0x8A8A94,
               "the grey cube");
  ExpectColour(opening, kShopWindow + "/PremiumChestOpen", Vector2(-600, 300), 0x000000, "the black stage");
  // The open button is waited for rather than given a fixed number of frames, so the picture of
  // the card is not taken during the opening effect.
  ASSERT_TRUE(game_->RunUntil([&] { return Up(kShopWindow + "/PremiumChestOpen/openBtn"); }, 120));
  loop_->Step(30);
  Shot("premium-card.png");
  ClickAt(PixelOf(kShopWindow + "/PremiumChestOpen/skipButton"));
  // Lets the skip be handled before the close button is clicked.
  loop_->Step(2);
  ClickAt(PixelOf(kShopWindow + "/PremiumChestOpen/closeButton"));
  ASSERT_TRUE(game_->RunUntil([&] { return !Up(kShopWindow + "/PremiumChestOpen"); }, 30));
  // The balance goes from 90 to 0, so the cube must cost exactly 90; a different HardPrice in the
  // data needs a different starting amount above.
  EXPECT_EQ(wallet->GetCurrencyAmount(CoreLogic::Currency::CurrencyType::Hard), 0);

  ScrollTo("cristalRect");
  // The wallet is empty by now, yet the confirmation is expected to open. The test leaves it by
  // the close button and buys nothing.
  ClickAt(PixelOf(kCrystals + "crystal_gold/buyButton"));
  ASSERT_TRUE(game_->RunUntil([&] { return Up(kShopWindow + "/Confirm"); }, 30));
  loop_->Step(30);
  const auto confirm = Shot("crystal-confirm.png");
  ExpectColour(confirm, kShopWindow + "/Confirm/panel", Vector2(-240, 180), 0x2A3E5C,
               "the confirmation's panel");
  ExpectColour(confirm, kShopWindow + "/Confirm/buyButton", Vector2(-110, 0), 0x3FA35B,
               "its green buy button");
  const auto& rows = shop->CrystalPacks().Packs().at("crystal_gold");
  // A pack holds several rows, and the one for the player's current progression supplies both the
  // count and the cost expected in the window.
  const auto& row = shop->CrystalPacks().GetCurrentProgressionData(rows);
  EXPECT_EQ(Text(kShopWindow + "/Confirm/count"),
            std::to_string(shop->CrystalPacks().GetReward(row)->SoftCurrency));
  // Text gives the label's string with its sprite markup, so the expected value carries the icon's
  // tag before the number.
  EXPECT_EQ(Text(kShopWindow + "/Confirm/cost"), "<sprite name=Gold> " + std::to_string(row.HardPrice));
  ClickAt(PixelOf(kShopWindow + "/Confirm/closeButton"));
  ASSERT_TRUE(game_->RunUntil([&] { return !Up(kShopWindow + "/Confirm"); }, 30));

  // What a purchase short of gold raises: the strip of gem packs over the shop.
  host_->Bus()->PushEvent(ScenicLogic::Meta::Meta_ShopSpecialWindowEvent{});
  // The strip is opened by an event instead of a click and has to be up within these ten frames,
  // as the next check does not wait.
  loop_->Step(10);
  ASSERT_TRUE(Up(kShopWindow + "/TopUp"));
  const auto topUp = Shot("top-up.png");
  ExpectColour(topUp, kShopWindow + "/TopUp/strip", Vector2(-360, 190), 0x3A2E1C, "the top-up strip");
  EXPECT_EQ(Text(kShopWindow + "/TopUp/strip/CoinPacks/Slots/coins_big/cost"),
            shop->GetCost(shop->CoinPacks().GetData("coins_big")));
  ClickAt(PixelOf(kShopWindow + "/TopUp/strip/closeButton"));
  loop_->Step(3);
  // Closing the strip must leave the shop beneath it open, since the last part goes on in the same
  // window.
  EXPECT_FALSE(Up(kShopWindow + "/TopUp"));
  EXPECT_TRUE(Up(kShopWindow));

  // The box of the day's information: its name over what it can give, on its violet panel.
  ScrollTo("specialPackRect");
  const std::string slot = kContent + "specialPackRect/SpecialPacks/Slots/daily_special";
  ClickAt(PixelOf(slot + "/infoButton"));
  ASSERT_TRUE(game_->RunUntil([&] { return Up(kShopWindow + "/SpecialPackInfo"); }, 30));
  loop_->Step(40);
  const auto info = Shot("special-pack-info.png");
  ExpectColour(info, kShopWindow + "/SpecialPackInfo/panel", Vector2(-360, 240), 0x2B2538,
               "the information's panel");
  // The name is read from the slot itself, so the check holds whichever name the box carries.
  EXPECT_EQ(Text(kShopWindow + "/SpecialPackInfo/panel/header"), Text(slot + "/header"));
  ClickAt(PixelOf(kShopWindow + "/SpecialPackInfo/closeButton"));
  ASSERT_TRUE(game_->RunUntil([&] { return !Up(kShopWindow + "/SpecialPackInfo"); }, 30));
}

}  // namespace
