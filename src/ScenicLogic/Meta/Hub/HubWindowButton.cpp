#include "ScenicLogic/Meta/Hub/HubWindowButton.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace TW::RH::ScenicLogic::Meta::Hub {

namespace {

// Finds the "type" of a template's top-level "window" object while checking that the whole text parses,
// without building the document: the hub asks this of every button's template at its start, and the
// templates run to hundreds of kilobytes.
class WindowTypeReader final : public nlohmann::json_sax<nlohmann::json> {
 public:
  std::optional<std::string> type;

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t& value) override {
    if (open_.size() == 2 && open_[0].object && open_[0].key == "window" && open_[1].object &&
        open_[1].key == "type")
      type = value;
    return true;
  }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override {
    open_.push_back({true, {}});
    return true;
  }
  bool key(string_t& key) override {
    open_.back().key = key;
    return true;
  }
  bool end_object() override {
    open_.pop_back();
    return true;
  }
  bool start_array(std::size_t) override {
    open_.push_back({false, {}});
    return true;
  }
  bool end_array() override {
    open_.pop_back();
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

 private:
  // The objects and arrays the reader is inside, outermost first, with the key last read in each object.
  struct Open {
    bool object;
    std::string key;
  };
  std::vector<Open> open_;
};

}  // namespace

bool HubWindowButton::IsWindowBuilt(const Engine::Resources& resources,
                                    const Engine::ComponentRegistry& components, std::string_view window) {
  if (window.empty()) return false;
  const auto text = resources.LoadText("Windows/" + std::string(window));
  if (!text) return false;
  WindowTypeReader reader;
  if (!nlohmann::json::sax_parse(*text, &reader) || !reader.type) return false;
  return components.Find(*reader.type) != nullptr;
}

}  // namespace TW::RH::ScenicLogic::Meta::Hub
