#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Common/Json/JsonIo.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/HashHelper.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TimeManagement/PauseManager.h"
#include "CoreLogic/TypeNames.h"
#include "RulesLogSink.h"

namespace {

using namespace TW::RH::CoreLogic;
using StateLoading::IState;
using StateLoading::SaveStatus;
using StateLoading::StateType;

// The smallest record a state manager can own. Writing appends to the text it is given without
// clearing it, and reading throws if the Count key is absent.
struct CounterState : IState {
  static constexpr std::string_view kFullTypeName = "Tests.CounterState";
  int32_t Count = 0;
  void WriteJson(std::string& out) const override { out += "{\"Count\":" + std::to_string(Count) + "}"; }
  void ReadJson(const nlohmann::json& json) override { Count = json.at("Count").get<int32_t>(); }
};

// Keeps records in memory under their keys, as the save store does, and writes nothing.
class MemoryStateProvider : public StateLoading::IStateProvider {
 public:
  SaveStatus Save(bool, StateLoading::SaveCompletion done) override {
    ++saves;
    // The completion may be empty, and calling an empty one would throw. It runs before Save
    // returns, so nothing is left pending.
    if (done) done(SaveStatus::Written);
    return SaveStatus::Written;
  }
  bool TryGetStateRecord(std::string_view keyType, const StateType& type,
                         std::shared_ptr<IState>& state) override {
    // Noted before the search, so failed lookups are recorded too.
    lookups.emplace_back(keyType);
    const auto it = stored.find(std::string(keyType));
    // A record of another type under the right key counts as absent, and the caller's pointer is
    // left untouched.
    if (it == stored.end() || !type.IsInstance(*it->second)) return false;
    state = it->second;
    return true;
  }
  void RegisterStateRecord(std::string_view keyType, std::shared_ptr<IState> state) override {
    registered[std::string(keyType)] = std::move(state);
  }

  // Records offered for loading are kept apart from those registered by managers. A test fills the
  // first map and inspects the second, and a registered record never comes back through a lookup.
  std::map<std::string, std::shared_ptr<IState>> stored;
  std::map<std::string, std::shared_ptr<IState>> registered;
  std::vector<std::string> lookups;
  int saves = 0;
};

// Each overridden hook adds a word to one list, so a test can check which steps ran and in what
// order.
class CounterManager : public StateManager<CounterState> {
 public:
  static constexpr std::string_view kFullTypeName = "Tests.CounterManager";
  static constexpr int32_t kSetupOrder = 9990;
  using StateManager::StateManager;

  std::string_view FullTypeName() const override { return kFullTypeName; }
  void Dispose() override {}

  void Bump() {
    // Works on the shared record directly, so it needs Setup to have run first. The call to Save
    // is what triggers the two save hooks.
    ++state_->Count;
    Save(false);
  }
  const std::shared_ptr<CounterState>& State() const { return state_; }
  bool JustCreated() const { return StateJustCreated(); }

  std::vector<std::string> hooks;

 protected:
  void OnSetup() override { hooks.push_back("setup"); }
  void CreateNewState() override {
    hooks.push_back("create");
    state_ = std::make_shared<CounterState>();
    // The value 100 marks a record made here, as opposed to the 7 or the default 0 of one made by
    // a test.
    state_->Count = 100;
  }
  void OnStateLoaded() override { hooks.push_back("loaded"); }
  void OnStateBeforeSave() override { hooks.push_back("before-save"); }
  void OnStateSaved() override { hooks.push_back("saved"); }
};

// A second manager class over the same record type, with the set-up order inherited.
class OtherCounterManager : public CounterManager {
 public:
  static constexpr std::string_view kFullTypeName = "Tests.OtherCounterManager";
  using CounterManager::CounterManager;
  // The name serves as the record key. Without this override both classes would ask for
  // "Tests.CounterManager" and share one record.
  std::string_view FullTypeName() const override { return kFullTypeName; }
};

struct Fixture {
  std::shared_ptr<MemoryStateProvider> store = std::make_shared<MemoryStateProvider>();
  std::shared_ptr<TW::RH::CoreLogic::Events::EventManager> bus =
      std::make_shared<TW::RH::CoreLogic::Events::EventManager>();
};

TEST(StateManager, AFreshRecordIsCreatedOnceAndRegistered) {
  Fixture f;
  std::vector<std::string> logs;
  CounterManager manager(f.store, nullptr, f.bus);
  {
    // The sink captures messages while it lives, and the braces end that before the checks begin.
    const TW::RH::Tests::RulesLogSink sink([&](LogType, std::string_view text) { logs.emplace_back(text); },
                                           true);
    manager.Setup();
  }

  // The loaded hook runs for a new record as well, after it has been created, so work placed there
  // covers both cases.
  EXPECT_EQ(manager.hooks, (std::vector<std::string>{"setup", "create", "loaded"}));
  EXPECT_TRUE(manager.JustCreated());
  EXPECT_EQ(f.store->lookups, (std::vector<std::string>{"Tests.CounterManager"}));
  EXPECT_EQ(f.store->registered.at("Tests.CounterManager"), manager.State());
  EXPECT_EQ(logs, (std::vector<std::string>{"Creating new state: Tests.CounterManager"}));
}

TEST(StateManager, AStoredRecordComesBackUnderTheManagersOwnKey) {
  Fixture f;
  auto stored = std::make_shared<CounterState>();
  stored->Count = 7;
  // Only the first manager's key is filled. The second must not pick this record up, even though
  // its type would fit.
  f.store->stored["Tests.CounterManager"] = stored;

  CounterManager first(f.store, nullptr, f.bus);
  OtherCounterManager second(f.store, nullptr, f.bus);
  first.Setup();
  second.Setup();

  EXPECT_EQ(first.hooks, (std::vector<std::string>{"setup", "loaded"}));
  EXPECT_FALSE(first.JustCreated());
  EXPECT_EQ(first.State(), stored);
  EXPECT_TRUE(second.JustCreated());
  EXPECT_EQ(second.State()->Count, 100);
  // A record that was loaded is registered just like a new one.
  EXPECT_EQ(f.store->registered.size(), 2u);
  EXPECT_EQ(f.store->registered.at("Tests.OtherCounterManager"), second.State());

  first.hooks.clear();
  first.Bump();
  EXPECT_EQ(first.hooks, (std::vector<std::string>{"before-save", "saved"}));
  // The manager works on the stored object itself and not on a copy, so the test's own pointer
  // sees 7 become 8.
  EXPECT_EQ(stored->Count, 8);
  // With false as its argument, Save runs both hooks but does not call the store's Save. The
  // "saved" hook therefore does not mean that anything was written.
  EXPECT_EQ(f.store->saves, 0);
}

// OtherCounterManager declares no order and inherits 9990. A class with no such constant in any
// base gets 0, even one that is not a manager, like CounterState.
TEST(Manager, OrdersAreFoundThroughTheNearestBase) {
  EXPECT_EQ(SetupOrderOf<CounterManager>(), 9990);
  EXPECT_EQ(SetupOrderOf<OtherCounterManager>(), 9990);
  EXPECT_EQ(SetupOrderOf<TimeManagement::PauseManager>(), 0);
  EXPECT_EQ(CoreExecutionPriorityOf<CounterManager>(), 0);
  EXPECT_EQ(SetupOrderOf<CounterState>(), 0);
}

struct MixedEvent {
  using event_tag = Events::IEvent;
  int32_t Number = 5;
  std::string Text;
  bool Flag = false;
  int64_t Big = 0;
};

// The using-declarations bring these members into the public part, so that the test can call them
// from outside.
class Pusher : public Manager {
 public:
  using Manager::LogDebug;
  using Manager::Manager;
  using Manager::PushEvent;
  void Dispose() override {}
};

class Listener : public TW::RH::CoreLogic::Events::Receiver {
 public:
  // Keeps a copy, so the event can be examined after the push has returned.
  void OnMixed(const MixedEvent& e) { received.push_back(e); }
  std::vector<MixedEvent> received;
};

class RecordingLog : public ILog {
 public:
  void ActivateLogMode() override {}
  void Log(std::string_view message) override { lines.emplace_back(message); }
  void LogWarning(std::string_view) override {}
  void LogError(std::string_view) override {}
  std::vector<std::string> lines;
};

TEST(Manager, PushesRecordsOnTheBusAndLogsThroughItsLogger) {
  Fixture f;
  auto log = std::make_shared<RecordingLog>();
  Pusher pusher(f.store, log, f.bus);
  Listener listener;
  f.bus->SubscribeTo<&Listener::OnMixed>(&listener);
  pusher.PushEvent(MixedEvent{.Number = -3, .Text = "x", .Flag = true, .Big = INT64_MIN});
  // With no argument the event is built from its defaults, so the listener must see Number 5 and
  // an empty Text.
  pusher.PushEvent<MixedEvent>();
  ASSERT_EQ(listener.received.size(), 2u);
  EXPECT_EQ(listener.received[0].Big, INT64_MIN);
  EXPECT_EQ(listener.received[0].Text, "x");
  EXPECT_EQ(listener.received[1].Number, 5);
  EXPECT_TRUE(listener.received[1].Text.empty());

  pusher.LogDebug(42);
  pusher.LogDebug("text");
  // A number is turned into text before it reaches the logger.
  EXPECT_EQ(log->lines, (std::vector<std::string>{"42", "text"}));
  // A manager may be given no logger at all; logging then does nothing.
  Pusher silent(f.store, nullptr, f.bus);
  silent.LogDebug("nobody hears this");
}

class CountingPausable : public TimeManagement::IPausable {
 public:
  void PauseStateChanged(bool paused) override { calls.push_back(paused); }
  std::vector<bool> calls;
};

TEST(PauseManager, EveryAcquireAndReleaseReachesEveryRegistration) {
  Fixture f;
  TimeManagement::PauseManager pause(f.store, nullptr, f.bus);
  auto twice = std::make_shared<CountingPausable>();
  auto silent = std::make_shared<CountingPausable>();
  // The second argument decides whether the listener is told the current state on being added:
  // false tells it at once, true does not. The same listener added twice counts as two
  // registrations, so it has one call so far.
  pause.AddListener(twice, false);
  pause.AddListener(twice, true);
  pause.AddListener(silent, true);
  EXPECT_EQ(twice->calls, (std::vector<bool>{false}));
  auto window = pause.HoldPause();
  auto button = pause.HoldPause();
  // Two holds reach two registrations each, which adds four calls to the first. Taking a second
  // hold is announced although the game was already paused.
  EXPECT_EQ(twice->calls, (std::vector<bool>{false, true, true, true, true}));
  EXPECT_EQ(silent->calls, (std::vector<bool>{true, true}));

  pause.RemoveListener(twice);
  // Removing a listener that was never added is ignored.
  pause.RemoveListener(std::make_shared<CountingPausable>());
  window.Release();
  window.Release();
  EXPECT_EQ(twice->calls.size(), 6u) << "removing drops one of the two registrations";
  // What is passed on is the state after the change. The first release still reports true, because
  // the other hold remains.
  EXPECT_EQ(silent->calls, (std::vector<bool>{true, true, true})) << "released twice, told once";
  EXPECT_TRUE(pause.IsPaused()) << "the button still holds the pause";
}

TEST(PauseManager, TheGameStaysPausedWhileAnyOwnerHoldsIt) {
  Fixture f;
  TimeManagement::PauseManager pause(f.store, nullptr, f.bus);
  EXPECT_FALSE(pause.IsPaused());
  // Optional, so that this hold can be ended by hand while the later one is still alive.
  std::optional<TW::RH::Common::Hold> first = pause.HoldPause();
  {
    const TW::RH::Common::Hold second = pause.HoldPause();
    first.reset();
    EXPECT_TRUE(pause.IsPaused()) << "closing one pausing window keeps the other's pause";
  }
  EXPECT_FALSE(pause.IsPaused()) << "a destroyed owner lets go of its pause";

  // A hold moved over ends the hold it replaces; a hold outliving the manager does nothing.
  TW::RH::Common::Hold moved = pause.HoldPause();
  // The new hold is taken before the assignment drops the old one, so the pause does not lapse in
  // between. Assigning an empty hold then releases the last one.
  moved = pause.HoldPause();
  EXPECT_TRUE(pause.IsPaused());
  moved = TW::RH::Common::Hold();
  EXPECT_FALSE(pause.IsPaused());
  auto orphan = std::make_unique<TimeManagement::PauseManager>(f.store, nullptr, f.bus);
  TW::RH::Common::Hold late = orphan->HoldPause();
  orphan.reset();
  // Once its manager is gone the hold reports that it holds nothing, so its own destruction at the
  // end of the test has no manager to reach.
  EXPECT_FALSE(late.IsHeld());
}

// Adds a listener from inside the callback, which changes the list while the manager is going
// through it.
class MeddlingPausable : public TimeManagement::IPausable {
 public:
  explicit MeddlingPausable(TimeManagement::PauseManager& pause) : pause_(pause) {}
  void PauseStateChanged(bool) override { pause_.AddListener(std::make_shared<CountingPausable>(), true); }

 private:
  TimeManagement::PauseManager& pause_;
};

TEST(PauseManager, AListenerThatFailsIsLoggedAndTheOthersAreStillTold) {
  Fixture f;
  TimeManagement::PauseManager pause(f.store, nullptr, f.bus);
  auto meddler = std::make_shared<MeddlingPausable>(pause);
  auto after = std::make_shared<CountingPausable>();
  // Both are added without being told the current state; otherwise the meddler would already act
  // here, outside a broadcast.
  pause.AddListener(meddler, true);
  pause.AddListener(after, true);
  std::vector<std::string> errors;
  {
    const TW::RH::Tests::RulesLogSink sink([&](LogType type, std::string_view text) {
      if (type == LogType::Error) errors.emplace_back(text);
    });
    // Declared after the sink and so destroyed before it, which lets the sink catch the release
    // too. Taking and releasing the hold each cause one broadcast, hence two equal errors, and the
    // listener behind the meddler still hears true and then false.
    const TW::RH::Common::Hold hold = pause.HoldPause();
    EXPECT_TRUE(pause.IsPaused());
  }
  EXPECT_EQ(errors, (std::vector<std::string>(2, "pause listeners changed during a pause broadcast")));
  EXPECT_EQ(after->calls, (std::vector<bool>{true, false}));
  EXPECT_FALSE(pause.IsPaused());
}

TEST(TypeNames, EveryNameIsUniqueAndWellFormed) {
  // One set serves both lists, so a name that appears once in each also fails. The insertion
  // reports false for a name already present.
  std::set<std::string_view> seen;
  const auto check = [&seen](std::string_view name) {
    EXPECT_TRUE(seen.insert(name).second) << name;
    EXPECT_EQ(name.find_first_of(" ,\t"), std::string_view::npos) << name;
    EXPECT_NE(name.find('.'), std::string_view::npos) << name;
    EXPECT_NE(name.back(), '.') << name;
  };
  for (const auto name : TypeNames::kDefinitions) check(name);
  for (const auto name : TypeNames::kStateManagers) check(name);
  EXPECT_EQ(TypeNames::kDefinitions.size(), 32u);
  // The save file of the quick-save flags is "-1635479026.dat".
  EXPECT_EQ(HashHelper::ComputeHash(TypeNames::QuickSaveManager), -1635479026);
}

}  // namespace
