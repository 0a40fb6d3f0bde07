// A world with a test loop and helpers that place colliders and bodies, and a component that records the
// contact callbacks its object receives.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/FrameLoop.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/ContactReceiver.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"

namespace TW::RH::Engine::Physics::Tests {

using Common::Vector3;

struct ContactRecord {
  std::string kind;  // "enter", "exit", "collision"
  std::string other;
  int64_t frame = 0;
  Vector3 normal{0.0f};
  bool otherDestroyed = false;
  std::string otherTag;
  int otherLayer = 0;
  Rigidbody* otherBody = nullptr;
  float y = 0.0f;  // the receiver's height when it heard it
};

class ContactRecorder : public Component, public IContactReceiver {
 public:
  void OnTriggerEnter(Collider& other) override { Add("enter", other); }
  void OnTriggerExit(Collider& other) override { Add("exit", other); }
  void OnCollisionEnter(const Collision& collision) override {
    Add("collision", *collision.collider);
    records.back().normal = collision.contactCount > 0 ? collision.GetContact(0).normal : Vector3{0.0f};
  }

  [[nodiscard]] std::vector<std::string> Kinds() const {
    std::vector<std::string> kinds;
    for (const auto& record : records) kinds.push_back(record.kind + " " + record.other);
    return kinds;
  }

  std::vector<ContactRecord> records;

 private:
  void Add(const char* kind, Collider& other) {
    ContactRecord record;
    record.kind = kind;
    record.other = other.GetGameObject().Name();
    record.frame = GetWorld().GetTime().FrameCount();
    record.otherDestroyed = other.IsDestroyed();
    record.otherTag = other.GetGameObject().Tag();
    record.otherLayer = other.GetGameObject().Layer();
    record.otherBody = other.AttachedRigidbody();
    record.y = GetTransform().Position().y;
    records.push_back(record);
  }
};

// Runs `work` in every FixedUpdate, before the physics step.
class FixedWork : public Component {
 public:
  explicit FixedWork(std::function<void()> work) : work_(std::move(work)) {}
  void FixedUpdate() override { work_(); }

 private:
  std::function<void()> work_;
};

// A world of its own with the helpers; a test may hold more than one.
class PhysicsScene {
 public:
  [[nodiscard]] PhysicsWorld& Physics() { return world.GetPhysics(); }

  GameObject& Object(const std::string& name, Vector3 position, int layer = 0) {
    GameObject& object = world.CreateGameObject(name);
    object.GetTransform().SetPosition(position);
    object.SetLayer(layer);
    return object;
  }
  BoxCollider& Box(const std::string& name, Vector3 position, Vector3 size, int layer = 0,
                   bool trigger = false) {
    auto& box = Object(name, position, layer).AddComponent<BoxCollider>();
    box.SetSize(size);
    box.SetIsTrigger(trigger);
    return box;
  }
  SphereCollider& Sphere(const std::string& name, Vector3 position, float radius, int layer = 0,
                         bool trigger = false) {
    auto& sphere = Object(name, position, layer).AddComponent<SphereCollider>();
    sphere.SetRadius(radius);
    sphere.SetIsTrigger(trigger);
    return sphere;
  }
  // A standing actor: a capsule 2 high from the ground, on a dynamic body.
  Rigidbody& Actor(const std::string& name, Vector3 ground, float radius = 0.5f, int layer = 0) {
    GameObject& object = Object(name, ground, layer);
    auto& capsule = object.AddComponent<CapsuleCollider>();
    capsule.SetRadius(radius);
    capsule.SetCenter({0, 1, 0});
    return object.AddComponent<Rigidbody>();
  }

  World world;
  TestLoop loop{world};
};

class PhysicsTest : public ::testing::Test, public PhysicsScene {};

}  // namespace TW::RH::Engine::Physics::Tests
