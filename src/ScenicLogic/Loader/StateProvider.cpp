/*
 * Keeps the whole save as one JSON document whose records are keyed by a 32-bit hash of the
 * manager's type name. Initialize must run first: it parses the local copy, else the backup, else
 * starts an empty document, and leaves the records as raw JSON. TryGetStateRecord turns a raw
 * record into an object on first request and keeps it in States, the list that RegisterStateRecord
 * edits and Save serialises.
 */
#include "ScenicLogic/Loader/StateProvider.h"
#include "Common/Json/JsonIo.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <exception>
#include <stdexcept>

#include "Common/Json/JsonText.h"
#include "CoreLogic/CommonUtils/HashHelper.h"

namespace TW::RH::ScenicLogic::Loader {
namespace StateLoading = CoreLogic::StateLoading;
namespace {

// A linear search that gives the end iterator when the key is absent; being a template, it serves
// both the built records and the raw ones.
template <class Entries>
auto FindKey(Entries& entries, int32_t key) {
  return std::find_if(entries.begin(), entries.end(), [key](const auto& e) { return e.first == key; });
}

int32_t ParseKey(const std::string& text) {
  int32_t key = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), key);
  // The whole text must be the number: "12a" stops at the letter and "3000000000" is out of range
  // for int32_t, so both throw.
  if (error != std::errc() || end != text.data() + text.size())
    throw std::runtime_error("state key is not a 32-bit integer: " + text);
  return key;
}

}  // namespace

bool StateProvider::SaveData::TryGetState(std::string_view keyType, const StateLoading::StateType& type,
                                          std::shared_ptr<StateLoading::IState>& state,
                                          const Saves::SaveServices& services) {
  state.reset();
  const int32_t key = CoreLogic::CommonUtils::HashHelper::ComputeHash(keyType);
  // Records already built or registered win over the raw JSON, so repeated requests share one
  // object.
  auto held = FindKey(States, key);
  if (held == States.end()) {
    const auto raw = FindKey(RawStatesData, key);
    if (raw == RawStatesData.end()) return false;
    // A stored null is reported but then treated like a missing record, so the caller gets false
    // rather than an exception.
    if (raw->second.is_null()) {
      services.Error(fmt::format("Failed to deserialize {}", type.FullName));
      return false;
    }
    if (!raw->second.is_object()) throw std::runtime_error("the stored record is not a JSON object");
    auto record = type.Create();
    record->ReadOrderedJson(raw->second);
    // Added only after reading succeeded: if ReadOrderedJson throws, States is unchanged and a
    // later request starts again from the raw JSON.
    States.emplace_back(key, std::move(record));
    // The append may have moved the vector's storage, so the iterator is taken anew.
    held = States.end() - 1;
  }
  // Checked for held records too, since an earlier request or registration may have stored another
  // type under this key.
  if (!type.IsInstance(*held->second))
    throw std::runtime_error(fmt::format("the record held for {} is not a {}", keyType, type.FullName));
  state = held->second;
  return true;
}

StateProvider::StateProvider(std::shared_ptr<Saver::IRawSaveDataProvider> localSaveProvider,
                             int32_t supportedVersion, Saves::SaveServices services, bool useServerSave)
    : supportedVersion_(supportedVersion),
      services_(std::move(services)),
      localSaveProvider_(std::move(localSaveProvider)) {
  if (useServerSave) services_.LogError("The network save maybe has problems, remove error otherwise.");
}

void StateProvider::Initialize() {
  // Turns a throwing read into an empty result, so a failed read is reported and start-up goes on.
  const auto load = [this](auto loadFrom) -> std::optional<std::string> {
    try {
      return loadFrom();
    } catch (const std::exception& e) {
      services_.Error(fmt::format("[StateProvider]: Failed to read save data! Exception: {}", e.what()));
      return std::nullopt;
    }
  };
  const auto local = load([this] { return localSaveProvider_->LoadData(); });
  services_.LogInfo(fmt::format("Data from local {}", local ? std::to_string(local->size()) : ""));
  saveData_ = ReadDocument(local);
  // The backup is read only when the local copy gave bytes that yielded no document; with no local
  // bytes, a new document is started at once.
  if (!saveData_ && local) {
    // A damaged plain copy must not hide the protected one.
    const auto backup = load([this] { return localSaveProvider_->LoadBackupData(); });
    if (backup) {
      services_.LogInfo(fmt::format("Data from backup {}", backup->size()));
      saveData_ = ReadDocument(backup);
    }
  }
  if (saveData_) return;
  // Only a new document takes supportedVersion_; a loaded one keeps the version it was read with.
  // From here on saveData_ is set, as the other methods require.
  saveData_.emplace(supportedVersion_);
  services_.LogInfo("New progress");
}

// Parse errors end here as a logged empty result, which lets Initialize move on to the backup or a
// new document.
std::optional<StateProvider::SaveData> StateProvider::ReadDocument(
    const std::optional<std::string>& bytes) const {
  if (!bytes) return std::nullopt;
  try {
    auto document = FromByteArrayToRawStates(*bytes);
    if (!document) services_.LogError("[StateProvider]: data not null but not deserialized");
    return document;
  } catch (const std::exception& e) {
    services_.LogError(
        fmt::format("[{}]: Failed to deserialize save data! Exception: {}", "StateProvider", e.what()));
    return std::nullopt;
  }
}

// Blank text and a JSON null give no document, while a wrong shape throws. For example,
// {"Version":3,"States":{"12":{}}} gives version 3 and one raw record under key 12.
std::optional<StateProvider::SaveData> StateProvider::FromByteArrayToRawStates(std::string_view data) {
  if (Json::IsBlankText(data)) return std::nullopt;
  const auto json = Json::ParseOrderedText(data);
  if (json.is_null()) return std::nullopt;
  if (!json.is_object()) throw std::runtime_error("the save document is not a JSON object");
  // Version stays 0 when the document has none or holds null there.
  SaveData document(0);
  if (const auto version = json.find("Version"); version != json.end() && !version->is_null())
    document.Version = Json::GetInRange<int32_t>(*version);
  const auto states = json.find("States");
  if (states == json.end() || states->is_null()) return document;
  if (!states->is_object()) throw std::runtime_error("\"States\" is not a JSON object");
  for (const auto& [key, value] : states->items()) {
    // One record of the wrong kind rejects the whole document; null is let through and dealt with
    // when that record is requested.
    if (!value.is_object() && !value.is_null())
      throw std::runtime_error("state " + key + " is not an object");
    document.RawStatesData.emplace_back(ParseKey(key), value);
  }
  return document;
}

std::string StateProvider::FromStatesToByteArray(const SaveData& saveData) {
  // Doubled braces are fmt's escape for a single one, so version 3 starts the text as
  // {"Version":3,"States":{ and the closing pair is appended after the loop.
  std::string out = fmt::format("{{\"Version\":{},\"States\":{{", saveData.Version);
  for (size_t i = 0; i < saveData.States.size(); ++i) {
    if (i > 0) out += ',';
    fmt::format_to(std::back_inserter(out), "\"{}\":", saveData.States[i].first);
    saveData.States[i].second->WriteJson(out);
  }
  out += "}}";
  return out;
}

bool StateProvider::TryGetStateRecord(std::string_view keyType, const StateLoading::StateType& type,
                                      std::shared_ptr<StateLoading::IState>& state) {
  if (!saveData_) throw std::logic_error("StateProvider read before Initialize");
  return saveData_->TryGetState(keyType, type, state, services_);
}

void StateProvider::RegisterStateRecord(std::string_view keyType,
                                        std::shared_ptr<StateLoading::IState> state) {
  if (!saveData_) throw std::logic_error("StateProvider written before Initialize");
  const int32_t key = CoreLogic::CommonUtils::HashHelper::ComputeHash(keyType);
  auto& states = saveData_->States;
  const auto held = FindKey(states, key);
  // A null state means removal: it erases a held record and does nothing when the key is not held.
  if (held == states.end()) {
    if (state) states.emplace_back(key, std::move(state));
    return;
  }
  if (state) {
    held->second = std::move(state);
  } else {
    states.erase(held);
  }
}

// Writes on the calling thread whatever the flag says, and calls `done` before returning, with the
// same status. Refused stands when the storage check says no; an exception while serialising or
// writing becomes Failed and does not reach the caller.
StateLoading::SaveStatus StateProvider::Save(bool /*async*/, StateLoading::SaveCompletion done) {
  if (!saveData_) throw std::logic_error("StateProvider saved before Initialize");
  auto status = StateLoading::SaveStatus::Refused;
  if (services_.HasEnoughSpaceForSaving()) {
    try {
      localSaveProvider_->SaveData(FromStatesToByteArray(*saveData_));
      status = StateLoading::SaveStatus::Written;
    } catch (const std::exception& e) {
      services_.Error(fmt::format("[StateProvider] Failed to save: {}", e.what()));
      status = StateLoading::SaveStatus::Failed;
    }
  }
  if (done) done(status);
  return status;
}

}  // namespace TW::RH::ScenicLogic::Loader
