// The tags objects may carry. Setting a tag that is not in the table is an error, so that a misspelt
// tag fails where it is set instead of silently never matching.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace TW::RH::Engine {

class TagTable {
 public:
  static constexpr std::string_view kUntagged = "Untagged";

  // Starts with "Untagged", "Respawn", "Finish", "EditorOnly", "MainCamera", "Player", "GameController".
  TagTable();

  // Adds `tag` unless present; an empty tag is ignored.
  void Add(std::string_view tag);
  [[nodiscard]] bool Contains(std::string_view tag) const;
  [[nodiscard]] const std::vector<std::string>& All() const { return tags_; }

 private:
  std::vector<std::string> tags_;
};

}  // namespace TW::RH::Engine
