// A component that writes each hook it receives into a shared trace, as "<label>.<hook>".
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Component.h"

namespace TW::RH::Engine::Tests {

using Trace = std::vector<std::string>;

class Probe : public Component {
 public:
  Probe(Trace& trace, std::string label) : trace_(trace), label_(std::move(label)) {}

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

  // Runs once, inside the next hook of that name.
  void OnNext(std::string hook, std::function<void()> action) {
    pendingHook_ = std::move(hook);
    pendingAction_ = std::move(action);
  }

 private:
  void Note(const char* hook) {
    trace_.push_back(label_ + "." + hook);
    if (pendingAction_ && pendingHook_ == hook) {
      auto action = std::move(pendingAction_);
      pendingAction_ = nullptr;
      action();
    }
  }

  Trace& trace_;
  std::string label_;
  std::string pendingHook_;
  std::function<void()> pendingAction_;
};

}  // namespace TW::RH::Engine::Tests
