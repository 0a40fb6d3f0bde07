// The base of a manager that owns one saved record: during set-up it takes the stored record from the
// save store, or creates a fresh one, and registers it under the manager's own full type name (so two
// managers with the same record type keep two records).
//
// The record type may be only declared where the manager is declared, so that a field added to it
// recompiles only the files that read it. The manager's header then declares the base's instantiation
// `extern template class StateManager<Record>;`, and the manager's .cpp, which sees the record, defines it
// (`template class StateManager<Record>;`).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "CoreLogic/Debug.h"
#include "CoreLogic/ISetup.h"
#include "CoreLogic/Manager.h"

namespace TW::RH::CoreLogic {

template <class T>
class StateManager : public Manager, public ISetup {
 public:
  using Manager::Manager;
  using SavedRecord = T;

  // The key of the manager's record: the full type name of the concrete manager class, its
  // `kFullTypeName`. A subclass of a concrete manager overrides it again.
  [[nodiscard]] virtual std::string_view FullTypeName() const = 0;

  // OnSetup, then the stored record or a fresh one (CreateNewState), then OnStateLoaded, then
  // RegisterState. Nothing is caught: a failure ends the set-up of all managers.
  void Setup() final;

 protected:
  virtual void OnSetup() {}
  // Must assign a fresh record to state_.
  virtual void CreateNewState() = 0;
  virtual void OnStateLoaded() {}
  virtual void OnStateSaved() {}
  virtual void OnStateBeforeSave() {}

  // Hands state_ to the save store under the manager's key; the store then holds the same object.
  void RegisterState();

  // Runs the save hooks only: the files are written when the save store saves.
  void Save(bool /*sendToServer*/ = false) {
    OnStateBeforeSave();
    OnStateSaved();
  }

  // True once Setup has created a fresh record because nothing was stored; never reset.
  [[nodiscard]] bool StateJustCreated() const { return stateJustCreated_; }

  std::shared_ptr<T> state_;

 private:
  bool stateJustCreated_ = false;
};

template <class T>
void StateManager<T>::Setup() {
  static_assert(StateLoading::StateRecord<T>, "a manager's record is a saved record type");
  OnSetup();
  if (!StateProvider->TryGetState(FullTypeName(), state_)) {
    Debug::Log("Creating new state: " + std::string(FullTypeName()));
    stateJustCreated_ = true;
    CreateNewState();
  }
  OnStateLoaded();
  RegisterState();
}

template <class T>
void StateManager<T>::RegisterState() {
  StateProvider->RegisterState(FullTypeName(), state_);
}

}  // namespace TW::RH::CoreLogic
