/*
 * Turns collections into JSON text and back, as an array of objects with a "TypeName" and a "Data"
 * list. Reading is all or nothing: one malformed entry throws and no collections are returned.
 */
#include "ExportLib/Exporters/DefCollection.h"
#include "Common/Json/JsonIo.h"

#include "Common/Json/JsonRead.h"
#include "Common/Json/JsonText.h"

namespace TW::RH::ExportLib::Exporters {

std::string WriteCollections(const std::vector<DefCollection>& collections) {
  nlohmann::ordered_json document = nlohmann::ordered_json::array();
  for (const auto& collection : collections) {
    nlohmann::ordered_json entry;
    // An ordered object writes its keys as inserted, so "TypeName" comes before "Data" in the
    // text.
    entry["TypeName"] = collection.TypeName;
    entry["Data"] = collection.Data;
    document.push_back(std::move(entry));
  }
  return document.dump(2) + "\n";
}

std::vector<DefCollection> ReadCollections(std::string_view text) {
  const nlohmann::ordered_json document = Json::ParseOrderedText(text);
  if (!document.is_array()) throw Json::JsonReadError("the collections are not a JSON array");
  std::vector<DefCollection> collections;
  for (const auto& entry : document) {
    if (!entry.is_object()) throw Json::JsonReadError("a collection is not an object");
    const auto name = entry.find("TypeName");
    const auto data = entry.find("Data");
    if (name == entry.end() || !name->is_string())
      throw Json::JsonReadError("a collection has no \"TypeName\" text");
    // Comes after the name check because the message quotes the name.
    if (data == entry.end() || !data->is_array())
      throw Json::JsonReadError("the collection " + name->get<std::string>() + " has no \"Data\" list");
    DefCollection collection{name->get<std::string>(), {}};
    // Records are taken as they are, in order; an empty list gives a collection without records.
    for (const auto& record : *data) collection.Data.push_back(record);
    collections.push_back(std::move(collection));
  }
  return collections;
}

}  // namespace TW::RH::ExportLib::Exporters
