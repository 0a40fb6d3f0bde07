/*
 * Turns asset paths into files under one root and reads them as text or JSON. Loads go through
 * Resolve, then LoadText, LoadJson and LoadRecord, each passing on a miss from the one before. A
 * missing file is not logged, while text that does not parse or read is. The asynchronous forms
 * wrap the same loads in Post.
 */
#include "Engine/Resources.h"
#include "Common/Json/JsonIo.h"

#include <array>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Common/Json/JsonRead.h"
#include "Common/Json/JsonText.h"
#include "Engine/KeptAssets.h"
#include "Engine/Log.h"
#include "Engine/Ui/UiTemplate.h"

namespace TW::RH::Engine {

namespace fs = std::filesystem;

namespace {

// Checks the text of the path alone; links are dealt with in Resolve, once the file is known.
bool IsSafeRelative(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos) return false;
  size_t start = 0;
  // `<=` lets a trailing slash yield one last empty part: for "a/" start reaches 2, the size, and
  // the path is refused.
  while (start <= path.size()) {
    const size_t slash = path.find('/', start);
    const std::string_view part =
        path.substr(start, slash == std::string_view::npos ? path.size() - start : slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

// `candidate` (canonical) lies inside `root` (canonical).
bool IsUnder(const fs::path& candidate, const fs::path& root) {
  // Compares whole path parts, so /data2 does not pass as lying in /data.
  auto c = candidate.begin();
  for (auto r = root.begin(); r != root.end(); ++r, ++c) {
    if (c == candidate.end() || *c != *r) return false;
  }
  // The root itself does not count as inside.
  return c != candidate.end();
}

}  // namespace

// fs::canonical throws when the root does not exist; IsUnder needs the root in this form.
Resources::Resources(fs::path contentRoot, Poster poster, Log* log)
    : root_(fs::canonical(contentRoot)),
      poster_(std::move(poster)),
      log_(log),
      templates_(std::make_shared<Ui::TemplateCache>()),
      kept_(std::make_shared<KeptAssets>()) {}

std::optional<fs::path> Resources::Resolve(std::string_view path) const {
  if (!IsSafeRelative(path)) return std::nullopt;
  static constexpr std::array<std::string_view, 3> kExtensions = {".json", ".txt", ".bytes"};
  const fs::path base = root_ / fs::path(std::string(path));
  auto accept = [&](const fs::path& file) -> std::optional<fs::path> {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return std::nullopt;
    const fs::path real = fs::canonical(file, error);
    if (error || !IsUnder(real, root_)) return std::nullopt;
    return real;
  };
  // Extensions are appended, not replaced: "a.b" tries "a.b.json" first, and the bare name comes
  // last.
  for (const auto extension : kExtensions) {
    if (auto found = accept(fs::path(base.string() + std::string(extension)))) return found;
  }
  return accept(base);
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
  const auto file = Resolve(path);
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

std::optional<nlohmann::ordered_json> Resources::LoadJson(std::string_view path) const {
  const auto text = LoadText(path);
  if (!text) return std::nullopt;
  try {
    return Common::Json::ParseOrderedText(*text);
  } catch (const Common::Json::JsonReadError& error) {
    ReportBadAsset(path, error.what());
    return std::nullopt;
  }
}

void Resources::LoadTextAsync(std::string_view path,
                              std::function<void(std::optional<std::string>)> done) const {
  // The file is read when the work runs. The work holds `this`, so this object must outlive it;
  // the path is copied because the view may not last.
  Post([this, path = std::string(path), done = std::move(done)] { done(LoadText(path)); });
}

void Resources::Post(std::function<void()> work) const {
  if (poster_) {
    poster_(std::move(work));
  } else {
    work();
  }
}

bool Resources::LoadRecord(std::string_view path,
                           const std::function<void(const nlohmann::ordered_json&)>& read) const {
  const auto json = LoadJson(path);
  if (!json) return false;
  // Only a JsonReadError becomes false; other exceptions reach the caller.
  try {
    read(*json);
    return true;
  } catch (const Common::Json::JsonReadError& error) {
    ReportBadAsset(path, error.what());
    return false;
  }
}

void Resources::ReportBadAsset(std::string_view path, std::string_view reason) const {
  if (log_ != nullptr)
    log_->Error("Resource '" + std::string(path) + "' cannot be read: " + std::string(reason));
}

}  // namespace TW::RH::Engine
