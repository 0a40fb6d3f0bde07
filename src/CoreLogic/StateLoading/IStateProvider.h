// The rules layer's access to saved data: look up a manager's stored record, register the record the
// manager keeps, and save every registered record.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "CoreLogic/StateLoading/IState.h"

namespace TW::RH::CoreLogic::StateLoading {

// How a save ended. `Pending` is only returned by an asynchronous save, whose completion reports the rest.
enum class SaveStatus {
  Written,    // every registered record was written
  Failed,     // at least one record could not be serialised or written; the others were written
  Refused,    // too little storage: nothing was written
  Cancelled,  // an asynchronous save overtaken by a later synchronous one, which wrote everything
  Pending,
};

// Called once on the main thread when a save has ended, with its final status (never `Pending`).
using SaveCompletion = std::function<void(SaveStatus)>;

// Records are keyed by the full type name of the manager that owns them (`kFullTypeName` of the manager,
// e.g. "CoreLogic.QuickSave.QuickSaveManager"), never by the record's own type. All calls come on the
// main thread.
class IStateProvider {
 public:
  virtual ~IStateProvider() = default;

  // Looks up the record stored under `keyType`. True gives a record of type T in `state`; false leaves
  // `state` empty and the manager creates a new record.
  template <StateRecord T>
  bool TryGetState(std::string_view keyType, std::shared_ptr<T>& state) {
    std::shared_ptr<IState> found;
    if (!TryGetStateRecord(keyType, StateType::Of<T>(), found)) {
      state.reset();
      return false;
    }
    state = std::static_pointer_cast<T>(std::move(found));
    return true;
  }

  // Keeps `state` (not null) under `keyType`, replacing an earlier record under the same key. The store
  // shares the object with the manager and writes its current content at every save; nothing is written
  // here.
  template <StateRecord T>
  void RegisterState(std::string_view keyType, std::shared_ptr<T> state) {
    RegisterStateRecord(keyType, std::move(state));
  }

  // Saves every registered record. `async` false writes before returning and gives the final status;
  // `async` true takes the records' content now, writes in the background and returns `Pending` (or
  // `Refused` at once). `done`, when given, is called with the final status in both modes.
  virtual SaveStatus Save(bool async, SaveCompletion done = {}) = 0;

  // The untyped forms behind the two templates. A true answer must give a record for which
  // `type.IsInstance` holds.
  virtual bool TryGetStateRecord(std::string_view keyType, const StateType& type,
                                 std::shared_ptr<IState>& state) = 0;
  virtual void RegisterStateRecord(std::string_view keyType, std::shared_ptr<IState> state) = 0;
};

}  // namespace TW::RH::CoreLogic::StateLoading
