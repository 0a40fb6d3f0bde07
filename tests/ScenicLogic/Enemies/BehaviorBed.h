// Enemies on the chapter_1 stage run by the real behaviour runner over AI data written for the test.
#pragma once

#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "ScenicLogic/Battle/Entities/Enemies/AI/EnemyAIController.h"
#include "ScenicLogic/EnemyBed.h"

namespace TW::RH::Tests::Enemies {

// AI data in a fresh folder, under the path the packed enemy names.
class AIFolder {
 public:
  AIFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "rh-moves-XXXXXX").string();
    root = mkdtemp(pattern.data());
  }
  ~AIFolder() { std::filesystem::remove_all(root); }
  void Write(const std::string& path, const std::string& text) const {
    const auto file = root / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  std::filesystem::path root;
};

// The stage with enemies run by the real behaviour runner over `resources`.
class MovingBed : public EnemyBed {
 public:
  MovingBed(const TW::RH::Engine::Resources& resources, uint32_t seed)
      : EnemyBed([&resources, seed](ScenicTestWorld& world) {
          return std::make_shared<En::AI::EnemyAIControllerFactory>(resources, nullptr, seed, world.tweens);
        }) {}
};

// One behaviour, then `after` (by default standing), then `last` when given, over and over.
inline std::unique_ptr<AIFolder> OneBehavior(
    const std::string& behavior, const std::string& after = R"({"type": "Idle", "Duration": 100})",
    const std::string& last = "") {
  auto folder = std::make_unique<AIFolder>();
  folder->Write("AI/Enemies/mob_a", R"({"allPatterns": [{"pattern": "P"}]})");
  folder->Write("P", last.empty() ? R"({"allBehaviors": ["B", "After"]})"
                                  : R"({"allBehaviors": ["B", "After", "Last"]})");
  folder->Write("B", behavior);
  folder->Write("After", after);
  if (!last.empty()) folder->Write("Last", last);
  return folder;
}

inline float Horizontal(const Vector3& a, const Vector3& b) {
  return std::hypot(a.x - b.x, a.z - b.z);
}

}  // namespace TW::RH::Tests::Enemies
