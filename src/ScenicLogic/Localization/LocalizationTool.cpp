/*
 * Turns the configured list of languages into shared base fonts, then parses a language's text
 * table the first time Initialize asks for it and keeps the result. Lookups and the current font
 * go through one pointer to the current language's data, so Initialize has to run before they give
 * real texts. The downloadable fonts are handled apart from the texts, by changing the fallback
 * list inside the shared base fonts, which affects every language on the same base font.
 */
#include "ScenicLogic/Localization/LocalizationTool.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "CoreLogic/Debug.h"
#include "Engine/Resources.h"

namespace TW::RH::ScenicLogic::Localization {

namespace {

// A value without a name becomes "Unknown", so messages never show a blank language.
std::string_view LanguageName(DeviceLanguage language) {
  const std::string_view name = TW::RH::Common::EnumToString(language);
  return name.empty() ? "Unknown" : name;
}

}  // namespace

LocalizationTool::LocalizationTool(std::shared_ptr<const Engine::Resources> resources,
                                   std::shared_ptr<IFontBundles> bundles)
    : resources_(std::move(resources)), bundles_(std::move(bundles)) {
  const std::string path = fmt::format("{}/{}", LocalizationPath, LocalizationConfigFilename);
  // Null resources take the same path as a failed load and end in the exception below.
  std::optional<LocalizationConfig> config =
      resources_ ? resources_->Load<LocalizationConfig>(path) : std::nullopt;
  if (!config)
    throw std::runtime_error("The localisation configuration " + path + " is missing or malformed");
  config_ = std::move(*config);
  // Languages naming the same base font share one font and its fallback list.
  for (const auto& entry : config_.AvailableLocalizations()) {
    // operator[] inserts a null pointer for a name seen for the first time, and the test then
    // fills it. Every BaseFont gets an entry here, which is why the later baseFonts_.at calls find
    // theirs.
    auto& font = baseFonts_[entry.BaseFont];
    if (!font) font = std::make_shared<FontAsset>(FontAsset{entry.BaseFont, {}});
  }
}

const LocalizationData& LocalizationTool::LoadData(DeviceLanguage language) {
  const LocalizationAssetInfo* entry = config_.Find(language);
  if (entry == nullptr)
    throw std::runtime_error(
        fmt::format("The language {} is not in the localisation configuration", LanguageName(language)));
  const auto table = resources_->LoadJson(entry->File);
  if (!table || !table->is_object())
    throw std::runtime_error("The localisation table " + entry->File + " is missing or not a JSON object");
  // Filled completely before it enters the cache, so a table that throws halfway leaves any
  // earlier data for the language intact.
  LocalizationData data;
  data.Language = language;
  for (const auto& [key, text] : table->items()) {
    if (!text.is_string())
      throw std::runtime_error("The localisation table " + entry->File +
                               " holds a value that is not text at '" + key + "'");
    data.Translations.emplace(key, text.get<std::string>());
  }
  data.Font = baseFonts_.at(entry->BaseFont);
  // Map nodes stay in place when other languages are added, so the returned reference, and the
  // pointer Initialize keeps, remain valid.
  return localizations_.insert_or_assign(language, std::move(data)).first->second;
}

void LocalizationTool::Initialize(DeviceLanguage language) {
  const auto cached = localizations_.find(language);
  // If LoadData throws, neither member has been assigned yet and the previous language stays
  // current.
  currentLanguageData_ = cached != localizations_.end() ? &cached->second : &LoadData(language);
  currentLanguage_ = language;
}

std::string LocalizationTool::GetTranslation(std::string_view key) const {
  if (currentLanguageData_ == nullptr) {
    CoreLogic::Debug::LogWarning(fmt::format("[{0}]: language '{1}':  _localizationData is null!",
                                             "LocalizationManager", LanguageName(currentLanguage_)));
    return std::string(key);
  }
  // The map has no lookup by string_view, so the key is copied into a string.
  const auto it = currentLanguageData_->Translations.find(std::string(key));
  if (it != currentLanguageData_->Translations.end()) return it->second;
  CoreLogic::Debug::LogWarning(
      fmt::format("[{0}]: language '{1}': cannot find localized value for key '{2}'!", "LocalizationManager",
                  LanguageName(currentLanguage_), key));
  return std::string(key);
}

std::shared_ptr<FontAsset> LocalizationTool::GetFontForLocalization(DeviceLanguage language) const {
  const LocalizationAssetInfo* entry = config_.Find(language);
  return entry != nullptr ? baseFonts_.at(entry->BaseFont) : nullptr;
}

const LocalizationLanguageNameSpriteInfo* LocalizationTool::GetFontSpritesForLocalization(
    DeviceLanguage language) const {
  const LocalizationAssetInfo* entry = config_.Find(language);
  // Points into config_, so it is valid only as long as this tool.
  return entry != nullptr ? &entry->SpritesInfo : nullptr;
}

std::vector<DeviceLanguage> LocalizationTool::AllowedLanguages() const {
  std::vector<DeviceLanguage> languages;
  for (const auto& entry : config_.AvailableLocalizations()) {
    // A linear search keeps list order: English, French, English gives English, French.
    if (std::find(languages.begin(), languages.end(), entry.Language) == languages.end())
      languages.push_back(entry.Language);
  }
  return languages;
}

std::shared_ptr<FontAsset> LocalizationTool::CurrentFontAsset() const {
  return currentLanguageData_ != nullptr ? currentLanguageData_->Font : nullptr;
}

void LocalizationTool::RemoveMissingFallbacks(FontAsset& font) {
  // Must run before the name searches, which dereference every fallback.
  std::erase_if(font.fallbackFontAssetTable, [](const auto& fallback) { return fallback == nullptr; });
}

bool LocalizationTool::CheckIfFontAssetDownloaded(DeviceLanguage language) {
  const auto font = GetFontForLocalization(language);
  if (!font) return false;
  RemoveMissingFallbacks(*font);
  const std::string name = config_.GetFontAssetNameForLocalization(language);
  if (name.empty()) return true;
  const auto& fallbacks = font->fallbackFontAssetTable;
  // Already attached, so loading again would only add a duplicate.
  if (std::any_of(fallbacks.begin(), fallbacks.end(), [&name](const auto& f) { return f->name == name; }))
    return true;
  if (!bundles_ || !bundles_->IsDownloaded(name)) return false;
  auto loaded = bundles_->Load(name);
  // Read before the move below, which leaves loaded null.
  const bool found = loaded != nullptr;
  if (found) font->fallbackFontAssetTable.push_back(std::move(loaded));
  bundles_->Unload();
  return found;
}

Engine::Tasks::Task<> LocalizationTool::DownloadAndSetFontAssetsAsync(DeviceLanguage language,
                                                                      std::function<void()> callback,
                                                                      std::function<bool()> superseded) {
  // Taken before the first suspension, so the check after a resume reads this local and not a
  // member of a tool that may be gone.
  const std::weak_ptr<const bool> alive = alive_;
  const std::vector<std::string> names = config_.GetBundledFallbackFontAssetsList();
  for (const std::string& name : names) {
    if (bundles_ && !bundles_->IsDownloading(name)) {
      co_await bundles_->PreloadAsync(name);
      if (alive.expired()) co_return;
    }
  }
  // Asked once, after the last co_await; nothing below suspends, so the answer holds until the
  // callback has run.
  if (superseded && superseded()) co_return;
  // The fonts change only now, all at once: a request dropped while it waited never touches them.
  const auto font = GetFontForLocalization(language);
  if (font) {
    RemoveMissingFallbacks(*font);
    // Clears what an earlier language left in the shared font. If two languages use one base font
    // with fallbacks A and B, switching from the first to the second erases A and then adds B.
    // Fallbacks not in the list stay.
    for (const std::string& name : names) {
      auto& fallbacks = font->fallbackFontAssetTable;
      const auto it = std::find_if(fallbacks.begin(), fallbacks.end(),
                                   [&name](const auto& f) { return f->name == name; });
      if (it != fallbacks.end()) fallbacks.erase(it);
    }
  }
  const std::string own = config_.GetFontAssetNameForLocalization(language);
  if (font && bundles_ && !own.empty() && bundles_->IsDownloaded(own)) {
    if (auto loaded = bundles_->Load(own)) {
      CoreLogic::Debug::Log("Adding font: " + loaded->name);
      font->fallbackFontAssetTable.push_back(std::move(loaded));
    }
  }
  if (bundles_) bundles_->Unload();
  // Runs even when no fallback was attached, so a language whose own font is unavailable still
  // becomes current.
  if (callback) callback();
}

}  // namespace TW::RH::ScenicLogic::Localization
