/*
 * Builds CoreLogicManager from a settings object and a caller's service collection, then checks
 * which managers it holds and in what order they set up and tick. One test uses the packed
 * definitions and the real CoreAssembly; the others use small test managers that reach a shared
 * Journal through the container and write their names into it during Setup. Test records are
 * passed in as objects, so a constructor can be made to throw or a dependency left out without any
 * JSON. The tests also pin down what is logged when a manager cannot be built or found, and that
 * an exception in one Setup ends the sequence.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "CoreLogic/Assembly/CoreLogicManager.h"
#include "CoreLogic/Container/CoreAssembly.h"
#include "CoreLogic/DataLoading/ILevelDataLoader.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Manager.h"
#include "CoreLogic/NoLevels.h"
#include "CoreLogic/TimeManagement/PauseManager.h"
#include "ManagerOrders.h"
#include "RulesLogSink.h"
#include "TestPaths.h"

namespace {

using namespace TW::RH::CoreLogic;
using namespace TW::RH::CoreLogic::Container;
using Definitions = TW::RH::CoreLogic::Common::Definitions;
using TW::RH::Tests::kRegistrationOrder;
using TW::RH::Tests::kSetupOrder;
using TW::RH::Tests::kTickOrder;

// Reads the registered name of each entry in the sequence's own order, so that two sequences can
// be compared as plain lists. It is a template because it needs nothing but an iterable whose
// elements have a Registration with a Name.
template <class Entries>
std::vector<std::string> NamesOf(const Entries& entries) {
  std::vector<std::string> names;
  for (const auto& entry : entries) names.emplace_back(entry.Registration->Name);
  return names;
}

// Narrows a reference order to the names in present while keeping the order of the reference list.
// With a list of A, B, C and C, A present, the result is A, C. A manager that is registered but
// absent from the list is not added here, so the comparison with the real sequence fails and shows
// the gap.
template <std::size_t N>
std::vector<std::string> Filtered(const std::string_view (&list)[N], const std::set<std::string>& present) {
  std::vector<std::string> kept;
  for (const auto name : list) {
    if (present.count(std::string(name)) != 0) kept.emplace_back(name);
  }
  return kept;
}

using TW::RH::Tests::ReadFile;

// Collects the rules layer's log lines of one test.
class LogCapture {
 public:
  // Declared before sink_ so that it exists before the first line can arrive and is destroyed
  // after the sink has gone.
  std::vector<std::string> errors;

 private:
  // The callback holds this, so a LogCapture has to stay where it was built; a copy or a move
  // would leave the callback writing to the old object.
  const TW::RH::Tests::RulesLogSink sink_{[this](LogType type, std::string_view message) {
    if (type == LogType::Error) errors.emplace_back(message);
  }};
};

// Fills in what the tests share: a fresh config, clock and event bus on every call, so no test
// sees another's state. StateProvider is not set here. The assemblies are raw pointers and must
// outlive the manager built from these settings.
CoreLogicSettings SettingsOver(std::shared_ptr<const Definitions> definitions,
                               std::vector<const Assembly*> assemblies) {
  CoreLogicSettings settings;
  settings.Assemblies = std::move(assemblies);
  settings.AllData = std::move(definitions);
  settings.Config = std::make_shared<Configurations::MainConfig>();
  settings.Time = std::make_shared<TimeManagement::TimeTool>(
      std::make_shared<TimeManagement::SharedLogicTime>(), settings.Config, nullptr);
  settings.EventManager = std::make_shared<TW::RH::CoreLogic::Events::EventManager>();
  return settings;
}

// The presentation side hands the rules layer its level loader; these tests read no level.
using TW::RH::Tests::NoLevels;

// Compares the real managers with the three reference lists. Each list is first filtered by what
// is registered, so the lists may name managers that do not exist yet, but the relative order has
// to match exactly.
TEST(CoreLogicManager, TheGameManagersSetUpAndTickInTheirOrders) {
  const auto packed = std::make_shared<const Definitions>(
      Definitions::FromJson(ReadFile(TW::RH::Tests::ContentDir() / "Definitions" / "Definitions.json")));
  LogCapture log;
  ServiceCollection presentation;
  presentation.AddInstance<DataLoading::ILevelDataLoader>(std::make_shared<NoLevels>());
  CoreLogicManager core(SettingsOver(packed, {&CoreAssembly::Get()}), presentation);
  // The build reports failure through this flag instead of throwing, so it has to be checked
  // before the provider is used. The conditional covers a failure that logged nothing, where
  // front() on the empty vector would be undefined.
  ASSERT_FALSE(core.FailedToGetManagerServices) << (log.errors.empty() ? "" : log.errors.front());

  const auto registered = NamesOf(core.GetServiceProvider()->GetServiceEntries<IManager>());
  const std::set<std::string> present(registered.begin(), registered.end());
  // With nothing registered, the filtered lists would be empty too and the comparisons below would
  // pass without testing anything.
  ASSERT_FALSE(present.empty());
  EXPECT_EQ(registered, Filtered(kRegistrationOrder, present))
      << "every manager is registered once, in order";
  EXPECT_EQ(NamesOf(core.SetupSequence()), Filtered(kSetupOrder, present));
  EXPECT_EQ(NamesOf(core.TickSequence()), Filtered(kTickOrder, present));
}

// Records what the managers below do, in order.
struct Journal {
  std::vector<std::string> lines;
};

// A definition record whose value tells two records of the same type apart; a negative value makes
// RecordReader's constructor throw.
struct TableRecord : Defaults::Data::IDefinition {
  explicit TableRecord(int value) : value(value) {}
  int value;
};
// Carries no data. It sits between two TableRecords in one document to show that a second type is
// registered beside them.
struct OtherRecord : Defaults::Data::IDefinition {};

// Common body of the test managers. The two template arguments become the ordering markers, and
// the concrete classes inherit them without declaring any of their own, so the tests prove that
// the markers are found through a base class.
template <int32_t Order, int32_t Priority>
class MarkedBase : public Manager, public ISetup, public ITickable {
 public:
  // Inside the class this name hides the kSetupOrder list imported at the top of the namespace.
  // DailyQuests::kSetupOrder, for example, resolves to 9899 through its base.
  static constexpr int32_t kSetupOrder = Order;
  static constexpr int32_t kCoreExecutionPriority = Priority;
  MarkedBase(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
             std::shared_ptr<TW::RH::CoreLogic::Events::EventManager> bus, std::shared_ptr<Journal> journal)
      : Manager(std::move(state), std::move(log), std::move(bus)), journal_(std::move(journal)) {}
  // Name() is virtual and gives the concrete class's name here because Setup runs after
  // construction has finished.
  void Setup() override { journal_->lines.push_back(Name()); }
  void Tick(TimeManagement::Timestamp) override {}
  void Dispose() override {}
  [[nodiscard]] virtual std::string Name() const = 0;

 private:
  std::shared_ptr<Journal> journal_;
};

// Defines a concrete manager that inherits its base's constructor, which lets the container supply
// the four arguments. The stringized name equals the class name, so journal lines and registration
// names can be compared with the same literals.
#define MARKED(NAME, BASE)                              \
  class NAME final : public BASE {                      \
   public:                                              \
    using BASE::BASE;                                   \
    std::string Name() const override { return #NAME; } \
  }

using Unmarked = MarkedBase<0, 0>;
using Early = MarkedBase<9992, 0>;
using MarkedRewards = MarkedBase<0, 3>;  // the abstract base carries the markers
using Quests = MarkedBase<9899, 1>;
// Classes with equal markers are deliberately separated by others, so a sort that does not keep
// registration order on ties would be noticed.
MARKED(PlainA, Unmarked);
MARKED(TiedFirst, Early);
MARKED(PlainB, Unmarked);
MARKED(RewardsRegular, MarkedRewards);
MARKED(TiedSecond, Early);
MARKED(DailyQuests, Quests);
MARKED(RewardsStart, MarkedRewards);
#undef MARKED

// Not a setup: it takes the last of two records of one type and the document it is given.
class RecordReader final : public Manager {
 public:
  // The container picks the arguments by type, so their order here does not matter to it.
  RecordReader(std::shared_ptr<const TableRecord> table, std::shared_ptr<const Definitions> definitions,
               std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
               std::shared_ptr<TW::RH::CoreLogic::Events::EventManager> bus)
      : Manager(std::move(state), std::move(log), std::move(bus)),
        table(std::move(table)),
        definitions(std::move(definitions)) {
    // The parameter of the same name was moved from in the initializer list and is null by now, so
    // the member has to be read through this->. The exception stands for a manager whose data is
    // unusable.
    if (this->table->value < 0) throw std::runtime_error("broken table");
  }
  void Dispose() override {}
  std::shared_ptr<const TableRecord> table;
  std::shared_ptr<const Definitions> definitions;
};

// The order of these calls is the registration order that the tie checks below rely on: PlainA,
// TiedFirst, PlainB, RewardsRegular, TiedSecond, DailyQuests, RewardsStart.
void RegisterTestManagers(ServiceCollection& services) {
  services.AddSingleton<PlainA>()
      .AddSingleton<TiedFirst>()
      .AddSingleton<PlainB>()
      .AddSingleton<RewardsRegular>();
  services.AddSingleton<TiedSecond>().AddSingleton<DailyQuests>().AddSingleton<RewardsStart>();
  services.AddSingleton<RecordReader>();
}
// Has static lifetime because the settings refer to it by pointer.
const Assembly kTestAssembly{"Tests", &RegisterTestManagers};

// Wraps ready-made records in a document, keeping their order, which decides which of two records
// of one type is used.
std::shared_ptr<const Definitions> Document(std::vector<Definitions::Record> records) {
  return std::make_shared<const Definitions>(std::move(records));
}

TEST(CoreLogicManager, OrdersByInheritedMarkersAndKeepsRegistrationOrderOnTies) {
  const auto journal = std::make_shared<Journal>();
  ServiceCollection caller;
  caller.AddInstance(journal);
  CoreLogicManager core(SettingsOver(Document({std::make_shared<TableRecord>(1)}), {&kTestAssembly}), caller);
  ASSERT_FALSE(core.FailedToGetManagerServices);

  core.SetupManagers();
  // Setup goes from the highest order down: 9992 for the two tied managers, then 9899, then the
  // four with 0. Within a group the registration order stands, so PlainA comes before PlainB.
  EXPECT_EQ(journal->lines, (std::vector<std::string>{"TiedFirst", "TiedSecond", "DailyQuests", "PlainA",
                                                      "PlainB", "RewardsRegular", "RewardsStart"}));
  // Ticking goes the other way, from the lowest priority up: four managers with 0, DailyQuests
  // with 1, then the two with 3. TiedFirst has no lead here because its setup order plays no part
  // in ticking.
  EXPECT_EQ(NamesOf(core.TickSequence()),
            (std::vector<std::string>{"PlainA", "TiedFirst", "PlainB", "TiedSecond", "DailyQuests",
                                      "RewardsRegular", "RewardsStart"}));
  const auto tickables = core.GetTickables();
  // Eight managers are registered, but RecordReader does not implement ITickable and is left out.
  ASSERT_EQ(tickables.size(), 7u);
  EXPECT_EQ(tickables.back().get(), static_cast<ITickable*>(core.GetManager<RewardsStart>().get()));
}

TEST(CoreLogicManager, ManagersGetTheLaterRecordAndTheSettingsDocument) {
  // A rival document in the caller's collection. The manager under test must still hand out the
  // one from its settings.
  const auto theirs = Document({});
  ServiceCollection caller;
  caller.AddInstance(std::make_shared<Journal>()).AddInstance<const Definitions>(theirs);
  const auto ours = Document(
      {std::make_shared<TableRecord>(1), std::make_shared<OtherRecord>(), std::make_shared<TableRecord>(2)});
  CoreLogicManager core(SettingsOver(ours, {&kTestAssembly}), caller);

  const auto reader = core.GetManager<RecordReader>();
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(reader->table->value, 2);
  EXPECT_EQ(reader->definitions, ours);
  // Records are registered under their const type, so the lookup has to ask for const OtherRecord.
  EXPECT_NE(core.GetServiceProvider()->GetService<const OtherRecord>(), nullptr);
  EXPECT_EQ(core.GetManager<ITickable>().get(),
            static_cast<ITickable*>(core.GetManager<RewardsStart>().get()))
      << "an interface lookup gives the instance of the last class registered under it";
}

// BuildWithFallback first builds from the downloaded document and, if a manager cannot be created,
// once more from the one its callback returns. The third case fails both times and still gets a
// manager back, with the failure flag set.
TEST(CoreLogicManager, AManagerThatCannotBeBuiltIsReportedAndRebuiltOnceFromThePackedDocument) {
  struct Case {
    const char* name;
    std::vector<Definitions::Record> downloaded;
    std::vector<Definitions::Record> packed;
    std::string firstError;  // part of the first error of the failed check
    bool rebuiltFails;
  };
  const std::vector<Case> cases = {
      {"a constructor throws",
       {std::make_shared<TableRecord>(-1)},
       {std::make_shared<TableRecord>(5)},
       "broken table",
       false},
      {"a record is missing", {}, {std::make_shared<TableRecord>(5)}, "TableRecord", false},
      {"the packed copy fails too", {}, {std::make_shared<TableRecord>(-1)}, "TableRecord", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    ServiceCollection caller;
    caller.AddInstance(std::make_shared<Journal>());
    // Counts the callback's runs. It must be one even when the rebuilt container fails as well,
    // which rules out a retry loop.
    int packedReads = 0;
    const auto core = CoreLogicManager::BuildWithFallback(
        SettingsOver(Document(c.downloaded), {&kTestAssembly}), caller, [&] {
          ++packedReads;
          return Document(c.packed);
        });

    EXPECT_EQ(packedReads, 1);
    EXPECT_EQ(core->FailedToGetManagerServices, c.rebuiltFails);
    // Each failed check writes two errors, the cause and the hint about the definitions. One
    // failed build therefore gives 2 lines, and two failed builds give 4.
    ASSERT_EQ(log.errors.size(), c.rebuiltFails ? 4u : 2u);
    EXPECT_NE(log.errors[0].find(c.firstError), std::string::npos) << log.errors[0];
    EXPECT_EQ(log.errors[1], "Make sure that CDN definitions are correct");
    if (!c.rebuiltFails) {
      // The value 5 occurs in the packed records alone, so finding it proves that the reader was
      // built from them.
      EXPECT_EQ(core->GetManager<RecordReader>()->table->value, 5);
    }
  }
}

TEST(CoreLogicManager, GetManagerOfAnUnknownTypeLogsAndAnswersNone) {
  ServiceCollection caller;
  caller.AddInstance(std::make_shared<Journal>());
  CoreLogicManager core(SettingsOver(Document({std::make_shared<TableRecord>(1)}), {&kTestAssembly}), caller);
  // Starts listening after the container is built, so the count below covers just the lookup.
  LogCapture log;
  EXPECT_EQ(core.GetManager<TimeManagement::PauseManager>(), nullptr);
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("PauseManager"), std::string::npos) << log.errors[0];
}

// Its order of 1 places it after the marked managers with 9992 and 9899 and before those with 0,
// so the throw comes in the middle of the sequence.
class FailingSetup final : public Manager, public ISetup {
 public:
  static constexpr int32_t kSetupOrder = 1;
  using Manager::Manager;
  void Setup() override { throw std::runtime_error("no state"); }
  void Dispose() override {}
};

TEST(CoreLogicManager, AFailingSetupStopsTheRest) {
  const auto journal = std::make_shared<Journal>();
  ServiceCollection caller;
  caller.AddInstance(journal).AddSingleton<FailingSetup>();
  CoreLogicManager core(SettingsOver(Document({std::make_shared<TableRecord>(1)}), {&kTestAssembly}), caller);
  EXPECT_THROW(core.SetupManagers(), std::runtime_error);
  // The three managers ahead of the failing one have run and are not undone; the four with order 0
  // were not reached.
  EXPECT_EQ(journal->lines, (std::vector<std::string>{"TiedFirst", "TiedSecond", "DailyQuests"}));
}

}  // namespace
