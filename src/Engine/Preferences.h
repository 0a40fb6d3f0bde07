// Small named settings (int, float, text) kept in one JSON file in the data folder. Changes live in
// memory until Save, which replaces the file atomically: a crash during a save leaves the previous file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace TW::RH::Engine {

class Log;

class Preferences {
 public:
  static constexpr std::string_view kFileName = "Preferences.json";

  // Reads `file` if it exists; a damaged file is logged and read as empty (and kept until the next Save).
  explicit Preferences(std::filesystem::path file, Log* log = nullptr);

  // The stored value, or `fallback` when the key is absent or holds another kind of value.
  [[nodiscard]] int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
  [[nodiscard]] float GetFloat(std::string_view key, float fallback = 0.0f) const;
  [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  // Setting a key replaces whatever kind of value it held.
  void SetInt(std::string_view key, int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string value);
  [[nodiscard]] bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes every value: a temporary file next to the target, flushed to disk, then renamed over it.
  // False (logged) when the file cannot be written, or a float is NaN or infinite (JSON has no form for
  // it); the previous file is then untouched.
  bool Save();

  [[nodiscard]] const std::filesystem::path& File() const { return file_; }

 private:
  using Value = std::variant<int32_t, float, std::string>;

  void Read();
  void Fail(const std::string& what) const;

  std::filesystem::path file_;
  Log* log_;
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace TW::RH::Engine
