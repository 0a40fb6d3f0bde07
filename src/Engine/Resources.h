// Packed content read by path without extension ("Config/Main", "Levels/chapter_1/level_3"): text, JSON
// and typed assets read through their field lists. A missing or unreadable asset is none. Paths are
// relative to the content root and can never reach outside it.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Common/Json/Fields.h"

namespace TW::RH::Engine {

class KeptAssets;
class Log;
namespace Ui {
class TemplateCache;
}

class Resources {
 public:
  // Runs a completion on the main thread on a later frame (FrameLoop::Post).
  using Poster = std::function<void(std::function<void()>)>;

  // `contentRoot` must exist. Without a poster, asynchronous loads complete before they return.
  explicit Resources(std::filesystem::path contentRoot, Poster poster = nullptr, Log* log = nullptr);

  // The file an asset path names: `path` plus the first of ".json", ".txt", ".bytes" that exists (or
  // `path` itself when it already carries an extension). None when missing, or when `path` is absolute,
  // empty, has an empty, "." or ".." part, or resolves (through links) outside the root.
  [[nodiscard]] std::optional<std::filesystem::path> Resolve(std::string_view path) const;

  [[nodiscard]] std::optional<std::string> LoadText(std::string_view path) const;
  // None also when the text is not JSON or breaks the limits of outside text (Common::Json::ParseText;
  // logged).
  [[nodiscard]] std::optional<nlohmann::ordered_json> LoadJson(std::string_view path) const;
  // A record read through its field list; none when missing or when it does not read as a T (logged).
  template <class T>
  [[nodiscard]] std::optional<T> Load(std::string_view path,
                                      const Common::Json::ReadOptions& options = {}) const {
    std::optional<T> value;
    LoadRecord(path, [&](const nlohmann::ordered_json& json) {
      T record{};
      T::JsonFields().Read(json, record, options);
      value = std::move(record);
    });
    return value;
  }

  // Completes on a later frame with the same answer LoadText would give.
  void LoadTextAsync(std::string_view path, std::function<void(std::optional<std::string>)> done) const;
  template <class T>
  void LoadAsync(std::string_view path, std::function<void(std::optional<T>)> done) const {
    Post([this, path = std::string(path), done = std::move(done)] { done(Load<T>(path)); });
  }

  [[nodiscard]] const std::filesystem::path& Root() const { return root_; }

  // Interface templates built once from this content and kept with it (Ui::LoadWindowTemplate copies
  // them); copies of this object share them.
  [[nodiscard]] Ui::TemplateCache& Templates() const { return *templates_; }
  // Other assets read once from this content and kept with it (icon tables, sprite sheets); copies of
  // this object share them.
  [[nodiscard]] KeptAssets& Kept() const { return *kept_; }

 private:
  void Post(std::function<void()> work) const;
  // Hands the asset's JSON to `read`; a JsonReadError it throws is logged. False when missing, not JSON or
  // refused.
  bool LoadRecord(std::string_view path,
                  const std::function<void(const nlohmann::ordered_json&)>& read) const;
  void ReportBadAsset(std::string_view path, std::string_view reason) const;

  std::filesystem::path root_;
  Poster poster_;
  Log* log_;
  std::shared_ptr<Ui::TemplateCache> templates_;
  std::shared_ptr<KeptAssets> kept_;
};

}  // namespace TW::RH::Engine
