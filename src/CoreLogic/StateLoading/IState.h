// The base of every saved state record: what the save store needs to write a record as JSON text and to
// read it back, without knowing the record's type.
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace TW::RH::CoreLogic::StateLoading {

// A record is a plain struct with public members, owned by a std::shared_ptr that its manager and the
// store share. It serialises through its field list: records normally derive from JsonState<Record>
// (JsonState.h), which implements both functions from the record's `JsonFields()`.
class IState {
 public:
  virtual ~IState() = default;

  // Appends the record's compact JSON text (one object, no line breaks) to `out`. Called on the main
  // thread; a value that cannot be written throws, and `out` may then hold a partial text.
  virtual void WriteJson(std::string& out) const = 0;

  // Reads the record's members from `json`, which is neither null nor discarded. Members absent from
  // `json` keep the values the record was constructed with; keys the record does not declare are ignored.
  // Throws on a value of the wrong kind.
  virtual void ReadJson(const nlohmann::json& json) = 0;

  // The same from a document that keeps the file's key order, which the store reads, so that maps
  // keeping insertion order come back in their saved order. By default the document is converted and
  // handed to ReadJson.
  virtual void ReadOrderedJson(const nlohmann::ordered_json& json);
};

// A saved record type: an IState that can be built empty and names its full type name, which reports use.
template <class T>
concept StateRecord = std::derived_from<T, IState> && std::default_initializable<T> && requires {
  { T::kFullTypeName } -> std::convertible_to<std::string_view>;
};

// What a store needs to know of a record type it is asked for: how to build an empty one, how to tell
// whether a held record is of that type, and its names for reports.
struct StateType {
  std::string_view FullName;
  std::shared_ptr<IState> (*Create)();
  bool (*IsInstance)(const IState&);

  // The class name without its namespace or enclosing classes ("A.B+C" gives "C").
  [[nodiscard]] constexpr std::string_view ShortName() const noexcept { return ShortTypeName(FullName); }

  [[nodiscard]] static constexpr std::string_view ShortTypeName(std::string_view fullName) noexcept {
    const auto cut = fullName.find_last_of(".+");
    return cut == std::string_view::npos ? fullName : fullName.substr(cut + 1);
  }

  template <StateRecord T>
  [[nodiscard]] static constexpr StateType Of() noexcept {
    return {T::kFullTypeName, [] { return std::shared_ptr<IState>(std::make_shared<T>()); },
            [](const IState& state) { return dynamic_cast<const T*>(&state) != nullptr; }};
  }
};

}  // namespace TW::RH::CoreLogic::StateLoading
