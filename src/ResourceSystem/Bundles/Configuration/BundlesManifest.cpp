/*
 * Reads, checks, edits and writes manifests. Parse turns text into ordered JSON, picks fields
 * through the typed helpers, builds the entries and returns the manifest only after Validate has
 * passed. The constructor and Set do not validate, so code that builds a manifest by hand must
 * call Validate itself. Entries stay in a vector, which keeps their order but makes each lookup a
 * linear scan.
 */
#include "ResourceSystem/Bundles/Configuration/BundlesManifest.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <limits>

#include "Common/Json/JsonText.h"
#include "ResourceSystem/Asset.h"

namespace TW::RH::Packages::ResourceSystem::Bundles::Configuration {

namespace {

using Json = nlohmann::ordered_json;

// Largest bundle file accepted from a manifest.
constexpr int64_t kMaxBundleSize = int64_t{1} << 34;

bool SameKey(std::string_view a, std::string_view b) {
  // The sizes are compared first because this form of std::equal reads as many characters from b
  // as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The first match in text order wins when keys differ only in letter case. The pointer leads into
// the object passed in and is valid only while that object lives unchanged.
const Json* Field(const Json& object, std::string_view key) {
  for (const auto& [name, value] : object.items()) {
    if (SameKey(name, key)) return &value;
  }
  return nullptr;
}

// A missing or null field gives 0, and a fraction such as 1.0 is refused because JSON holds it as
// a float. Range is checked before the cast, so nothing wraps: for uint32_t, 4294967295 passes
// while 4294967296 and -1 throw.
template <class T>
T Number(const Json& object, std::string_view key) {
  const Json* value = Field(object, key);
  if (!value || value->is_null()) return T{};
  if (!value->is_number_integer()) throw ManifestError("\"" + std::string(key) + "\" is not an integer");
  // Values above the int64_t maximum exist only in the unsigned form, so that form is read as
  // uint64_t and compared there.
  if (value->is_number_unsigned()) {
    const auto number = value->get<uint64_t>();
    if (number > static_cast<uint64_t>(std::numeric_limits<T>::max())) {
      throw ManifestError("\"" + std::string(key) + "\" is out of range");
    }
    return static_cast<T>(number);
  }
  const auto number = value->get<int64_t>();
  if (number < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
      (number > 0 && static_cast<uint64_t>(number) > static_cast<uint64_t>(std::numeric_limits<T>::max()))) {
    throw ManifestError("\"" + std::string(key) + "\" is out of range");
  }
  return static_cast<T>(number);
}

std::string Text(const Json& object, std::string_view key) {
  const Json* value = Field(object, key);
  if (!value || value->is_null()) return {};
  if (!value->is_string()) throw ManifestError("\"" + std::string(key) + "\" is not a string");
  return value->get<std::string>();
}

std::vector<std::string> Texts(const Json& object, std::string_view key) {
  const Json* value = Field(object, key);
  if (!value || value->is_null()) return {};
  if (!value->is_array()) throw ManifestError("\"" + std::string(key) + "\" is not a list");
  std::vector<std::string> texts;
  for (const Json& item : *value) {
    if (!item.is_string()) throw ManifestError("\"" + std::string(key) + "\" holds a non-string");
    texts.push_back(item.get<std::string>());
  }
  return texts;
}

}  // namespace

bool IsSafeBundleName(std::string_view name) {
  // "." and ".." consist of allowed characters, so the character test below would let them
  // through. The search also refuses "a..b".
  if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
  });
}

std::optional<BundlesManifest> BundlesManifest::Parse(std::string_view text) {
  // Also true for empty text. It must come before the JSON parser, for which blank text is an
  // error and not an absent manifest.
  if (std::all_of(text.begin(), text.end(),
                  [](char c) { return std::isspace(static_cast<unsigned char>(c)); })) {
    return std::nullopt;
  }
  Json root;
  try {
    root = Common::Json::ParseOrderedText(text);
  } catch (const Common::Json::JsonReadError& error) {
    throw ManifestError(std::string("the manifest is not JSON: ") + error.what());
  }
  if (root.is_null()) return std::nullopt;
  if (!root.is_object()) throw ManifestError("a manifest is a JSON object");

  const Json* dictionary = Field(root, "BundlesInfoDictionary");
  if (!dictionary || !dictionary->is_object()) throw ManifestError("\"BundlesInfoDictionary\" is missing");
  Entries entries;
  for (const auto& [key, entry] : dictionary->items()) {
    if (!entry.is_object()) throw ManifestError("bundle \"" + key + "\" is not an object");
    BundleInfo info(Text(entry, "BundleName"), Number<int32_t>(entry, "Version"),
                    Number<uint32_t>(entry, "Crc"), Number<int64_t>(entry, "Size"),
                    Texts(entry, "AssetsInfo"));
    // The constructor takes no hash, so it is set apart; ToJson then writes it back unchanged.
    info.Hash = Text(entry, "Hash");
    entries.emplace_back(key, std::move(info));
  }
  BundlesManifest manifest(std::move(entries), Texts(root, "LoadOnStartBundlesList"));
  manifest.Validate();
  return manifest;
}

// Stops at the first problem it finds and names the bundle in the error.
void BundlesManifest::Validate() const {
  for (const auto& [key, info] : bundles_) {
    if (!IsSafeBundleName(key)) throw ManifestError("unsafe bundle name \"" + key + "\"");
    // The name is stored twice, as key and in the entry. Find goes by the key and Set by
    // BundleName, so the two must agree.
    if (info.BundleName != key)
      throw ManifestError("bundle \"" + key + "\" carries the name \"" + info.BundleName + "\"");
    // Accepts 1 up to and including 2^34 = 17179869184 bytes, which is 16 GiB.
    if (info.Size <= 0 || info.Size > kMaxBundleSize)
      throw ManifestError("bundle \"" + key + "\" has a bad size");
    for (const std::string& path : info.AssetsInfo) {
      if (AssetNameFromPath(path).empty())
        throw ManifestError("bundle \"" + key + "\" lists an empty asset path");
    }
  }
  for (size_t i = 0; i < bundles_.size(); ++i) {
    // Starting at i + 1 compares each pair once: three bundles give 0-1, 0-2 and 1-2. The cost
    // grows with the square of the bundle count.
    for (size_t j = i + 1; j < bundles_.size(); ++j) {
      if (bundles_[i].first == bundles_[j].first)
        throw ManifestError("bundle \"" + bundles_[i].first + "\" twice");
    }
  }
}

std::string BundlesManifest::ToJson() const {
  // An explicit object, because a default Json value is null: an empty manifest would be written
  // as null, and Parse would refuse it.
  Json dictionary = Json::object();
  for (const auto& [key, info] : bundles_) {
    dictionary[key] = {
        {"BundleName", info.BundleName}, {"Version", info.Version}, {"Crc", info.Crc}, {"Size", info.Size},
        {"AssetsInfo", info.AssetsInfo}, {"Hash", info.Hash}};
  }
  const Json root = {{"BundlesInfoDictionary", dictionary}, {"LoadOnStartBundlesList", loadOnStart_}};
  // dump throws nlohmann's type_error when a string is not valid UTF-8.
  return root.dump(2) + "\n";
}

// The match is exact in letter case, unlike the field names in Parse. The pointer leads into
// bundles_, so a Set that adds a bundle may invalidate it.
const BundleInfo* BundlesManifest::Find(std::string_view bundleName) const {
  for (const auto& [key, info] : bundles_) {
    if (key == bundleName) return &info;
  }
  return nullptr;
}

bool BundlesManifest::IsLoadOnStart(std::string_view bundleName) const {
  return std::find(loadOnStart_.begin(), loadOnStart_.end(), bundleName) != loadOnStart_.end();
}

void BundlesManifest::Set(BundleInfo info) {
  for (auto& [key, existing] : bundles_) {
    if (key == info.BundleName) {
      existing = std::move(info);
      return;
    }
  }
  // The key is copied out before info is moved, since the new pair holds the name in both halves.
  std::string key = info.BundleName;
  bundles_.emplace_back(std::move(key), std::move(info));
}

}  // namespace TW::RH::Packages::ResourceSystem::Bundles::Configuration
