// Feeds arbitrary bytes to the level reader as a level file's text. Only the reader's own failures may
// come out (text or data that does not read, an unknown format version); any other exception, crash or
// sanitizer report is a fault. Every part of a level that reads is walked, waves included, since asking
// for a wave may sort the wave list.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "Common/Json/JsonRead.h"
#include "CoreLogic/Levels/Serialization/LevelDataMigrationTool.h"
#include "CoreLogic/Levels/Serialization/LevelSerializator.h"

namespace {

using namespace TW::RH::CoreLogic::Levels;

size_t Walk(ILevelData& level) {
  size_t seen = level.Id().size() + level.Height();
  for (const Block& block : level.Blocks()) seen += block.IsValid() + block.children.size();
  for (const ChainsawTrap& trap : level.ChainsawTraps()) seen += trap.IsValid();
  const int32_t count = level.GetWavesCount();
  for (int32_t id = -1; id <= count; ++id) {
    const auto wave = level.GetWave(id);
    if (!wave) continue;
    for (const auto& monster : wave->GetAllMonsters()) seen += monster.size();
  }
  return seen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  static const Serialization::LevelSerializator serializator;
  try {
    const auto level = serializator.Deserialize(Serialization::Data::LevelSerializationData::Parse(text));
    if (level) {
      volatile size_t sink = Walk(*level);
      (void)sink;
      // A migrated copy must stand on its own too.
      if (const auto copy = Serialization::LevelDataMigrationTool::Migrate(level)) sink = Walk(*copy);
    }
  } catch (const TW::RH::Common::Json::JsonReadError&) {
  } catch (const Serialization::LevelDataVersionNotFoundException&) {
  }
  return 0;
}
