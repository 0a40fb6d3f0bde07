// The older save store: every saved record in one JSON document, read once at start-up. The per-file
// store reads it in the run that carries an older player's progress over.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "CoreLogic/StateLoading/IStateProvider.h"
#include "ScenicLogic/Loader/Saver/IRawSaveDataProvider.h"
#include "ScenicLogic/Loader/Saves/SaveServices.h"

namespace TW::RH::ScenicLogic::Loader {

class StateProvider final : public CoreLogic::StateLoading::IStateProvider {
 public:
  // The document: {"Version":n,"States":{"<key>":{record},...}}, keys being the CommonUtils hash of the
  // record's key type. Records read from a file stay raw JSON until a manager asks for them.
  class SaveData {
   public:
    explicit SaveData(int32_t version) : Version(version) {}

    // Converts the raw record under the key of `keyType` once; later requests give the same object.
    // Throws when the held record is not of `type` or the raw JSON does not convert.
    bool TryGetState(std::string_view keyType, const CoreLogic::StateLoading::StateType& type,
                     std::shared_ptr<CoreLogic::StateLoading::IState>& state,
                     const Saves::SaveServices& services);

    int32_t Version;
    std::vector<std::pair<int32_t, nlohmann::ordered_json>> RawStatesData;
    std::vector<std::pair<int32_t, std::shared_ptr<CoreLogic::StateLoading::IState>>> States;
  };

  StateProvider(std::shared_ptr<Saver::IRawSaveDataProvider> localSaveProvider, int32_t supportedVersion,
                Saves::SaveServices services, bool useServerSave);

  // Loads the document from the byte store; a store without a readable document gives a new one.
  // Must run before TryGetState.
  void Initialize();

  // Whether the byte store holds a copy, readable or not; reads nothing.
  [[nodiscard]] bool HasStoredData() const { return localSaveProvider_->HasData(); }

  bool TryGetStateRecord(std::string_view keyType, const CoreLogic::StateLoading::StateType& type,
                         std::shared_ptr<CoreLogic::StateLoading::IState>& state) override;
  // A null `state` removes the record held under the key.
  void RegisterStateRecord(std::string_view keyType,
                           std::shared_ptr<CoreLogic::StateLoading::IState> state) override;
  // Writes the document (version and converted records) synchronously, whatever `async` says.
  CoreLogic::StateLoading::SaveStatus Save(bool async,
                                           CoreLogic::StateLoading::SaveCompletion done = {}) override;

  // The document's compact JSON text.
  [[nodiscard]] static std::string FromStatesToByteArray(const SaveData& saveData);
  // Reads a document; throws on text that is not JSON or not of the document's shape, gives none for
  // the JSON null.
  [[nodiscard]] static std::optional<SaveData> FromByteArrayToRawStates(std::string_view data);

 private:
  std::optional<SaveData> ReadDocument(const std::optional<std::string>& bytes) const;

  std::optional<SaveData> saveData_;
  int32_t supportedVersion_;
  Saves::SaveServices services_;
  std::shared_ptr<Saver::IRawSaveDataProvider> localSaveProvider_;
};

}  // namespace TW::RH::ScenicLogic::Loader
