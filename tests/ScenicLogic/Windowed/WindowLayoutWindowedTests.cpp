// Every window of the hub and of the chapter's world, the views a window opens over itself (the catalog's
// panels), and the hub's page and the battle's HUD under no window, on four screens (a laptop's, a
// monitor's, a tall phone's and a wide strip): on the top layer no two controls a press can reach share a
// spot (a window's backdrop close under its own buttons aside), and every panel and control lies on the
// screen. With the banner advertisement shown, the hub's page and the HUD are checked again: no control lies
// under the banner's strip, and the hub's Play is there to press. Pictures of the laptop's, the phone's and
// the strip's (and the banner's pages at every screen) go to the screenshot folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Characters/Progression.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/UserIP/UserIpManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/Text.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "HubPlay.h"
#include "ScenicLogic/Advertisement/LocalAdNetwork.h"
#include "ScenicLogic/Battle/BattleController.h"
#include "ScenicLogic/Battle/Player/Moving/CameraMovingController.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/GameCore.h"
#include "ScenicLogic/ScreenBox.h"
#include "SizedWindowedTest.h"
#include "WindowCatalog.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::WindowLayout {
namespace {

using Engine::Ui::Element;

// A control a press can reach and the part of the screen where it takes the press.
struct HitArea {
  const Element* control = nullptr;
  ScreenBox box;
};

bool TakesHits(const Element& element) {
  return std::any_of(element.Widgets().begin(), element.Widgets().end(),
                     [](const auto& widget) { return widget->Enabled() && widget->IsPointerTarget(); });
}

// The widget that takes the element's clicks (a button, a toggle, a window opener...), or none.
const Engine::Ui::Widget* ControlOf(const Element& element) {
  for (const auto& widget : element.Widgets())
    if (widget->Enabled() && widget->WantsClick()) return widget.get();
  return nullptr;
}

// A press reaches the control: its own interactable flag and the canvas groups above allow it.
bool TakesPresses(const Engine::Ui::Widget& control) {
  const auto* selectable = dynamic_cast<const Engine::Ui::Selectable*>(&control);
  return selectable == nullptr || selectable->IsInteractable();
}

// Drawn fully transparent by a canvas group on it.
bool Hidden(const Element& element) {
  const auto* group = element.Get<Engine::Ui::CanvasGroup>();
  return group != nullptr && group->Enabled() && group->Alpha() <= 0.0f;
}
// Drawn at all: no canvas group on it or above makes it fully transparent.
bool Invisible(const Element& element) {
  for (const Element* e = &element; e != nullptr; e = e->Parent())
    if (Hidden(*e)) return true;
  return false;
}

ScreenBox Union(const ScreenBox& a, const ScreenBox& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}
ScreenBox Intersection(const ScreenBox& a, const ScreenBox& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}
bool IsEmpty(const ScreenBox& box) {
  return box.right - box.left < 1.0f || box.bottom - box.top < 1.0f;
}

class Layout {
 public:
  Layout(const Engine::Ui::UiSystem& ui, ScreenBox screen) : ui_(ui), screen_(screen) {}

  // The controls of `subtree` a press can reach, each where it takes presses: its own rectangle and those of
  // the hit-taking parts it owns, within the masks above and the screen.
  void Collect(const Element& subtree, std::vector<HitArea>& out) const {
    if (!subtree.ActiveSelf()) return;
    if (const auto* control = ControlOf(subtree); control != nullptr && TakesPresses(*control) &&
                                                  subtree.ActiveInHierarchy() &&
                                                  Engine::Ui::GroupsBlockPointer(subtree)) {
      ScreenBox box{1e9f, 1e9f, -1e9f, -1e9f};
      Grow(subtree, subtree, box);
      box = Clipped(subtree, Intersection(box, screen_));
      if (!IsEmpty(box)) out.push_back({&subtree, box});
    }
    for (const auto& child : subtree.Children()) Collect(*child, out);
  }

  // The pieces a page shows under `element`: each element placed at a size of its own that draws itself, and
  // what its subtree draws past its edges (nothing under a switched-off canvas). A container stretched over
  // its parent or drawing nothing itself is looked into.
  void CollectPieces(const Element& element, std::vector<HitArea>& out,
                     const ScreenBox* within = nullptr) const {
    for (const auto& child : element.Children()) {
      if (!child->ActiveSelf() || Hidden(*child) || !Engine::Ui::CanvasesVisible(*child)) continue;
      const bool stretched =
          child->AnchorMin().x != child->AnchorMax().x && child->AnchorMin().y != child->AnchorMax().y;
      if (stretched || !DrawsItself(*child)) {
        CollectPieces(*child, out, within);
        continue;
      }
      const ScreenBox box = Clipped(*child, Box(*child));
      if (IsEmpty(box)) continue;
      if (within == nullptr || !Inside(box, *within)) out.push_back({child.get(), box});
      CollectPieces(*child, out, &box);
    }
  }

  [[nodiscard]] ScreenBox Box(const Element& element) const { return BoxOf(ui_, element); }

 private:
  // The hit-taking parts of `owner`'s subtree, up to another control inside it.
  void Grow(const Element& owner, const Element& element, ScreenBox& box) const {
    if (!element.ActiveSelf()) return;
    if (&element != &owner && ControlOf(element) != nullptr) return;
    if (TakesHits(element)) box = Union(box, Box(element));
    for (const auto& child : element.Children()) Grow(owner, *child, box);
  }
  static bool DrawsItself(const Element& element) {
    return std::any_of(element.Widgets().begin(), element.Widgets().end(), [](const auto& widget) {
      if (!widget->Enabled()) return false;
      if (const auto* text = dynamic_cast<const Engine::Ui::Text*>(widget.get()))
        return !text->Value().empty() && text->GetColor().a > 0.0f;
      const auto* image = dynamic_cast<const Engine::Ui::Image*>(widget.get());
      return image != nullptr && image->GetColor().a > 0.0f;
    });
  }
  [[nodiscard]] ScreenBox Clipped(const Element& element, ScreenBox box) const {
    for (const Element* e = element.Parent(); e != nullptr; e = e->Parent())
      if (const auto* mask = e->Get<Engine::Ui::Mask>(); mask != nullptr && mask->Enabled())
        box = Intersection(box, Box(*e));
    return box;
  }

  const Engine::Ui::UiSystem& ui_;
  ScreenBox screen_;
};

bool Shares(const ScreenBox& a, const ScreenBox& b) {
  const ScreenBox shared = Intersection(a, b);
  return shared.right - shared.left > 2.0f && shared.bottom - shared.top > 2.0f;
}

// The control a hit at `element` presses, or none.
const Element* OwnerOf(const Element* element) {
  for (; element != nullptr; element = element->Parent())
    if (ControlOf(*element) != nullptr) return element;
  return nullptr;
}

// No two of `areas` (in draw order) take presses at one spot where the upper does not hide the lower behind
// something of its own: a press there reaches one of two controls the eye sees as one over the other. A
// background under the rest aside: a backdrop (a control that spans the whole of `backdropOver`) or a zone
// drawn invisible (the stick's).
void ExpectControlsApart(Engine::Ui::UiSystem& ui, const std::vector<HitArea>& areas,
                         const ScreenBox* backdropOver) {
  const auto isBackground = [&](const HitArea& area) {
    if (Invisible(*area.control)) return true;
    return backdropOver != nullptr && area.box.left <= backdropOver->left + 1 &&
           area.box.top <= backdropOver->top + 1 && area.box.right >= backdropOver->right - 1 &&
           area.box.bottom >= backdropOver->bottom - 1;
  };
  // Whether, at `pixel`, the topmost control is one of the two and the other lies right under it.
  const auto stacked = [&](Common::Vector2 pixel, const Element* a, const Element* b) {
    const auto hits = ui.Events().RaycastAll(ui.ScreenToCanvas(pixel));
    if (hits.empty()) return false;
    const Element* top = OwnerOf(hits.front());
    if (top != a && top != b) return false;
    const Element* other = top == a ? b : a;
    for (const Element* hit : hits) {
      const Element* owner = OwnerOf(hit);
      if (owner == top) continue;
      return owner == other;
    }
    return false;
  };
  for (size_t i = 0; i < areas.size(); ++i)
    for (size_t j = i + 1; j < areas.size(); ++j) {
      if (isBackground(areas[i]) || !Shares(areas[i].box, areas[j].box)) continue;
      const ScreenBox shared = Intersection(areas[i].box, areas[j].box);
      constexpr int kSteps = 6;
      bool found = false;
      for (int x = 0; x < kSteps && !found; ++x)
        for (int y = 0; y < kSteps && !found; ++y) {
          const Common::Vector2 pixel{
              shared.left + 1.0f + (shared.right - shared.left - 2.0f) * x / (kSteps - 1),
              shared.top + 1.0f + (shared.bottom - shared.top - 2.0f) * y / (kSteps - 1)};
          found = stacked(pixel, areas[i].control, areas[j].control);
        }
      if (found)
        ADD_FAILURE() << areas[i].control->Path() << " " << Describe(areas[i].box) << " and "
                      << areas[j].control->Path() << " " << Describe(areas[j].box) << " share "
                      << Describe(shared);
    }
}

bool Contains(const Element& ancestor, const Element* element) {
  for (; element != nullptr; element = element->Parent())
    if (element == &ancestor) return true;
  return false;
}

// No two pieces a page shows lie over each other (a piece over its own container's edge and the parts of one
// control, its glow behind its icon say, aside).
void ExpectPiecesApart(const std::vector<HitArea>& pieces) {
  for (size_t i = 0; i < pieces.size(); ++i)
    for (size_t j = i + 1; j < pieces.size(); ++j) {
      const Element* owner = OwnerOf(pieces[i].control);
      if (!Shares(pieces[i].box, pieces[j].box) || Contains(*pieces[i].control, pieces[j].control) ||
          Contains(*pieces[j].control, pieces[i].control) ||
          (owner != nullptr && owner == OwnerOf(pieces[j].control)))
        continue;
      ADD_FAILURE() << pieces[i].control->Path() << " " << Describe(pieces[i].box) << " lies over "
                    << pieces[j].control->Path() << " " << Describe(pieces[j].box);
    }
}

class WindowLayoutWindowed : public SizedWindowedTest {
 protected:
  void SetUp() override { Open("RH window layout", "window-layout"); }

  [[nodiscard]] ScreenBox Screen() const {
    return {0.0f, 0.0f, static_cast<float>(GetParam().first), static_cast<float>(GetParam().second)};
  }
  // The monitor's screen is the laptop's, larger.
  [[nodiscard]] bool ShotsWanted() const { return GetParam() != std::pair{1920, 1080}; }

  // The page under no window: every control of the layers under the windows, the banner's among them. With
  // `banner` (the strip's box), none of them lies under it.
  void CheckPage(const std::string& name, const ScreenBox* banner = nullptr) {
    SCOPED_TRACE(name);
    loop_->Step(30);
    if (ShotsWanted() || banner != nullptr) (void)Shot(name + "-" + Size() + ".png");
    const Layout layout(host_->Ui(), Screen());
    std::vector<const Element*> roots;
    for (const auto& root : host_->Ui().Roots()) {
      const auto* canvas = root->Get<Engine::Ui::Canvas>();
      if (canvas != nullptr && root->ActiveInHierarchy() &&
          canvas->SortOrder() >= Engine::Ui::SortOrderOf(Engine::Ui::UiLayer::Hud) &&
          canvas->SortOrder() < Engine::Ui::SortOrderOf(Engine::Ui::UiLayer::Windows))
        roots.push_back(root.get());
    }
    std::stable_sort(roots.begin(), roots.end(), [](const Element* a, const Element* b) {
      return a->Get<Engine::Ui::Canvas>()->SortOrder() < b->Get<Engine::Ui::Canvas>()->SortOrder();
    });
    std::vector<HitArea> areas;
    std::vector<HitArea> pieces;
    for (const Element* root : roots) {
      layout.Collect(*root, areas);
      layout.CollectPieces(*root, pieces);
    }
    ExpectControlsApart(host_->Ui(), areas, nullptr);
    // What the page shows lies on the screen, each piece clear of the others.
    for (const HitArea& piece : pieces)
      EXPECT_TRUE(Inside(piece.box, Screen())) << piece.control->Path() << " " << Describe(piece.box);
    ExpectPiecesApart(pieces);
    if (banner == nullptr) return;
    for (const HitArea& area : areas)
      if (Shares(area.box, *banner))
        ADD_FAILURE() << area.control->Path() << " " << Describe(area.box) << " lies under the banner "
                      << Describe(*banner);
  }

  // The banner advertisement shown as a player of level 3 in a country of a banner group gets it; the
  // strip's box.
  [[nodiscard]] ScreenBox ShowBanner() {
    const auto services = CoreLogic::Container::GlobalServiceProvider::GetProvider();
    services->GetService<CoreLogic::UserIP::UserIpManager>()->SetUserCountryInfo("DE");
    auto& progression = *services->GetService<CoreLogic::BattleLogic::BattleManager>()->Progression();
    progression.AddExperience(progression.GetExperienceForLevel(3) - progression.Experience());
    loop_->Step(5);
    EXPECT_TRUE(host_->Core().AdNetwork()->BannerShown()) << "level 3 in a country of a banner group";
    return StripBox();
  }
  [[nodiscard]] ScreenBox StripBox() const {
    const Engine::Ui::UiTestDriver driver(host_->Ui());
    EXPECT_TRUE(driver.IsActive("LocalAdBanner/Strip"));
    return BoxOf(host_->Ui(), driver.Get("LocalAdBanner/Strip"));
  }

  // The level's announcements have flown to their buttons, shrunk away there.
  [[nodiscard]] bool HudSettled() const {
    if (const Element* announcements = host_->Ui().Find(Tests::WindowPaths::BattleHud::kAnnouncements))
      for (const auto& copy : announcements->Children())
        if (copy->ActiveSelf() && !copy->IsDestroyed() && copy->LocalScale().x > 0.0f) return false;
    return true;
  }

  // Play is drawn and a press at its centre reaches it.
  void ExpectPlayPressable() {
    const Element& play = Engine::Ui::UiTestDriver(host_->Ui()).Get(Tests::WindowPaths::MainScreen::kPlay);
    ASSERT_TRUE(play.ActiveInHierarchy() && !Invisible(play)) << "Play is not shown";
    const ScreenBox box = BoxOf(host_->Ui(), play);
    EXPECT_TRUE(Inside(box, Screen())) << Describe(box);
    const auto hits = host_->Ui().Events().RaycastAll(
        host_->Ui().ScreenToCanvas({(box.left + box.right) / 2, (box.top + box.bottom) / 2}));
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(OwnerOf(hits.front()), &play) << "a press on Play reaches " << hits.front()->Path();
  }

  // Opens each window of `scene`, checks it and the views it opens over itself, and closes it again.
  void CheckWindows(WindowScene scene) {
    for (const CatalogWindow& window : WindowCatalog()) {
      if (window.scene != scene) continue;
      SCOPED_TRACE(window.name);
      if (!OpenWindow(window)) continue;
      if (ShotsWanted()) (void)Shot(window.name + "-" + Size() + ".png");
      CheckWindow(window);
      CloseWindow(window);
      for (const CatalogPanel& panel : PanelCatalog()) {
        if (panel.window != window.name) continue;
        SCOPED_TRACE(panel.path);
        if (!OpenWindow(window)) continue;
        Engine::Ui::UiTestDriver ui(host_->Ui());
        for (const std::string& press : panel.opening) {
          EXPECT_TRUE(ui.Click(window.rootPath + "/" + press)) << "nothing to press at " << press;
          loop_->Step(30);
        }
        const Element& view = ui.Get(window.rootPath + "/" + panel.path);
        EXPECT_TRUE(view.ActiveInHierarchy()) << "it never opened";
        std::string file = panel.path;
        std::replace(file.begin(), file.end(), '/', '-');
        if (ShotsWanted()) (void)Shot(window.name + "-" + file + "-" + Size() + ".png");
        // Each is a whole view of its window (a list of heroes, their details): it takes a phone's screen.
        CheckView(ui.Get(window.rootPath), {&view}, &view, true);
        for (const std::string& press : panel.closing) {
          EXPECT_TRUE(ui.Click(window.rootPath + "/" + press)) << "nothing to press at " << press;
          loop_->Step(30);
        }
        CloseWindow(window);
      }
    }
  }

  // Opens the window and lets its entrance play out; false when it does not stay up.
  bool OpenWindow(const CatalogWindow& window) {
    host_->Bus()->PushEvent(ScenicLogic::Battle::BattleShowWindowEvent(window.request(*host_), true));
    if (!game_->RunUntil([&] { return WindowIsUp(*host_, window); }, 240)) {
      ADD_FAILURE() << "it never opened";
      return false;
    }
    loop_->Step(60);
    if (WindowIsUp(*host_, window)) return true;
    ADD_FAILURE() << "it closed by itself";
    return false;
  }
  void CloseWindow(const CatalogWindow& window) {
    host_->Bus()->PushEvent(ScenicLogic::Battle::HideActiveBattleWindowEvent{});
    EXPECT_TRUE(game_->RunUntil([&] { return !WindowIsUp(*host_, window); }, 240)) << "it never closed";
    loop_->Step(10);
  }

  void CheckWindow(const CatalogWindow& window) {
    const Element& root = Engine::Ui::UiTestDriver(host_->Ui()).Get(window.rootPath);
    std::vector<const Element*> views;
    for (const auto& child : root.Children()) views.push_back(child.get());
    // A window built around a long list of items takes a phone's whole screen in portrait, not the landscape
    // panel shrunk to a strip across the middle.
    constexpr std::array kListWindows{"InventoryBattleWindow", "FusionWindow"};
    const bool list = std::find(kListWindows.begin(), kListWindows.end(), window.name) != kListWindows.end();
    CheckView(root, views, root.Find("Panel"), list);
  }

  // The views of the window at `root` lie on the screen: each placed at a size of its own, or the parts of
  // one stretched over the screen (a backdrop, a view tapped anywhere to go on). No two of the window's
  // controls share a spot, a backdrop under `panel` aside; a panel that `fills` a portrait screen spans
  // most of it.
  void CheckView(const Element& root, const std::vector<const Element*>& views, const Element* panel,
                 bool fills) {
    const Layout layout(host_->Ui(), Screen());
    const auto stretched = [](const Element& element) {
      return element.AnchorMin().x != element.AnchorMax().x && element.AnchorMin().y != element.AnchorMax().y;
    };
    const auto expectOnScreen = [&](const Element& view) {
      const ScreenBox box = layout.Box(view);
      EXPECT_TRUE(Inside(box, Screen())) << view.Path() << " spans " << Describe(box);
    };
    for (const Element* view : views) {
      if (!view->ActiveSelf() || Invisible(*view) || !Engine::Ui::CanvasesVisible(*view)) continue;
      if (!stretched(*view)) {
        expectOnScreen(*view);
        continue;
      }
      for (const auto& part : view->Children())
        if (part->ActiveSelf() && !Invisible(*part) && !stretched(*part)) expectOnScreen(*part);
    }
    std::vector<HitArea> areas;
    layout.Collect(root, areas);
    const ScreenBox panelBox = panel != nullptr ? layout.Box(*panel) : Screen();
    if (fills && Screen().right < Screen().bottom && panel != nullptr) {
      EXPECT_GE(panelBox.right - panelBox.left, 0.9f * Screen().right)
          << "the panel spans " << Describe(panelBox);
      EXPECT_GE(panelBox.bottom - panelBox.top, 0.9f * Screen().bottom)
          << "the panel spans " << Describe(panelBox);
    }
    ExpectControlsApart(host_->Ui(), areas, &panelBox);
  }
};

TEST_P(WindowLayoutWindowed, EveryWindowOfTheHubAndTheBattleFitsTheScreenWithItsControlsApart) {
  ASSERT_TRUE(WaitForHub(*host_, [this] { loop_->Step(); }));
  CheckPage("Hub");
  CheckWindows(WindowScene::Hub);
  ASSERT_TRUE(game_->LoadStage());
  (void)CloseStageOffer(*host_, [this] { loop_->Step(); });
  CheckPage("BattleHud");
  // The stage spans the screen's width, on a wide strip as on a tall phone.
  const auto* camera = Engine::Rendering::SceneCamera::Main(host_->World());
  ASSERT_NE(camera, nullptr);
  EXPECT_NEAR(camera->lens.orthographicSize,
              ScenicLogic::Battle::Player::Moving::CameraMovingController::ScaleCoefficient *
                  Screen().bottom / Screen().right,
              1e-3f);
  CheckWindows(WindowScene::Battle);

  // Back at the hub, the banner shown: the hub's page, then the next stage's HUD.
  CoreLogic::Container::GlobalServiceProvider::GetProvider()
      ->GetService<CoreLogic::BattleLogic::BattleManager>()
      ->CompleteStage();
  host_->World().FindObjectOfType<ScenicLogic::Battle::BattleController>()->GoToNextStage();
  ASSERT_TRUE(game_->RunUntil([&] { return FindHub(*host_) == nullptr; }, 600));
  ASSERT_TRUE(WaitForHub(*host_, [this] { loop_->Step(); }));
  const ScreenBox strip = ShowBanner();
  if (HasFailure()) return;
  // An adaptive banner's height: 15% of the screen's, at most 90 and at least 50; the hub ends on its top.
  EXPECT_NEAR(strip.bottom - strip.top, Screen().bottom > 260.0f ? 90.0f : 50.0f, 0.5f);
  EXPECT_NEAR(strip.bottom, Screen().bottom, 0.5f);
  EXPECT_NEAR(BoxOf(host_->Ui(), *host_->Ui().Find("MainScreen")).bottom, strip.top, 0.5f);
  CheckPage("Hub-banner", &strip);
  ExpectPlayPressable();
  ASSERT_TRUE(game_->LoadStage());
  (void)CloseStageOffer(*host_, [this] { loop_->Step(); });
  // Settled for a second: the next announcement does not start from nothing in between.
  int settledFrames = 0;
  ASSERT_TRUE(
      game_->RunUntil([&] { return (settledFrames = HudSettled() ? settledFrames + 1 : 0) >= 60; }, 3600))
      << "the level's news stays on the HUD";
  const ScreenBox battleStrip = StripBox();
  EXPECT_NEAR(BoxOf(host_->Ui(), *host_->Ui().Find("BattleHud")).bottom, battleStrip.top, 0.5f);
  CheckPage("BattleHud-banner", &battleStrip);
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowLayoutWindowed,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1920, 1080}, std::pair{400, 720},
                                           std::pair{1280, 260}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace TW::RH::Tests::WindowLayout
