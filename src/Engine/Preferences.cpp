#include "Engine/Preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Common/Json/JsonRead.h"
#include "Engine/Log.h"

namespace TW::RH::Engine {

namespace {

// The file holds {"values": {"<key>": {"int": 1} | {"float": 0.5} | {"string": "text"}}}.
constexpr const char* kValues = "values";

bool WriteAll(int fd, const std::string& text) {
  size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

Preferences::Preferences(std::filesystem::path file, Log* log) : file_(std::move(file)), log_(log) { Read(); }

int32_t Preferences::GetInt(std::string_view key, int32_t fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return fallback;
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

void Preferences::SetInt(std::string_view key, int32_t value) { values_.insert_or_assign(std::string(key), value); }
void Preferences::SetFloat(std::string_view key, float value) { values_.insert_or_assign(std::string(key), value); }
void Preferences::SetString(std::string_view key, std::string value) {
  values_.insert_or_assign(std::string(key), std::move(value));
}

bool Preferences::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Preferences::DeleteKey(std::string_view key) {
  if (const auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

void Preferences::DeleteAll() { values_.clear(); }

void Preferences::Read() {
  std::ifstream in(file_, std::ios::binary);
  if (!in) return;
  std::ostringstream text;
  text << in.rdbuf();
  const auto json = nlohmann::json::parse(text.str(), nullptr, false);
  const auto values = json.is_object() ? json.find(kValues) : json.end();
  if (values == json.end() || !values->is_object()) {
    Fail("is damaged; starting empty");
    return;
  }
  for (const auto& [key, entry] : values->items()) {
    if (!entry.is_object() || entry.size() != 1) continue;
    try {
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
  nlohmann::json values = nlohmann::json::object();
  for (const auto& [key, value] : values_) {
    if (const auto* i = std::get_if<int32_t>(&value)) values[key] = {{"int", *i}};
    if (const auto* f = std::get_if<float>(&value)) values[key] = {{"float", *f}};
    if (const auto* s = std::get_if<std::string>(&value)) values[key] = {{"string", *s}};
  }
  // Invalid UTF-8 in a text value is replaced rather than failing the whole save.
  const std::string text = nlohmann::json{{kValues, values}}.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);

  std::error_code error;
  std::filesystem::create_directories(file_.parent_path(), error);
  const std::filesystem::path temporary = file_.string() + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    Fail(std::string("cannot be written: ") + std::strerror(errno));
    return false;
  }
  const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
  const int writeErrno = errno;
  ::close(fd);
  if (!written) {
    ::unlink(temporary.c_str());
    Fail(std::string("cannot be written: ") + std::strerror(writeErrno));
    return false;
  }
  if (::rename(temporary.c_str(), file_.c_str()) != 0) {
    const int renameErrno = errno;
    ::unlink(temporary.c_str());
    Fail(std::string("cannot be replaced: ") + std::strerror(renameErrno));
    return false;
  }
  // The rename itself reaches the disk only with its folder.
  const std::string folder = file_.has_parent_path() ? file_.parent_path().string() : std::string(".");
  if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

void Preferences::Fail(const std::string& what) const {
  if (log_ != nullptr) log_->Error("Preferences file " + file_.string() + " " + what);
}

}  // namespace TW::RH::Engine
