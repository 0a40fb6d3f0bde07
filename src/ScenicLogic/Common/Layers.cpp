/*
 * Use looks up every layer name in the engine's table and stores the numbers in one process-wide
 * array, indexed by LayerIndex. The layer getters read that array, and the masks are built from it
 * afresh on each call. Use therefore has to run before any number or mask is taken and kept
 * elsewhere.
 */
#include "ScenicLogic/Common/Layers.h"

#include <array>

#include "Engine/LayerTable.h"
#include "Engine/TagTable.h"

namespace TW::RH::ScenicLogic::Common {
namespace {

// The order must match `kLayerNames`, since Use pairs the two by position. A new layer goes before
// `kLayerCount`, which sizes both arrays.
enum LayerIndex {
  kPlayer,
  kPlayerWallAndWaterWalking,
  kPlayerWallWalking,
  kPlayerWaterWalking,
  kEnemy,
  kEnemyIgnoreObstacle,
  kEnemyIgnoreEnemy,
  kObstacle,
  kFrame,
  kCollisionWithPlayer,
  kCollisionWithEnemy,
  kPlayerProjectile,
  kEnemyProjectile,
  kLayerCount
};

constexpr std::array<std::string_view, kLayerCount> kLayerNames = {
    "Player",         "PlayerWallAndWaterWalking", "PlayerWallWalking",  "PlayerWaterWalking",
    "Enemy",          "EnemyIgnoreObstacle",       "EnemyIgnoreEnemy",   "Obstacle",
    "Frame",          "CollisionWithPlayer",       "CollisionWithEnemy", "PlayerProjectile",
    "EnemyProjectile"};

// Filled with -1 rather than left at zero, because 0 is a valid layer number and would pass for a
// known one.
std::array<int, kLayerCount>& TheLayers() {
  static std::array<int, kLayerCount> layers = [] {
    std::array<int, kLayerCount> unknown;
    unknown.fill(-1);
    return unknown;
  }();
  return layers;
}

int Layer(LayerIndex index) {
  return TheLayers()[index];
}

uint32_t Mask(std::initializer_list<LayerIndex> indices) {
  uint32_t mask = 0;
  for (const LayerIndex index : indices) {
    const int layer = Layer(index);
    // Unknown layers are skipped, as a shift by -1 is undefined. Layers 8, 9 and 10 would give
    // 0x700.
    if (layer >= 0) mask |= 1u << layer;
  }
  return mask;
}

}  // namespace

void Layers::Use(const Engine::LayerTable& table) {
  for (int index = 0; index < kLayerCount; ++index)
    TheLayers()[index] = table.NameToLayer(kLayerNames[index]);
}

void Layers::DefineTags(Engine::TagTable& tags) {
  tags.Add(EnemyTag);
  tags.Add(PlayerShieldTag);
  // The hero's pets, which his spawn brings along (PlayerController::kPetTag).
  tags.Add("Pet");
}

int Layers::PlayerLayer() {
  return Layer(kPlayer);
}
int Layers::PlayerWallAndWaterWalkingLayer() {
  return Layer(kPlayerWallAndWaterWalking);
}
int Layers::PlayerWallWalkingLayer() {
  return Layer(kPlayerWallWalking);
}
int Layers::PlayerWaterWalkingLayer() {
  return Layer(kPlayerWaterWalking);
}
int Layers::EnemyLayer() {
  return Layer(kEnemy);
}
int Layers::EnemyIgnoreObstacleLayer() {
  return Layer(kEnemyIgnoreObstacle);
}
int Layers::EnemyIgnoreEnemyLayer() {
  return Layer(kEnemyIgnoreEnemy);
}
int Layers::ObstacleLayer() {
  return Layer(kObstacle);
}
int Layers::FrameLayer() {
  return Layer(kFrame);
}
int Layers::CollisionWithPlayer() {
  return Layer(kCollisionWithPlayer);
}
int Layers::CollisionWithEnemy() {
  return Layer(kCollisionWithEnemy);
}
int Layers::PlayerProjectileLayer() {
  return Layer(kPlayerProjectile);
}
int Layers::EnemyProjectileLayer() {
  return Layer(kEnemyProjectile);
}

// Covers the plain player layer alone, not the three wall and water walking ones.
uint32_t Layers::PlayerMask() {
  return Mask({kPlayer});
}
// Lists the same three layers as IsEnemy; a new enemy layer has to be added to both.
uint32_t Layers::EnemyMask() {
  return Mask({kEnemy, kEnemyIgnoreObstacle, kEnemyIgnoreEnemy});
}
// The frame counts as an obstacle here, while FrameMask picks it out alone.
uint32_t Layers::ObstacleMask() {
  return Mask({kObstacle, kFrame});
}
uint32_t Layers::FrameMask() {
  return Mask({kFrame});
}

bool Layers::IsEnemy(int layer) {
  return layer == EnemyLayer() || layer == EnemyIgnoreObstacleLayer() || layer == EnemyIgnoreEnemyLayer();
}

}  // namespace TW::RH::ScenicLogic::Common
