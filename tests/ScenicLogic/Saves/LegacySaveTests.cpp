#include <gtest/gtest.h>

#include <optional>

#include "Common/Json/JsonIo.h"
#include "CoreLogic/CommonUtils/HashHelper.h"
#include "ScenicLogic/Loader/Base64.h"
#include "ScenicLogic/Loader/LocalSaveProvider.h"
#include "ScenicLogic/Loader/Saves/Migration/RawSaveMigration.h"
#include "ScenicLogic/Loader/Saves/Migration/SaveProviderProxy.h"
#include "ScenicLogic/Loader/Saves/PerFileStateProvider.h"
#include "ScenicLogic/Loader/SimpleLocalSaveProvider.h"
#include "ScenicLogic/Loader/StateProvider.h"
#include "ScenicLogic/SaveTestSupport.h"

namespace SaveTests {
namespace {

using TW::RH::CoreLogic::StateLoading::SaveStatus;
using TW::RH::ScenicLogic::Loader::Base64;
using TW::RH::ScenicLogic::Loader::LocalSaveProvider;
using TW::RH::ScenicLogic::Loader::SimpleLocalSaveProvider;
using TW::RH::ScenicLogic::Loader::StateProvider;
using TW::RH::ScenicLogic::Loader::Saves::PerFileStateProvider;
using TW::RH::ScenicLogic::Loader::Saves::Migration::RawSaveMigration;
using TW::RH::ScenicLogic::Loader::Saves::Migration::SaveProviderProxy;

constexpr std::string_view kQuickSave = "CoreLogic.QuickSave.QuickSaveManager";
constexpr std::string_view kDevice = "device-A";

// A document holding one record {"Value":value} under the quick-save manager's key.
std::string Document(int value) {
  return R"({"Version":1,"States":{"-1635479026":{"Value":)" + std::to_string(value) + "}}}";
}

class LegacySaveTest : public DataDirTest {
 protected:
  std::shared_ptr<LocalSaveProvider> Protected(std::string_view device, bool encryptionDisabled = false) {
    return std::make_shared<LocalSaveProvider>(dataDir, encryptionDisabled, std::string(device),
                                               recorder.Services());
  }
  std::shared_ptr<SimpleLocalSaveProvider> Plain() {
    return std::make_shared<SimpleLocalSaveProvider>(dataDir, std::string(kDevice));
  }
  // The older store as the game builds it, on this device.
  std::shared_ptr<StateProvider> OldStore(bool encryptionDisabled = false) {
    auto proxy = std::make_shared<SaveProviderProxy>(Plain(), Protected(kDevice, encryptionDisabled),
                                                     [] { return 0.0f; });
    return std::make_shared<StateProvider>(proxy, 1, recorder.Services(), false);
  }
  std::unique_ptr<PerFileStateProvider> Store() {
    auto store = std::make_unique<PerFileStateProvider>(
        PerFileStateProvider::Options{dataDir, OldStore(), [](auto) {}}, recorder.Services());
    store->Initialize();
    return store;
  }
  std::optional<int> QuickSaveValue(TW::RH::CoreLogic::StateLoading::IStateProvider& store) {
    std::shared_ptr<CounterState> state;
    if (!store.TryGetState(kQuickSave, state)) return std::nullopt;
    return state->Value;
  }
  [[nodiscard]] size_t EventsNamed(std::string_view text) const {
    return static_cast<size_t>(std::count(recorder.events.begin(), recorder.events.end(), text));
  }

  Recorder recorder;
};

enum class Plain { None, Document1, Empty, Damaged };
enum class Protected { None, Document2, OtherDevice, Empty };

struct ReadOrderCase {
  const char* name;
  Plain plain;
  Protected protectedFile;
  std::optional<int> expected;
  size_t validationEvents;
  const char* errorLogged;
};

TEST_F(LegacySaveTest, PlainFileIsReadFirstAndADamagedOneFallsBackToTheProtectedFile) {
  const ReadOrderCase cases[] = {
      {"plain wins", Plain::Document1, Protected::Document2, 1, 0, nullptr},
      {"protected file of another device is not even read", Plain::Document1, Protected::OtherDevice, 1, 0,
       nullptr},
      {"protected file alone", Plain::None, Protected::Document2, 2, 0, nullptr},
      {"another device's file", Plain::None, Protected::OtherDevice, std::nullopt, 1,
       "Failed to validate save"},
      {"empty protected file", Plain::None, Protected::Empty, std::nullopt, 0, nullptr},
      {"empty plain file", Plain::Empty, Protected::Document2, 2, 0,
       "[StateProvider]: data not null but not deserialized"},
      {"damaged plain file", Plain::Damaged, Protected::Document2, 2, 0,
       "[StateProvider]: Failed to deserialize save data! Exception: "},
      {"damaged plain file alone", Plain::Damaged, Protected::None, std::nullopt, 0,
       "[StateProvider]: Failed to deserialize save data! Exception: "},
      {"nothing", Plain::None, Protected::None, std::nullopt, 0, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    recorder.events.clear();
    recorder.logs.clear();
    if (c.plain == Plain::Document1) Plain()->SaveData(Document(1));
    if (c.plain == Plain::Empty) Plain()->SaveData("");
    if (c.plain == Plain::Damaged) Plain()->SaveData(Document(1).substr(0, 20));
    if (c.protectedFile == Protected::Document2) Protected(kDevice)->SaveData(Document(2));
    if (c.protectedFile == Protected::OtherDevice) Protected("device-B")->SaveData(Document(2));
    if (c.protectedFile == Protected::Empty) WriteText(dataDir / "gsf.bin", "");

    auto old = OldStore();
    old->Initialize();
    EXPECT_EQ(QuickSaveValue(*old), c.expected);
    EXPECT_EQ(EventsNamed("Failed to validate save"), c.validationEvents);
    EXPECT_EQ(recorder.events.size(), c.validationEvents);
    if (c.errorLogged) {
      EXPECT_TRUE(recorder.Logged(LogType::Error, c.errorLogged));
    }
    EXPECT_EQ(recorder.Logged(LogType::Log, "New progress"), !c.expected.has_value());
  }
}

TEST_F(LegacySaveTest, ProtectedFileReadsBackInBothModes) {
  for (const bool encryptionDisabled : {false, true}) {
    SCOPED_TRACE(encryptionDisabled ? "protection off" : "protection on");
    recorder.events.clear();
    const std::string document = Document(7);
    Protected(kDevice, encryptionDisabled)->SaveData(document);
    const std::string file = ReadText(dataDir / "gsf.bin");
    if (encryptionDisabled) {
      // Base64 applied twice, readable on any device.
      EXPECT_EQ(Base64::Decode(*Base64::Decode(file)), document);
      EXPECT_EQ(Protected("device-B", true)->LoadData(), document);
    } else {
      EXPECT_EQ(file.size(), 4 + Base64::Encode(document).size());
      EXPECT_EQ(file.find(Base64::Encode(document)), std::string::npos);
      EXPECT_EQ(Protected("device-B")->LoadData(), std::nullopt);
      EXPECT_EQ(EventsNamed("Failed to validate save"), 1u);
    }
    EXPECT_EQ(Protected(kDevice, encryptionDisabled)->LoadData(), document);
  }
}

TEST_F(LegacySaveTest, RecordsConvertOnceAndMismatchesAreReported) {
  constexpr std::string_view kNullManager = "SaveTests.NullManager";
  const auto nullKey = std::to_string(TW::RH::CoreLogic::CommonUtils::HashHelper::ComputeHash(kNullManager));
  Plain()->SaveData(R"({"Version":1,"States":{"-1635479026":{"Value":3},")" + nullKey + R"(":null}})");
  auto old = OldStore();
  old->Initialize();
  std::shared_ptr<CounterState> first;
  std::shared_ptr<CounterState> second;
  ASSERT_TRUE(old->TryGetState(kQuickSave, first));
  ASSERT_TRUE(old->TryGetState(kQuickSave, second));
  EXPECT_EQ(first, second);
  EXPECT_FALSE(old->TryGetState("SaveTests.Absent", first));
  EXPECT_EQ(first, nullptr);
  EXPECT_TRUE(recorder.events.empty());

  EXPECT_FALSE(old->TryGetState(kNullManager, first));
  EXPECT_EQ(recorder.events, std::vector<std::string>{"Failed to deserialize SaveTests.CounterState"});
  std::shared_ptr<OtherState> other;
  EXPECT_THROW(old->TryGetState(kQuickSave, other), std::runtime_error);
}

TEST_F(LegacySaveTest, SavedDocumentReadsBackAndANullRecordIsRemoved) {
  {
    auto old = OldStore();
    old->Initialize();
    auto record = std::make_shared<CounterState>();
    record->Value = 9;
    old->RegisterState(kQuickSave, record);
    old->RegisterState("SaveTests.Other", std::make_shared<CounterState>());
    old->RegisterStateRecord("SaveTests.Other", nullptr);
    EXPECT_EQ(old->Save(true), SaveStatus::Written);
  }
  EXPECT_EQ(ReadText(dataDir / "sgsf.bin"),
            R"({"Version":1,"States":{"-1635479026":{"Text":"","Value":9}}})");
  auto old = OldStore();
  old->Initialize();
  EXPECT_EQ(QuickSaveValue(*old), 9);
}

TEST_F(LegacySaveTest, CarryingOverRepeatsUntilAStateFileExistsAndLeavesTheOlderFiles) {
  Plain()->SaveData(Document(5));
  const std::string plainBefore = ReadText(dataDir / "sgsf.bin");
  {
    auto store = Store();
    EXPECT_TRUE(store->IsMigrating());
    EXPECT_EQ(QuickSaveValue(*store), 5);
  }  // ended before its first save
  ASSERT_TRUE(fs::is_directory(SaveDir()));
  {
    auto store = Store();
    ASSERT_TRUE(store->IsMigrating());
    std::shared_ptr<CounterState> state;
    ASSERT_TRUE(store->TryGetState(kQuickSave, state));
    // A lookup the older store fails on is reported and then asked of the files.
    std::shared_ptr<OtherState> mismatch;
    EXPECT_FALSE(store->TryGetState(kQuickSave, mismatch));
    ASSERT_EQ(recorder.events.size(), 1u);
    EXPECT_EQ(recorder.events[0].rfind("[PerFile] err from old StateProvider SaveTests.OtherState ", 0), 0u);
    state->Value = 6;
    store->RegisterState(kQuickSave, state);
    EXPECT_EQ(store->Save(false), SaveStatus::Written);
  }
  auto store = Store();
  EXPECT_FALSE(store->IsMigrating());
  EXPECT_EQ(QuickSaveValue(*store), 6);
  EXPECT_EQ(ReadText(SaveDir() / "-1635479026.dat"), R"({"Text":"","Value":6})");
  EXPECT_EQ(ReadText(dataDir / "sgsf.bin"), plainBefore);
}

TEST_F(LegacySaveTest, WithoutAnOlderSaveNothingIsCarriedOver) {
  auto store = Store();
  EXPECT_FALSE(store->IsMigrating());
  EXPECT_EQ(QuickSaveValue(*store), std::nullopt);
  EXPECT_FALSE(fs::exists(dataDir / "sgsf.bin"));
  EXPECT_FALSE(fs::exists(dataDir / "gsf.bin"));
}

TEST_F(LegacySaveTest, ProxyWritesTheProtectedFileAtMostEveryFiveMinutesOfGameTime) {
  float now = 0.0f;
  SaveProviderProxy proxy(Plain(), Protected(kDevice), [&] { return now; });
  const std::pair<float, bool> steps[] = {
      {0.0f, false}, {300.0f, false}, {300.5f, true}, {500.0f, false}, {601.0f, true}};
  int n = 0;
  for (const auto& [time, protectedWritten] : steps) {
    SCOPED_TRACE(time);
    now = time;
    fs::remove(dataDir / "gsf.bin");
    proxy.SaveData(Document(++n));
    EXPECT_EQ(ReadText(dataDir / "sgsf.bin"), Document(n));
    EXPECT_EQ(fs::exists(dataDir / "gsf.bin"), protectedWritten);
  }
}

TEST_F(LegacySaveTest, DocumentsWithAVersionBeyondItsFieldOrNestedTooDeeplyAreRefused) {
  EXPECT_EQ(StateProvider::FromByteArrayToRawStates(R"({"Version":7})")->Version, 7);
  const std::string deep =
      R"({"Version":1,"States":{"1":{"a":)" + std::string(200000, '[') + std::string(200000, ']') + "}}}";
  for (const std::string document :
       {R"({"Version":1e30})", R"({"Version":4294967297})", R"({"Version":"7"})", deep.c_str()}) {
    EXPECT_THROW((void)StateProvider::FromByteArrayToRawStates(document), std::exception)
        << document.substr(0, 40);
  }
}

struct MigrateCase {
  const char* name;
  std::string input;
  std::optional<std::string> progressValue;  // none: the text comes back unchanged
};

TEST_F(LegacySaveTest, RawMigrationAddsTheProgressValueToOlderDocumentsOnly) {
  const auto key = [](std::string_view type) {
    return std::to_string(TW::RH::CoreLogic::CommonUtils::HashHelper::ComputeHash(type));
  };
  const std::string shop = "\"" + key(RawSaveMigration::kShopManager) + "\":";
  const std::string account = "\"" + key(RawSaveMigration::kAccountManager) + "\":";
  const std::string both = shop + R"({"PurchasedProducts":{"a":2,"b":3}},)" + account +
                           R"({"ProgressionState":{"experience":150.5}})";
  const MigrateCase cases[] = {
      {"version 1", R"({"Version":1,"States":{)" + both + "}}", "155.5"},
      {"version as text", R"({"Version":"0","States":{)" + both + "}}", "155.5"},
      {"no purchases",
       R"({"Version":1,"States":{)" + shop + "{}," + account + R"({"ProgressionState":{"experience":4}}}})",
       "4"},
      {"version 2", R"({"Version":2,"States":{)" + both + "}}", std::nullopt},
      {"no version", R"({"States":{)" + both + "}}", std::nullopt},
      {"no shop", R"({"Version":1,"States":{)" + account + "{}}}", std::nullopt},
      {"no account", R"({"Version":1,"States":{)" + shop + "{}}}", std::nullopt},
      {"bad count",
       R"({"Version":1,"States":{)" + shop + R"({"PurchasedProducts":{"a":"x"}},)" + account + "{}}}",
       std::nullopt},
      {"count beyond int",
       R"({"Version":1,"States":{)" + shop + R"({"PurchasedProducts":{"a":1e30}},)" + account + "{}}}",
       std::nullopt},
      {"experience beyond float",
       R"({"Version":1,"States":{)" + shop + "{}," + account +
           R"({"ProgressionState":{"experience":1e300}}}})",
       std::nullopt},
      {"not JSON", "{", std::nullopt},
      {"nested too deeply",
       R"({"Version":1,"States":{)" + both + R"(,"1":{"a":)" + std::string(200000, '[') +
           std::string(200000, ']') + "}}}",
       std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string output = RawSaveMigration::Migrate(c.input);
    if (!c.progressValue) {
      EXPECT_EQ(output, c.input);
      continue;
    }
    const auto document = nlohmann::ordered_json::parse(output);
    EXPECT_EQ(document["States"][key(RawSaveMigration::kAccountManager)]["ProgressValue"], *c.progressValue);
    EXPECT_NE(output.find("\n  "), std::string::npos);
  }
}

}  // namespace
}  // namespace SaveTests
