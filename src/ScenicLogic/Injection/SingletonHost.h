// What the scene singletons reach when they find or make their one instance: the world whose scenes
// they search, the loader of their packed templates, the application whose quitting they watch, the
// scheduler of their start-up work and the engine log. The application root installs it for its life;
// tests install one per test.
#pragma once

namespace TW::RH::Engine {
class Application;
class Log;
class SceneLoader;
class World;
namespace Tasks {
class TaskScheduler;
}
}  // namespace TW::RH::Engine

namespace TW::RH::ScenicLogic::Injection {

struct SingletonHost {
  Engine::World* world = nullptr;
  // May be null: no template is looked for.
  Engine::SceneLoader* loader = nullptr;
  Engine::Application* application = nullptr;
  Engine::Tasks::TaskScheduler* scheduler = nullptr;
  Engine::Log* log = nullptr;
  // Set once the application this host serves has begun to quit; a host installed later starts clear,
  // so one run's shutdown never reaches the next.
  bool quitting = false;

  // The installed host; every member null when none is.
  [[nodiscard]] static const SingletonHost& Current();
  // Marks the installed host as quitting.
  static void MarkQuitting();

  class Scope;
};

// Installs a host until it ends, then puts back the one before.
class SingletonHost::Scope {
 public:
  explicit Scope(const SingletonHost& host);
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
  ~Scope();

 private:
  SingletonHost previous_;
};

}  // namespace TW::RH::ScenicLogic::Injection
