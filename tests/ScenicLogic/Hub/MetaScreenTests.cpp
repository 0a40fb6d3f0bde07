// Hub pages: each hook runs once per change of state, the canvas follows the enabled state, the layout
// element takes the screen's size, and screen requests carry the shared presets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Container/ServiceProvider.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/World.h"
#include "ScenicLogic/Meta/MetaScreen.h"

namespace TW::RH::Tests::Hub {
namespace {

namespace Meta = TW::RH::ScenicLogic::Meta;

// A page that builds its own element tree and logs the name of each hook as it runs, so a test can
// compare the whole log, order included, with the calls it expects.
class ProbePage final : public Meta::MetaScreen {
 public:
  [[nodiscard]] Meta::ScreenType Type() const override { return Meta::ScreenType::Main; }

  // Built by the member initializer, so the tree already stands when Init() first asks for
  // PageRoot(). The page owns it, and raw pointers taken from it last only as long as the page.
  std::unique_ptr<TW::RH::Engine::Ui::Element> root = [] {
    auto element = std::make_unique<TW::RH::Engine::Ui::Element>("Page");
    element->Add<TW::RH::Engine::Ui::Canvas>();
    element->Add<TW::RH::Engine::Ui::LayoutElement>();
    return element;
  }();
  std::vector<std::string> calls;
  // Not owned; null until the first SetupData. It keeps the address rather than a copy, so that a
  // test can check which object arrived.
  const Meta::IMetaScreenData* data = nullptr;

 protected:
  void OnInit() override { calls.push_back("OnInit"); }
  void OnBeforeInitiallyDisabled() override { calls.push_back("OnBeforeInitiallyDisabled"); }
  void OnBeforeDisabled() override { calls.push_back("OnBeforeDisabled"); }
  void OnAfterEnabled() override { calls.push_back("OnAfterEnabled"); }
  void SetupData(const Meta::IMetaScreenData& screenData) override {
    calls.push_back("SetupData");
    data = &screenData;
  }
  [[nodiscard]] TW::RH::Engine::Ui::Element* PageRoot() const override { return root.get(); }
};

TEST(MetaScreen, EachHookRunsOncePerChangeOfStateAndTheCanvasFollowsIt) {
  TW::RH::Engine::World world;
  auto& page = world.CreateGameObject("Page").AddComponent<ProbePage>();
  auto* canvas = page.root->Get<TW::RH::Engine::Ui::Canvas>();
  // Held by reference: a copy would have another address and fail the identity check after the
  // loop.
  const auto& hard = Meta::ShopMetaScreenData::HardCurrency();
  using Step = void (*)(ProbePage&, const Meta::IMetaScreenData&);
  // The rows run in order on one page, each starting from the state the row before left, so they
  // can't be reordered or run alone. Disable, for example, logs its hook only because Enable came
  // earlier; the same call in the third row expects an empty log.
  const struct {
    const char* name;
    Step step;
    std::vector<std::string> calls;
    bool enabled;
    // Listed apart from the enabled flag because the two differ after Init: the page isn't enabled
    // yet, but its canvas stays on until DisableOnStart turns it off.
    bool canvas;
  } steps[] = {
      {"Init", [](ProbePage& p, const Meta::IMetaScreenData&) { p.Init(); }, {"OnInit"}, false, true},
      {"DisableOnStart",
       [](ProbePage& p, const Meta::IMetaScreenData&) { p.DisableOnStart(); },
       {"OnBeforeInitiallyDisabled"},
       false,
       false},
      {"Disable while disabled",
       [](ProbePage& p, const Meta::IMetaScreenData&) { p.Disable(); },
       {},
       false,
       false},
      {"Enable",
       [](ProbePage& p, const Meta::IMetaScreenData& d) { p.Enable(d); },
       {"SetupData", "OnAfterEnabled"},
       true,
       true},
      {"Enable while enabled",
       [](ProbePage& p, const Meta::IMetaScreenData& d) { p.Enable(d); },
       {},
       true,
       true},
      {"Disable",
       [](ProbePage& p, const Meta::IMetaScreenData&) { p.Disable(); },
       {"OnBeforeDisabled"},
       false,
       false},
      {"Disable again", [](ProbePage& p, const Meta::IMetaScreenData&) { p.Disable(); }, {}, false, false},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.name);
    // Cleared before the step, so the log holds that step's calls alone and an empty list means no
    // hook ran.
    page.calls.clear();
    s.step(page, hard);
    EXPECT_EQ(page.calls, s.calls);
    EXPECT_EQ(page.ScreenIsEnabled(), s.enabled);
    EXPECT_EQ(canvas->Enabled(), s.canvas);
  }
  EXPECT_EQ(page.data, &hard) << "the request's preset itself";

  EXPECT_FALSE(page.ScreenIsSelected());
  page.MakeSelected();
  EXPECT_TRUE(page.ScreenIsSelected());
  page.MakeDeselected();
  EXPECT_FALSE(page.ScreenIsSelected());
  page.TutorialForceOpenWindow();  // no tutorial reporter: nothing happens
  // The log was last cleared before "Disable again", which adds nothing, so this also shows that
  // selecting and deselecting run no hook.
  EXPECT_TRUE(page.calls.empty());
}

TEST(MetaScreen, InitSizesTheLayoutElementToTheScreen) {
  auto ui = std::make_shared<TW::RH::Engine::Ui::UiSystem>();
  ui->SetScreen({450.0f, 800.0f});
  CoreLogic::Container::ServiceCollection services;
  services.AddInstance(ui);
  // The provider is global and must be in place before Init(), which is given no screen size by
  // its caller.
  CoreLogic::Container::GlobalServiceProvider::Setup(CoreLogic::Container::ServiceProvider::Build(services));
  TW::RH::Engine::World world;
  auto& page = world.CreateGameObject("Page").AddComponent<ProbePage>();
  page.Init();
  // Takes the global provider away again so that later tests in this process don't find this
  // UiSystem; the size is already stored in the layout element.
  CoreLogic::Container::GlobalServiceProvider::Setup(nullptr);
  const auto size = page.root->Get<TW::RH::Engine::Ui::LayoutElement>()->preferredSize;
  EXPECT_FLOAT_EQ(size.x, 450.0f);
  EXPECT_FLOAT_EQ(size.y, 800.0f);
}

TEST(MetaScreenRequests, CarryTheSharedPresetsWithTheirShowStates) {
  // Two calls must give one object, since requests are compared by the address of their data.
  EXPECT_EQ(&Meta::ShopMetaScreenData::HardCurrency(), &Meta::ShopMetaScreenData::HardCurrency());
  EXPECT_EQ(Meta::ShopMetaScreenData::HardCurrency().ShowState(),
            Meta::ShopMetaScreenData::ShopShowState::HardCurrency);
  EXPECT_EQ(Meta::ShopMetaScreenData::PremiumChest().ShowState(),
            Meta::ShopMetaScreenData::ShopShowState::PremiumChests);
  EXPECT_EQ(Meta::InventoryMetaScreenData::Fusion().ScreenType(), Meta::ScreenType::Inventory);
  EXPECT_EQ(Meta::InventoryMetaScreenData::Fusion().ShowState(),
            Meta::InventoryMetaScreenData::ShowInventoryState::Fusion);
  EXPECT_EQ(&Meta::MainMetaScreenData::Default(), &Meta::MainMetaScreenData::Default());
  EXPECT_EQ(Meta::DummyMetaScreenData::Default().ScreenType(), Meta::ScreenType::Dummy);
}

}  // namespace
}  // namespace TW::RH::Tests::Hub
