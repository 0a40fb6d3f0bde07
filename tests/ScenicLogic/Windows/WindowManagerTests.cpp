/*
 * Drives the battle window manager through whole openings and closings in a small scenic world and
 * checks what it leaves behind. The window classes here write a line at each step of their life
 * into one shared journal, and a bus listener can write the manager's events into the same list,
 * so one comparison covers the order of both. The fixture registers those classes, installs the
 * world and runs a frame before the test body starts. A test then pushes a show request, steps the
 * loop while the window is loaded and shown, and reads the journal, the pause, the saves and the
 * input lock. Failures of background tasks are caught by a hook and kept as text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Tasks/UnobservedFailures.h"
#include "Engine/Ui/Button.h"
#include "ScenicLogic/Audio/AudioController.h"
#include "ScenicLogic/Battle/BattleWindow.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/WindowManagement/BattleWindowManagementController.h"
#include "ScenicTestWorld.h"
#include "TestPaths.h"
#include "WindowPaths.h"

namespace {

using namespace TW::RH;
using namespace ScenicLogic::Battle;
using namespace ScenicLogic::Battle::Types;
using ScenicLogic::Battle::UI::WindowManagement::BattleWindowManagementController;

// One list for the whole process, so lines outlive a test; the fixture's constructor empties it,
// and a test clears it again before the part it wants to compare exactly.
std::vector<std::string>& Journal() {
  static std::vector<std::string> lines;
  return lines;
}

// Records its steps; its close button hides it.
template <class TData, bool Pauses>
class JournalWindow : public BattleWindowOf<TData> {
 public:
  using Data = TData;
  [[nodiscard]] bool IsNeedToPauseGame() const override { return Pauses; }

  int showings = 0;

 protected:
  // The journal uses the data's window name, not the class name: InventoryTestWindow therefore
  // appears as "InventoryBattleWindow shown".
  std::string Name() const { return std::string(TData::kWindowName); }
  void OnCreated() override {
    Journal().push_back(Name() + " created");
    // A window without a view or without a closeButton is accepted and simply gets no
    // subscription.
    Engine::Ui::Element* element = this->View() ? this->View()->Find("closeButton") : nullptr;
    if (element != nullptr)
      close_ =
          element->template Get<Engine::Ui::Button>()->OnClick().Subscribe([this] { this->HideRequest(); });
  }
  // A showing without data gets a longer line, "PauseWindow shown without data", so the exact
  // comparisons in the tests also prove that the data reached the window.
  void PrepareForShowing() override {
    BattleWindowOf<TData>::PrepareForShowing();
    ++showings;
    Journal().push_back(Name() + " shown" + (this->WindowData() ? "" : " without data"));
  }
  // The line is written before the base step, so it stands ahead of whatever that step sets off.
  void FinalizeHiding() override {
    Journal().push_back(Name() + " hidden");
    BattleWindowOf<TData>::FinalizeHiding();
  }

 private:
  // The click handler captures the window itself, so its subscription is kept as a member of that
  // window.
  Engine::Ui::Subscription close_;
};

class PauseTestWindow final : public JournalWindow<PauseWindowData, true> {
 public:
  static constexpr std::string_view kFullTypeName = "Tests.Windows.PauseTestWindow";
};
class InventoryTestWindow final : public JournalWindow<InventoryData, true> {
 public:
  static constexpr std::string_view kFullTypeName = "Tests.Windows.InventoryTestWindow";
};
// The one window of the three that does not pause, which lets a test see the pause end when this
// window replaces a pausing one.
class TalentsTestWindow final : public JournalWindow<TalentsWindowData, false> {
 public:
  static constexpr std::string_view kFullTypeName = "Tests.Windows.TalentsTestWindow";
  // Lets a test take the input lock from outside. There is no matching release here: the tests
  // expect hiding or destroying the window to give it back.
  void BlockWhileShown() { BlockInput(); }
};

// The window events in the order they are raised, by name.
class EventJournal : public CoreLogic::Events::Receiver {
 public:
  // Listening starts at construction, so a test that creates this late leaves out the events of
  // its own preparation.
  explicit EventJournal(CoreLogic::Events::EventManager& bus) {
    bus.SubscribeTo<&EventJournal::OnHidden>(this);
    bus.SubscribeTo<&EventJournal::OnChange>(this);
    bus.SubscribeTo<&EventJournal::OnCloseAll>(this);
  }
  void OnHidden(const BattleHiddenActiveWindowEvent& e) {
    Journal().push_back(std::string("hidden event ") +
                        (e.windowDataType == typeid(PauseWindowData) ? "pause" : "other"));
  }
  // Tells a null window from a real one; "change event none" means that the event carried no
  // window.
  void OnChange(const BattleChangeActiveWindowEvent& e) {
    Journal().push_back(std::string("change event ") + (e.window ? "window" : "none"));
  }
  void OnCloseAll(const BattleCloseAllWindowsEvent&) { Journal().push_back("close-all event"); }
};

class WindowManagerTest : public testing::Test {
 protected:
  WindowManagerTest() : scenic_(Tests::FixturesDir() / "Windows") {
    Journal().clear();
    scenic_.components->Register<PauseTestWindow>();
    scenic_.components->Register<InventoryTestWindow>();
    scenic_.components->Register<TalentsTestWindow>();
    scenic_.Install();
    // The hook captures the fixture and appends to failures_, so it must not stay installed once
    // the fixture is gone.
    previousHook_ = Engine::Tasks::SetUnobservedFailureHook(
        [this](std::exception_ptr failure) { failures_.push_back(Engine::Tasks::DescribeFailure(failure)); });
    manager_ =
        &scenic_.world.CreateGameObject("BattleWindows").AddComponent<BattleWindowManagementController>();
    scenic_.loop.Step();
  }
  // Runs before the members are destroyed, so a failure reported while the world is torn down goes
  // to the earlier hook and not into a dead list.
  ~WindowManagerTest() override { Engine::Tasks::SetUnobservedFailureHook(previousHook_); }

  // The manager answers the push at once, before a frame passes: the closing test finds the change
  // event in the journal right after this call.
  void Show(std::shared_ptr<IWindowData> data, bool closeActive = true) {
    scenic_.bus->PushEvent(BattleShowWindowEvent(std::move(data), closeActive));
  }
  // Looks the window up by its data type. The result is null both when nothing is registered for
  // that type and when the registered window is of another class.
  template <class W>
  W* Registered() const {
    return dynamic_cast<W*>(manager_->RegisteredWindow(typeid(typename W::Data)));
  }

  Tests::ScenicTestWorld scenic_;
  BattleWindowManagementController* manager_ = nullptr;
  std::vector<std::string> failures_;
  Engine::Tasks::UnobservedFailureHook previousHook_;
};

TEST_F(WindowManagerTest, AWindowIsBuiltFromItsTemplateAndShownOneFrameAfterItIsReady) {
  Show(std::make_shared<PauseWindowData>());
  scenic_.loop.Step();  // the template arrives
  auto* window = Registered<PauseTestWindow>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetGameObject().Name(), "PauseWindow");
  EXPECT_EQ(&window->GetTransform().Parent()->GetGameObject(), &manager_->GetGameObject());
  EXPECT_FALSE(window->IsShown());
  EXPECT_FALSE(scenic_.driver.IsActive(Tests::WindowPaths::PauseWindow::kWindow));
  EXPECT_TRUE(Journal().empty()) << "the creation step waits for the first showing";

  // The second frame runs creation and showing together, in that order.
  scenic_.loop.Step();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"PauseWindow created", "PauseWindow shown"}));
  EXPECT_EQ(manager_->ActiveWindow(), window);
  EXPECT_TRUE(scenic_.driver.IsActive(Tests::WindowPaths::PauseWindow::kCloseButton));
  EXPECT_TRUE(scenic_.pause->IsPaused());
  EXPECT_EQ(manager_->QueuedRequests(), 0u);
}

TEST_F(WindowManagerTest, ClosingTheOnlyWindowRaisesItsEventsInOrderAndSavesOnEveryHide) {
  EventJournal events(*scenic_.bus);
  Show(std::make_shared<PauseWindowData>());
  EXPECT_EQ(Journal(), (std::vector<std::string>{"change event none"})) << "accepted: the old active window";
  scenic_.loop.Step(2);
  Journal().clear();

  // No frame is stepped after the click, so the hide, its three events and the save must all be
  // done when the click returns.
  ASSERT_TRUE(scenic_.driver.Click(Tests::WindowPaths::PauseWindow::kCloseButton));
  EXPECT_EQ(Journal(), (std::vector<std::string>{"PauseWindow hidden", "hidden event pause",
                                                 "change event none", "close-all event"}));
  EXPECT_EQ(scenic_.saves->asyncSaves, 1);
  EXPECT_EQ(manager_->ActiveWindow(), nullptr);
  EXPECT_FALSE(scenic_.pause->IsPaused());
  EXPECT_EQ(manager_->RegisteredWindow(typeid(PauseWindowData)), nullptr) << "not kept alive: forgotten";

  // A hide with no active window does nothing; a window not kept alive is built anew.
  Journal().clear();
  scenic_.bus->PushEvent(HideActiveBattleWindowEvent{});
  EXPECT_TRUE(Journal().empty());
  Show(std::make_shared<PauseWindowData>());
  scenic_.loop.Step(2);
  EXPECT_EQ(Journal(),
            (std::vector<std::string>{"change event none", "PauseWindow created", "PauseWindow shown"}));
  // This hide comes from the bus and not from the button, and it counts as a save too: one from
  // the click, one from here.
  scenic_.bus->PushEvent(HideActiveBattleWindowEvent{});
  EXPECT_EQ(scenic_.saves->asyncSaves, 2);
}

TEST_F(WindowManagerTest, ARequestOfTheShownTypeIsDroppedWithoutAnyEvent) {
  EventJournal events(*scenic_.bus);
  Show(std::make_shared<PauseWindowData>());
  scenic_.loop.Step(2);
  Journal().clear();
  Show(std::make_shared<PauseWindowData>());
  EXPECT_TRUE(Journal().empty());
  EXPECT_EQ(manager_->QueuedRequests(), 0u);
}

TEST_F(WindowManagerTest, CloseActiveHidesTheTrackedWindowAndFalseShowsOverIt) {
  Show(std::make_shared<PauseWindowData>());
  scenic_.loop.Step(2);
  auto* pause = Registered<PauseTestWindow>();

  // The inventory opens over the pause window: both stay on screen, only the inventory is tracked.
  Show(std::make_shared<InventoryData>(), false);
  scenic_.loop.Step(2);
  auto* inventory = Registered<InventoryTestWindow>();
  ASSERT_NE(inventory, nullptr);
  EXPECT_TRUE(pause->IsShown());
  EXPECT_TRUE(inventory->IsShown());
  EXPECT_EQ(manager_->ActiveWindow(), inventory);

  // Two pausing windows: closing one keeps the game paused.
  ASSERT_TRUE(scenic_.driver.Click(Tests::WindowPaths::InventoryBattleWindow::kCloseButton));
  EXPECT_TRUE(scenic_.pause->IsPaused()) << "the pause window still holds the pause";
  // The manager does not fall back to the pause window, although that one is still on screen.
  EXPECT_EQ(manager_->ActiveWindow(), nullptr);

  // The untracked pause window closes on its own; it is forgotten, so its type opens again.
  EventJournal events(*scenic_.bus);
  Journal().clear();
  // Nothing is tracked now, so a hide event would do nothing; the window has to be asked directly.
  pause->HideRequest();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"PauseWindow hidden"})) << "no events for an untracked hide";
  EXPECT_FALSE(scenic_.pause->IsPaused());
  // The two saves are the inventory's close and this one.
  EXPECT_EQ(scenic_.saves->asyncSaves, 2) << "a save on every hide, tracked or not";
  Show(std::make_shared<PauseWindowData>());
  scenic_.loop.Step(2);
  EXPECT_NE(Registered<PauseTestWindow>(), nullptr);
  EXPECT_TRUE(Registered<PauseTestWindow>()->IsShown());

  // With CloseActive the window tracked when the new one comes up is hidden first.
  Show(std::make_shared<TalentsWindowData>());
  scenic_.loop.Step(2);
  EXPECT_EQ(manager_->RegisteredWindow(typeid(PauseWindowData)), nullptr);
  EXPECT_TRUE(Registered<TalentsTestWindow>()->IsShown());
  EXPECT_FALSE(scenic_.pause->IsPaused()) << "the talents window does not pause";
}

TEST_F(WindowManagerTest, RequestsOfOneFrameAreQueuedAndTheLastShownStays) {
  Show(std::make_shared<PauseWindowData>());
  Show(std::make_shared<InventoryData>());
  Show(std::make_shared<TalentsWindowData>());
  // A single window takes two frames from request to showing, so three in a row need about six;
  // eight leaves some slack.
  scenic_.loop.Step(8);
  EXPECT_EQ(manager_->QueuedRequests(), 0u);
  ASSERT_NE(manager_->ActiveWindow(), nullptr);
  EXPECT_EQ(manager_->ActiveWindow()->DataType(), std::type_index(typeid(TalentsWindowData)));
  EXPECT_EQ(manager_->RegisteredWindow(typeid(PauseWindowData)), nullptr);
  EXPECT_EQ(manager_->RegisteredWindow(typeid(InventoryData)), nullptr);
  EXPECT_FALSE(scenic_.pause->IsPaused());
  std::vector<std::string> shown;
  // Matching the end of the line drops the created and hidden lines, and a window shown without
  // data would be missed and fail the comparison.
  for (const auto& line : Journal())
    if (line.ends_with(" shown")) shown.push_back(line);
  EXPECT_EQ(shown, (std::vector<std::string>{"PauseWindow shown", "InventoryBattleWindow shown",
                                             "TalentsWindow shown"}));
}

TEST_F(WindowManagerTest, AKeptAliveWindowKeepsItsStateAndHidingReleasesItsInputLock) {
  Show(std::make_shared<TalentsWindowData>());
  scenic_.loop.Step(2);
  auto* talents = Registered<TalentsTestWindow>();
  ASSERT_NE(talents, nullptr);
  EXPECT_TRUE(talents->KeepAlive());
  talents->BlockWhileShown();
  EXPECT_TRUE(scenic_.ui->Events().IsBlocked());
  EXPECT_FALSE(scenic_.driver.Click(Tests::WindowPaths::TalentsWindow::kCloseButton)) << "input is locked";

  scenic_.bus->PushEvent(HideActiveBattleWindowEvent{});
  EXPECT_FALSE(scenic_.ui->Events().IsBlocked()) << "the hide releases the window's lock";
  EXPECT_EQ(Registered<TalentsTestWindow>(), talents) << "kept alive: still registered";
  EXPECT_FALSE(talents->GetGameObject().ActiveSelf());

  Show(std::make_shared<TalentsWindowData>());
  // One step is enough here, against two for a first opening, because no template has to arrive.
  scenic_.loop.Step(1);
  EXPECT_EQ(manager_->ActiveWindow(), talents) << "a registered window needs no load: one frame";
  EXPECT_EQ(talents->showings, 2);
  // The creation step belongs to the window object and not to each showing: two showings, one
  // creation.
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "TalentsWindow created"), 1);

  // Destroyed while it holds the lock and the window is gone: input comes back.
  talents->BlockWhileShown();
  // The window is destroyed without being hidden first, so the lock has to be released by the
  // destruction itself. The talents pointer must not be used after this.
  talents->GetGameObject().Destroy();
  EXPECT_FALSE(scenic_.ui->Events().IsBlocked());
}

TEST_F(WindowManagerTest, ABrokenTemplateFailsWithItsPathAndLaterRequestsStillWork) {
  struct Case {
    std::shared_ptr<IWindowData> data;
    std::string path;
  };
  const Case cases[] = {
      {std::make_shared<RateUsBattleWindowData>(), "Windows/RateUsWindow"},  // no template
      {SettingsWindowData::Default(), "Windows/SettingsWindow"},             // not a window
  };
  for (const Case& c : cases) {
    // Emptied for each case, so the comparison below demands exactly one failure, the one of this
    // path.
    failures_.clear();
    Show(c.data);
    scenic_.loop.Step(2);
    EXPECT_EQ(failures_, (std::vector<std::string>{"Implement battle window by path " + c.path}));
    EXPECT_EQ(manager_->ActiveWindow(), nullptr);
  }
  EXPECT_EQ(manager_->GetTransform().ChildCount(), 0u) << "nothing half built is left";
  Show(std::make_shared<PauseWindowData>());
  scenic_.loop.Step(2);
  EXPECT_NE(manager_->ActiveWindow(), nullptr);
}

TEST_F(WindowManagerTest, DataOfAnotherTypeIsIgnoredByTheWindowAndStartUpWindowsAreReused) {
  auto* host = &scenic_.world.CreateGameObject("StartUp", &manager_->GetTransform());
  // Set before the window component is added, so the component never sits on an active object.
  host->SetActive(false);  // stored inactive, as window objects are
  auto& startUp = host->AddComponent<PauseTestWindow>();
  auto view = std::make_unique<Engine::Ui::Element>("StartUpPause");
  startUp.SetView(std::move(view), *manager_->InterfaceRoot());
  auto& second = scenic_.world.CreateGameObject("Second").AddComponent<BattleWindowManagementController>();
  // The windows are handed over before the frame is stepped; the registration and deactivation
  // checked below are read after it.
  second.SetStartUpWindows({&startUp});
  scenic_.loop.Step();
  EXPECT_FALSE(host->ActiveSelf()) << "registered start-up windows are deactivated";
  EXPECT_EQ(second.RegisteredWindow(typeid(PauseWindowData)), &startUp);

  // Goes straight to the window, past the manager's lookup by data type, so the window's own check
  // of its data is what is tested.
  startUp.ShowRequest(std::make_shared<InventoryData>());
  EXPECT_FALSE(startUp.IsShown()) << "a record of another type changes nothing";
  EXPECT_FALSE(scenic_.pause->IsPaused());
}

TEST_F(WindowManagerTest, AShownWindowPlaysTheWindowSound) {
  auto& audio = scenic_.world.CreateGameObject("Audio").AddComponent<ScenicLogic::Audio::AudioController>();
  // The clip must be known under the name the test counts. Its 2205 samples at 22050 a second on
  // one channel last a tenth of a second.
  scenic_.clips.Add("Audio/UI/WindowShow", Engine::Audio::AudioClip{"Audio/UI/WindowShow", 22050, 1,
                                                                    std::vector<int16_t>(2205, 1000)});
  audio.Initialize();
  // An unchecked cast: it holds only while the test world's backend is the recording one.
  auto& recording = static_cast<Engine::Audio::RecordingAudioBackend&>(scenic_.Backend());
  // Forgets what the setup played, so the count covers this one showing.
  recording.ClearCalls();
  Show(std::make_shared<PauseWindowData>());
  scenic_.loop.Step(2);
  int plays = 0;
  // Other calls and other clips are passed over; a sound started twice for one showing would give
  // 2 and fail.
  for (const auto& call : recording.Calls())
    if (call.kind == Engine::Audio::AudioCall::Kind::Play && call.clip == "Audio/UI/WindowShow") ++plays;
  EXPECT_EQ(plays, 1);
}

}  // namespace
