// The input is one state file of the save folder, read as one of the game's records (the first byte
// picks which) or as a record with a field of every converter kind. A record that reads is saved, and
// the save must read back and save to the same text: the writer never writes what its reader refuses.
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "Common/Json/JsonFields.h"
#include "CoreLogic/Haptic/HapticManager.h"
#include "CoreLogic/License/LicenseManager.h"
#include "CoreLogic/QuickSave/QuickSaveManager.h"
#include "CoreLogic/RateUs/RateUsState.h"
#include "FuzzSupport.h"
#include "ScenicLogic/Loader/Saves/PerFileStateProvider.h"

namespace fs = std::filesystem;
using namespace TW::RH;
using CoreLogic::StateLoading::IState;
using CoreLogic::StateLoading::StateType;

namespace {

enum class Mood { Calm, Angry };

struct Item {
  std::string id;
  int32_t count = 0;
  static const auto& JsonFields() {
    using namespace Common::Json;
    static const auto fields = MakeFields<Item>(Field("id", &Item::id), Field("count", &Item::count));
    return fields;
  }
};

// Gives the converters that the game's records may not use a field to go through. A member takes
// part only when it is also listed in JsonFields, so a new kind needs both.
struct EveryKindState : CoreLogic::StateLoading::JsonState<EveryKindState> {
  static constexpr std::string_view kFullTypeName = "Fuzz.EveryKindState";
  bool flag = false;
  int8_t tiny = 0;
  uint16_t small = 0;
  int64_t stamp = 0;
  uint64_t bits = 0;
  float speed = 0.0f;
  double ratio = 0.0;
  std::string name;
  // The same enum appears twice on purpose: mood goes through the default converter, namedMood
  // through EnumByName.
  Mood mood = Mood::Calm;
  Mood namedMood = Mood::Calm;
  std::vector<float> weights;
  std::vector<Item> items;
  std::map<int32_t, std::string> byLevel;
  Common::OrderedMap<std::string, double> ordered;
  std::optional<int32_t> maybe;
  Common::Vector3 position{0.0f};
  Common::Color tint;

  static const auto& JsonFields() {
    using namespace Common::Json;
    static const auto fields = MakeFields<EveryKindState>(
        Field("flag", &EveryKindState::flag), Field("tiny", &EveryKindState::tiny),
        Field("small", &EveryKindState::small), Field("stamp", &EveryKindState::stamp),
        Field("bits", &EveryKindState::bits), Field("speed", &EveryKindState::speed),
        Field("ratio", &EveryKindState::ratio), Field("name", &EveryKindState::name),
        Field("mood", &EveryKindState::mood),
        Field("namedMood", &EveryKindState::namedMood, EnumByName<Mood>()),
        Field("weights", &EveryKindState::weights).Tolerant(), Field("items", &EveryKindState::items),
        Field("byLevel", &EveryKindState::byLevel), Field("ordered", &EveryKindState::ordered),
        Field("maybe", &EveryKindState::maybe).Default(std::nullopt),
        Field("position", &EveryKindState::position), Field("tint", &EveryKindState::tint));
    return fields;
  }
};

// Both passes use this one key, so the saved text is read under the same file name as the input
// was.
constexpr std::string_view kKey = "Fuzz.Managers.FuzzManager";

// One store serves the whole process, with callbacks that drop whatever they are given. It is
// initialized once, before its first use, and is never deleted; the static pointer keeps it
// reachable.
ScenicLogic::Loader::Saves::PerFileStateProvider& Store() {
  static auto* store = [] {
    ScenicLogic::Loader::Saves::SaveServices services([](const std::string&) {},
                                                      [](auto, std::string_view) {});
    auto* made = new ScenicLogic::Loader::Saves::PerFileStateProvider(
        {Fuzz::ScratchFolder(), nullptr, nullptr}, std::move(services));
    made->Initialize();
    return made;
  }();
  return *store;
}

// Puts the bytes in place as the state file, reads them as the given type and returns the text the
// record writes. An empty result means that the record was not read or that writing threw
// JsonWriteError; the first pass takes either as an input to skip, the second as a broken promise.
std::optional<std::string> ReadAndWrite(const StateType& type, std::string_view bytes) {
  auto& store = Store();
  // Clears whatever the previous input or the first pass left, so the read depends on these bytes
  // alone. WriteInput makes the folder again.
  fs::remove_all(store.SaveDir());
  Fuzz::WriteInput(store.SaveDir() / store.StateFileName(kKey), bytes);
  std::shared_ptr<IState> state;
  if (!store.TryGetStateRecord(kKey, type, state)) return std::nullopt;
  std::string written;
  try {
    state->WriteJson(written);
  } catch (const Common::Json::JsonWriteError&) {
    return std::nullopt;
  }
  return written;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The first byte picks the type, so an empty input has nothing to pick with; a single byte gives
  // an empty state file.
  if (size == 0) return 0;
  static const StateType kTypes[] = {
      StateType::Of<CoreLogic::RateUs::RateUsState>(), StateType::Of<CoreLogic::License::LicenseState>(),
      StateType::Of<CoreLogic::QuickSave::QuickSaveManagerState>(),
      StateType::Of<CoreLogic::Haptic::HapticManagerState>(), StateType::Of<EveryKindState>()};
  // Bytes 0 to 3 pick the game's records in this order, and 4 to 255 are all cut to index 4,
  // EveryKindState. Changing the order changes what an existing input tests.
  const StateType& type = kTypes[std::min<size_t>(data[0], std::size(kTypes) - 1)];
  const auto written = ReadAndWrite(type, Fuzz::Text(data + 1, size - 1));
  if (!written) return 0;
  const auto again = ReadAndWrite(type, *written);
  Fuzz::Expect(again.has_value(), "a saved record reads back", *written);
  // The two written texts are compared, not the input, which may differ in spacing or key order.
  // The check above has already aborted if again is empty.
  Fuzz::Expect(*again == *written, "a record read back saves the same text", *written);
  return 0;
}
