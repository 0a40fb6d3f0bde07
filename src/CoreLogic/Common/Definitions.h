// The definitions document: the balance and content of the rules layer as a list of definition records,
// each stored under its full type name ("$type") in the list "container". Names are mapped only through
// the closed registry of definition types.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Common/Json/TypeRegistry.h"
#include "CoreLogic/Defaults/Data/IDefinition.h"

namespace TW::RH::CoreLogic::Common {

class Definitions {
 public:
  using Record = std::shared_ptr<const Defaults::Data::IDefinition>;

  explicit Definitions(std::vector<Record> container) : container_(std::move(container)) {}

  // The records in document order.
  [[nodiscard]] const std::vector<Record>& Container() const { return container_; }

  // The last record of exactly type T, or none: of two records of one type the later one counts.
  template <class T>
  [[nodiscard]] std::shared_ptr<const T> Find() const {
    for (auto it = container_.rbegin(); it != container_.rend(); ++it) {
      if (auto record = std::dynamic_pointer_cast<const T>(*it)) return record;
    }
    return nullptr;
  }

  // Reads a document with keys matched without regard to case. A record of an unknown type, or one in
  // which a reading error arises, is dropped and logged as an error; a bad member value inside a record
  // leaves that member at its default. Empty or malformed text, or a root that is not an object with a
  // "container" list, throws Json::JsonReadError: there is no document.
  [[nodiscard]] static Definitions FromJson(std::string_view text);

  // The definition types a document may hold. A feature adds its record types to the lists of
  // CoreLogic/Assembly/DefinitionTypes.h.
  [[nodiscard]] static const Json::TypeRegistry<Defaults::Data::IDefinition>& Registry();

 private:
  std::vector<Record> container_;
};

}  // namespace TW::RH::CoreLogic::Common
