/*
 * Builds a level from the parsed "data" object and serves its waves by number. Each JSON object is
 * walked through ForEachMember, whose callback matches the key and converts the value, while List
 * does the same for arrays. Both add their own step to a passing error, so the path to a bad value
 * is put together as the exception unwinds. Blocks, traps and waves are gathered in local
 * variables and constructed once their object has been read. GetWave may reorder the stored waves,
 * so it can change the level it is called on.
 */
#include "CoreLogic/Levels/LevelDataV1.h"
#include "Common/Json/JsonIo.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string_view>
#include <utility>

#include "Common/Json/JsonConverters.h"
#include "CoreLogic/Common/Converters/Int2Converter.h"

namespace TW::RH::CoreLogic::Levels {

namespace {

using Document = nlohmann::ordered_json;
using TW::RH::Common::Vector2Int;
using TW::RH::Common::Json::JsonReadError;
using TW::RH::CoreLogic::Common::Converters::Int2Converter;
using TW::RH::CoreLogic::Common::Converters::ListInt2Converter;

// Runs `read` for one member or element, turning whatever it throws into a JsonReadError that names
// where the bad value sits.
template <class Read>
void Within(std::string_view key, Read&& read) {
  // The catch order matters: a JsonReadError must be met first, so that it keeps the path it has
  // gathered and only gains this key.
  try {
    read();
  } catch (const JsonReadError& error) {
    throw error.WithinKey(key);
  } catch (const std::exception& error) {
    // Only the message of any other exception survives, which lets callers handle a single error
    // type.
    throw JsonReadError(error.what()).WithinKey(key);
  }
}

// Calls `read(key, value)` for every member of `object` in document order, so that of two keys that
// differ only in case the later one wins.
template <class Read>
void ForEachMember(const Document& object, std::string_view what, Read&& read) {
  // Without this check a null would pass as an object with no members, because nlohmann iterates
  // null zero times.
  if (!object.is_object()) throw JsonReadError(std::string(what) + " must be a JSON object");
  for (auto it = object.begin(); it != object.end(); ++it) {
    Within(it.key(), [&] { read(std::string_view(it.key()), *it); });
  }
}

bool Is(std::string_view key, std::string_view name) {
  return TW::RH::Common::Json::EqualsIgnoreCase(key, name);
}

template <class T>
T Scalar(const Document& value) {
  T out{};
  // The converter fills a variable in place; returning it lets the key chains below assign the
  // result directly.
  TW::RH::Common::Json::Converter<T>{}.Read(value, out, {});
  return out;
}

// An absent or null list is empty; anything else but an array is refused.
template <class T, class ReadElement>
std::vector<T> List(const Document& value, ReadElement&& readElement) {
  std::vector<T> out;
  if (value.is_null()) return out;
  if (!value.is_array()) throw JsonReadError("expected an array");
  out.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    try {
      out.push_back(readElement(value[i]));
    } catch (const JsonReadError& error) {
      // A bad "timer" in the third block is tagged "timer" by ForEachMember, then index 2 here,
      // then "blocks" by the walk over the level.
      throw error.WithinIndex(i);
    } catch (const std::exception& error) {
      throw JsonReadError(error.what()).WithinIndex(i);
    }
  }
  return out;
}

Block ReadBlock(const Document& object) {
  std::string id;
  Vector2Int position{0, 0};
  bool isObstacle = false;
  Vector2Int parent{0, 0};
  std::vector<Vector2Int> children;
  float timer = 0.0f;
  ForEachMember(object, "a block", [&](std::string_view key, const Document& value) {
    if (Is(key, "id"))
      id = Scalar<std::string>(value);
    else if (Is(key, "position"))
      position = Int2Converter::Read(value);
    else if (Is(key, "isObstacle"))
      isObstacle = Scalar<bool>(value);
    else if (Is(key, "parent"))
      parent = Int2Converter::Read(value);
    else if (Is(key, "children"))
      children = ListInt2Converter::Read(value);
    else if (Is(key, "timer"))
      timer = Scalar<float>(value);
  });
  // A block that names nothing would reach the stage as an object it cannot build.
  if (id.empty()) throw JsonReadError("a block must have an id");
  return Block(std::move(id), position, isObstacle, parent, std::move(children), timer);
}

// A trap with a blank id or a diagonal path is still returned; ChainsawTrap::IsValid is what
// reports it.
ChainsawTrap ReadChainsawTrap(const Document& object) {
  std::string id;
  Vector2Int start{0, 0};
  Vector2Int end{0, 0};
  ForEachMember(object, "a chainsaw trap", [&](std::string_view key, const Document& value) {
    if (Is(key, "id"))
      id = Scalar<std::string>(value);
    else if (Is(key, "start"))
      start = Int2Converter::Read(value);
    else if (Is(key, "end"))
      end = Int2Converter::Read(value);
  });
  return ChainsawTrap(std::move(id), start, end);
}

// A wave without an "id" is numbered 0 and one without "blocks" has no monsters; neither is an
// error.
std::shared_ptr<MonsterWave> ReadMonsterWave(const Document& object) {
  int32_t id = 0;
  std::vector<Block> monsters;
  ForEachMember(object, "a monster wave", [&](std::string_view key, const Document& value) {
    if (Is(key, "id"))
      id = Scalar<int32_t>(value);
    else if (Is(key, "blocks"))
      monsters = List<Block>(value, ReadBlock);
  });
  return std::make_shared<MonsterWave>(id, std::move(monsters));
}

}  // namespace

LevelDataV1::LevelDataV1(const LevelDataV1& other)
    : ILevelData(),
      id_(other.id_),
      height_(other.height_),
      blocks_(other.blocks_),
      chainSawTraps_(other.chainSawTraps_) {
  monsterWaves_.reserve(other.monsterWaves_.size());
  for (const auto& wave : other.monsterWaves_) {
    // Copying the pointer would leave both levels holding the same wave. A null entry stays null,
    // so the count and the positions match the source.
    monsterWaves_.push_back(wave ? std::make_shared<MonsterWave>(*wave) : nullptr);
  }
}

// Waves stay behind because ILevelData gives them out only through GetWave, which is not const and
// so cannot be called on this argument.
LevelDataV1::LevelDataV1(const ILevelData& other)
    : id_(other.Id()),
      height_(other.Height()),
      blocks_(other.Blocks()),
      chainSawTraps_(other.ChainsawTraps()) {}

std::shared_ptr<LevelDataV1> LevelDataV1::Read(const nlohmann::ordered_json& data) {
  auto level = std::make_shared<LevelDataV1>();
  ForEachMember(data, "the level data", [&](std::string_view key, const Document& value) {
    if (Is(key, "id"))
      level->id_ = Scalar<std::string>(value);
    else if (Is(key, "height"))
      level->height_ = Scalar<uint32_t>(value);
    else if (Is(key, "blocks"))
      level->blocks_ = List<Block>(value, ReadBlock);
    else if (Is(key, "monster_waves"))
      level->monsterWaves_ = List<std::shared_ptr<MonsterWave>>(value, ReadMonsterWave);
    else if (Is(key, "chain_saws"))
      level->chainSawTraps_ = List<ChainsawTrap>(value, ReadChainsawTrap);
  });
  return level;
}

int32_t LevelDataV1::GetWavesCount() const {
  // Capped before narrowing, so an oversized list cannot turn into a negative count.
  return static_cast<int32_t>(std::min<size_t>(monsterWaves_.size(), std::numeric_limits<int32_t>::max()));
}

std::shared_ptr<const MonsterWave> LevelDataV1::GetWave(int32_t id) {
  if (id < 0 || id >= GetWavesCount()) return nullptr;
  const auto index = static_cast<size_t>(id);
  const MonsterWave* atPosition = monsterWaves_[index].get();
  // A wave is expected at the position equal to its id, and the sort runs only when that fails.
  // With stored ids 1, 0, GetWave(0) finds id 1 in front, sorts to 0, 1 and returns wave 0. The
  // answer is taken by position even after sorting, so this relies on ids running from 0 without
  // gaps or repeats. Only the pointers move, so waves handed out earlier stay valid.
  if (atPosition == nullptr || atPosition->Id() != id) {
    // Stable, so waves that share an id keep their file order.
    std::stable_sort(monsterWaves_.begin(), monsterWaves_.end(), [](const auto& a, const auto& b) {
      return MonsterWave::ComareById(a.get(), b.get()) < 0;
    });
  }
  return monsterWaves_[index];
}

}  // namespace TW::RH::CoreLogic::Levels
