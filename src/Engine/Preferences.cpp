/*
 * Keeps typed settings in a sorted map that is filled from a JSON file on construction and written
 * back only by Save. Each value is stored under a member naming its kind, which is how Read
 * restores the same variant alternative that Save found. Setters and deletes touch only the map.
 * Read and Save catch file and parse errors and report them through Fail, so a bad file costs the
 * stored values but does not stop construction.
 */
#include "Engine/Preferences.h"
#include "Common/Json/JsonIo.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "Common/Files/AtomicFile.h"
#include "Common/Json/JsonText.h"
#include "Engine/Log.h"

namespace TW::RH::Engine {

namespace {

// The file holds {"values": {"<key>": {"int": 1} | {"float": 0.5} | {"string": "text"}}}.
constexpr const char* kValues = "values";

}  // namespace

// Read uses file_, log_ and values_, so it runs in the body, after all of them are initialised.
Preferences::Preferences(std::filesystem::path file, Log* log) : file_(std::move(file)), log_(log) {
  Read();
}

int32_t Preferences::GetInt(std::string_view key, int32_t fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  // Kinds are not converted: a key set with SetFloat gives GetInt its fallback, even for 2.0.
  const auto* value = std::get_if<int32_t>(&it->second);
  return value != nullptr ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const auto* value = std::get_if<float>(&it->second);
  return value != nullptr ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::string(fallback);
  const auto* value = std::get_if<std::string>(&it->second);
  return value != nullptr ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int32_t value) {
  values_.insert_or_assign(std::string(key), value);
}
void Preferences::SetFloat(std::string_view key, float value) {
  values_.insert_or_assign(std::string(key), value);
}
void Preferences::SetString(std::string_view key, std::string value) {
  values_.insert_or_assign(std::string(key), std::move(value));
}

bool Preferences::HasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

void Preferences::DeleteKey(std::string_view key) {
  if (const auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

void Preferences::DeleteAll() {
  values_.clear();
}

void Preferences::Read() {
  nlohmann::json json;
  try {
    const auto text = Common::Files::ReadFile(file_);
    // No text leaves the map empty without logging an error.
    if (!text) return;
    json = Common::Json::ParseText(*text, {.root = Common::Json::TextRoot::Object});
  } catch (const std::exception& error) {
    Fail(std::string("is damaged; starting empty: ") + error.what());
    return;
  }
  const auto values = json.find(kValues);
  if (values == json.end() || !values->is_object()) {
    Fail("is damaged; starting empty");
    return;
  }
  for (const auto& [key, entry] : values->items()) {
    // Exactly one member is required, so an entry naming two kinds is skipped rather than settled
    // by the order of the tests below.
    if (!entry.is_object() || entry.size() != 1) continue;
    // The try sits inside the loop so that one bad number loses only its own entry.
    try {
      // {"int": 1.5} fails this test and is skipped, while {"float": 1} is accepted below because
      // is_number also covers integers.
      if (const auto i = entry.find("int"); i != entry.end() && i->is_number_integer()) {
        values_.emplace(key, Common::Json::GetInRange<int32_t>(*i));
      } else if (const auto f = entry.find("float"); f != entry.end() && f->is_number()) {
        values_.emplace(key, Common::Json::GetInRange<float>(*f));
      } else if (const auto s = entry.find("string"); s != entry.end() && s->is_string()) {
        values_.emplace(key, s->get<std::string>());
      }
    } catch (const Common::Json::JsonReadError&) {
      // A number beyond its type's range is left out like any other malformed entry.
    }
  }
}

bool Preferences::Save() {
  // Starts as an object, not null, so that an empty map is saved as {"values": {}}, which Read
  // accepts.
  nlohmann::json values = nlohmann::json::object();
  for (const auto& [key, value] : values_) {
    // A variant holds one alternative, so just one of the three tests in this loop stores an
    // entry, such as {"int": 5}.
    if (const auto* i = std::get_if<int32_t>(&value)) values[key] = {{"int", *i}};
    if (const auto* f = std::get_if<float>(&value)) {
      // JSON has no NaN or infinity; a null in their place would be dropped at the next start.
      if (!std::isfinite(*f)) {
        Fail("not written: '" + key + "' holds a number with no JSON form; the previous file is kept");
        return false;
      }
      values[key] = {{"float", *f}};
    }
    if (const auto* s = std::get_if<std::string>(&value)) values[key] = {{"string", *s}};
  }
  // Invalid UTF-8 in a text value is replaced rather than failing the whole save.
  const std::string text =
      nlohmann::json{{kValues, values}}.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);

  try {
    Common::Files::WriteFileAtomically(file_, text);
  } catch (const std::exception& error) {
    Fail(std::string("cannot be written: ") + error.what());
    return false;
  }
  return true;
}

void Preferences::Fail(const std::string& what) const {
  if (log_ != nullptr) log_->Error("Preferences file " + file_.string() + " " + what);
}

}  // namespace TW::RH::Engine
