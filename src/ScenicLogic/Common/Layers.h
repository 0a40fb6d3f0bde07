// The named physics layers and masks of battle objects, and their tags. Numbers are read from the
// engine's layer table once and kept for the rest of the process; an unknown name gives layer -1 and
// no mask bit.
#pragma once

#include <cstdint>
#include <string_view>

namespace TW::RH::Engine {
class LayerTable;
class TagTable;
}  // namespace TW::RH::Engine

namespace TW::RH::ScenicLogic::Common {

class Layers {
 public:
  static constexpr std::string_view PlayerTag = "Player";
  static constexpr std::string_view EnemyTag = "Enemy";
  static constexpr std::string_view PlayerShieldTag = "PlayerShield";
  static constexpr std::string_view PlayerTrigger = "PlayerTrigger";

  static constexpr std::string_view PlayerLayerString = "Player";
  static constexpr std::string_view EnemyLayerString = "Enemy";
  static constexpr std::string_view EnemyIgnoreObstacleLayerString = "EnemyIgnoreObstacle";
  static constexpr std::string_view EnemyIgnoreEnemyLayerString = "EnemyIgnoreEnemy";
  static constexpr std::string_view ObstacleLayerString = "Obstacle";
  static constexpr std::string_view FrameLayerString = "Frame";

  // Reads the numbers from the table, once at start-up; until then every layer is unknown. The table
  // is not kept.
  static void Use(const Engine::LayerTable& table);
  // Adds the battle's own tags (the engine knows only "Player" and its other built-in ones), so that
  // templates may carry them.
  static void DefineTags(Engine::TagTable& tags);

  [[nodiscard]] static int PlayerLayer();
  [[nodiscard]] static int PlayerWallAndWaterWalkingLayer();
  [[nodiscard]] static int PlayerWallWalkingLayer();
  [[nodiscard]] static int PlayerWaterWalkingLayer();
  [[nodiscard]] static int EnemyLayer();
  [[nodiscard]] static int EnemyIgnoreObstacleLayer();
  [[nodiscard]] static int EnemyIgnoreEnemyLayer();
  [[nodiscard]] static int ObstacleLayer();
  [[nodiscard]] static int FrameLayer();
  [[nodiscard]] static int CollisionWithPlayer();
  [[nodiscard]] static int CollisionWithEnemy();
  [[nodiscard]] static int PlayerProjectileLayer();
  [[nodiscard]] static int EnemyProjectileLayer();

  [[nodiscard]] static uint32_t PlayerMask();
  [[nodiscard]] static uint32_t EnemyMask();
  [[nodiscard]] static uint32_t ObstacleMask();
  [[nodiscard]] static uint32_t FrameMask();

  // One of the three enemy layers.
  [[nodiscard]] static bool IsEnemy(int layer);
};

}  // namespace TW::RH::ScenicLogic::Common
