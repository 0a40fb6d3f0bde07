// The input is behaviour configuration: in turn an AI asset, a pattern and a behaviour, the other two
// being small good files, loaded by the enemy, pet and patrolman loaders the game uses over the packed
// shots, aims and effects. Only each loader's own data error may come out; any other exception (a type
// error of the JSON library among them), crash or sanitizer report is a fault.
#include <filesystem>
#include <string>
#include <string_view>

#include "Engine/Resources.h"
#include "FuzzSupport.h"
#include "ScenicLogic/Battle/Entities/Enemies/AI/EnemyAI.h"
#include "ScenicLogic/Battle/Entities/PatrolmanAI.h"
#include "ScenicLogic/Battle/Entities/Pets/AI/PetAI.h"
#include "ScenicLogic/Battle/Shooting/ShootingAssets.h"
#include "TestPaths.h"

namespace fs = std::filesystem;
using namespace TW::RH;
namespace Entities = ScenicLogic::Battle::Entities;

namespace {

// One AI file serves the three loaders: each reads its own keys.
constexpr std::string_view kAI =
    R"({"allPatterns": [{"weight": 1, "pattern": "Fuzz/P"}], "idlePattern": "Fuzz/P", "battlePattern": )"
    R"("Fuzz/P",)"
    R"( "patrolmanPattern": "Fuzz/P", "altarPattern": "Fuzz/P"})";
constexpr std::string_view kPattern = R"({"allBehaviors": ["Fuzz/B", "Fuzz/B"]})";
constexpr std::string_view kBehavior = R"({"type": "Idle", "Duration": 1})";

const fs::path& ContentRoot() {
  static const fs::path root = [] {
    const fs::path folder = Fuzz::ScratchFolder() / "content";
    fs::create_directories(folder / "Fuzz");
    for (const char* part : {"Shooting", "Aiming", "EnvironmentEffects"})
      fs::create_directory_symlink(Tests::ContentDir() / part, folder / part);
    return folder;
  }();
  return root;
}

void LoadAll() {
  const Engine::Resources resources(ContentRoot());
  const auto shooting = std::make_shared<ScenicLogic::Battle::Shooting::ShootingAssets>(resources, nullptr);
  try {
    Entities::Enemies::AI::EnemyAIAssets enemies(resources, 1, shooting);
    const auto ai = enemies.LoadAI("Fuzz/AI");
    for (const auto& entry : ai->AllPatterns())
      if (entry.pattern)
        for (int32_t i = 0; i < entry.pattern->BehaviorsCount(); ++i)
          (void)entry.pattern->GetBehavior(i).GetPoolItems();
  } catch (const Entities::Enemies::AI::EnemyAIDataError&) {
  }
  try {
    Entities::Pets::AI::PetAIAssets pets(resources, shooting);
    (void)pets.LoadAI("Fuzz/AI");
  } catch (const Entities::Pets::AI::PetAIDataError&) {
  }
  try {
    Entities::PatrolmanAIAssets patrolmen(resources, shooting);
    (void)patrolmen.LoadAI("Fuzz/AI");
  } catch (const Entities::PatrolmanAIDataError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input = Fuzz::Text(data, size);
  const fs::path folder = ContentRoot() / "Fuzz";
  for (int role = 0; role < 3; ++role) {
    Fuzz::WriteInput(folder / "AI.json", role == 0 ? input : kAI);
    Fuzz::WriteInput(folder / "P.json", role == 1 ? input : kPattern);
    Fuzz::WriteInput(folder / "B.json", role == 2 ? input : kBehavior);
    LoadAll();
  }
  return 0;
}
