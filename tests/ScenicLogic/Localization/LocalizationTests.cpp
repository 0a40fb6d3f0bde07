/*
 * Tests localisation on two levels: a manager running over small fixture tables, and the game's
 * own packed tables read as plain JSON. The fixture tests start the manager through a shared
 * helper, hold font downloads back until they release them and step the loop, then read the
 * outcome from labels, the save store, a change counter and captured warnings. Saves belong to the
 * shared world and outlive a manager, so one test can play several starts by clearing or writing
 * the save in between. The packed tests build no manager; they compare the tables with English,
 * with pinned texts or with naming rules.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "CoreLogic/Debug.h"
#include "Engine/Tasks/UnobservedFailures.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiTemplate.h"
#include "RulesLogSink.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Localization/UI/LocalizationText.h"
#include "ScenicTestWorld.h"
#include "TestPaths.h"
#include "UnobservedFailureLog.h"

namespace {

using namespace TW::RH;
using namespace ScenicLogic::Localization;
using ScenicLogic::Localization::UI::LocalizationText;

// Font bundles whose downloads end when the test releases them.
class FakeFontBundles final : public IFontBundles {
 public:
  // Keeps a reference, so the scheduler has to outlive this object and each download still waiting
  // on it.
  explicit FakeFontBundles(Engine::Tasks::TaskScheduler& scheduler) : scheduler_(scheduler) {}

  bool IsDownloaded(const std::string& name) const override { return onDevice.contains(name); }
  bool IsDownloading(const std::string& name) const override { return downloading.contains(name); }
  // The name is taken by value because the coroutine suspends: its frame then owns the text, while
  // a reference could dangle before the download ends. A call goes through three states: recorded
  // and downloading, waiting for the name to be released, then on the device or, for an
  // unreachable name, in neither set.
  Engine::Tasks::Task<> PreloadAsync(std::string name) override {
    // A font already present or on its way ends at once and is not recorded, so preloads lists
    // real downloads and a repeated request does not start a second one.
    if (onDevice.contains(name) || downloading.contains(name)) co_return;
    preloads.push_back(name);
    downloading.insert(name);
    // Named first: GCC 12 mishandles a capturing temporary inside a co_await expression.
    std::function<bool()> ready = [this, name] { return released.contains(name); };
    // The condition reads the released set when it is polled, so a test can release a font long
    // after the request was made.
    co_await scheduler_.WaitUntil(ready);
    downloading.erase(name);
    // A failed download ends like a successful one, without an exception; the caller can tell the
    // difference only by asking IsDownloaded afterwards.
    if (!unreachable.contains(name)) onDevice.insert(name);
  }
  // Builds a new asset on each call, with an empty fallback list and the requested name, so tests
  // can recognise a font by name but not by pointer.
  std::shared_ptr<FontAsset> Load(const std::string& name) override {
    return std::make_shared<FontAsset>(FontAsset{name, {}});
  }
  void Unload() override { ++unloads; }

  // Only marks the names; the downloads themselves finish when the waiting coroutines run again,
  // which is why the tests step the loop afterwards. It replaces the set, and a download requested
  // later for either name no longer has to be held back.
  void ReleaseAll() { released = {"GermanExtra SDF", "FrenchExtra SDF"}; }

  // Tests write onDevice, released and unreachable to set the scene, while a download moves its
  // name out of downloading by itself.
  std::set<std::string> onDevice, downloading, released, unreachable;
  // Kept in request order with no sorting, so a test can check the sequence of downloads and not
  // just their presence.
  std::vector<std::string> preloads;
  int unloads = 0;

 private:
  Engine::Tasks::TaskScheduler& scheduler_;
};

// Reduces the fallback table to names in table order, because the font objects are made anew on
// each load and cannot be compared directly.
std::vector<std::string> FallbackNames(const FontAsset& font) {
  std::vector<std::string> names;
  for (const auto& fallback : font.fallbackFontAssetTable) names.push_back(fallback->name);
  return names;
}

class LocalizationTest : public testing::Test {
 protected:
  // A start of the game on a device of `system` language, over the saves kept so far.
  std::shared_ptr<LocalizationManager> Start(DeviceLanguage system = DeviceLanguage::English) {
    // The environment takes whatever bundles_ points to at this moment. A test that wants other
    // font bundles has to replace the pointer before calling Start; an earlier manager keeps the
    // old ones.
    auto environment = std::make_shared<LocalizationEnvironment>(
        LocalizationEnvironment{scenic_.resources, bundles_, system});
    auto manager = std::make_shared<LocalizationManager>(scenic_.saves, nullptr, scenic_.bus, environment);
    // The counter is reset and the listener connected before Setup, so a change announced during
    // Setup itself is counted. A start that shows English while German downloads therefore gives
    // 1, and 2 once German arrives.
    changes_ = 0;
    changed_ = manager->OnLocalizationChanged.Connect([this] { ++changes_; });
    manager->Setup();
    return manager;
  }
  // Writes the save as an earlier run would have left it, with the language as its number: German
  // becomes {"_currentLanguage":15}. It must run before Start, since the manager reads its save
  // while starting.
  void Saved(DeviceLanguage language) {
    scenic_.saves->written[std::string(LocalizationManager::kFullTypeName)] =
        "{\"_currentLanguage\":" + std::to_string(static_cast<int>(language)) + "}";
  }
  // Forces a save first, so the text reflects the manager's present state and not the last time it
  // happened to save. If nothing was written under the manager's name, at() throws and the test
  // fails there.
  std::string SavedText() {
    scenic_.saves->Save(true, {});
    return scenic_.saves->written.at(std::string(LocalizationManager::kFullTypeName));
  }

  // Declared ahead of bundles_, whose initialiser already uses this world's scheduler; swapping
  // the two would read a member that does not exist yet.
  Tests::ScenicTestWorld scenic_{Tests::FixturesDir() / "Localization"};
  std::shared_ptr<FakeFontBundles> bundles_ = std::make_shared<FakeFontBundles>(*scenic_.scheduler);
  // Declared before rulesLog_, whose callback appends here. Members are destroyed in reverse
  // order, so the sink goes first and cannot write into a dead vector.
  std::vector<std::string> warnings_;
  int changes_ = 0;
  Common::Connection changed_;
  // Warnings are written in development builds.
  const Tests::RulesLogSink rulesLog_{[this](CoreLogic::LogType type, std::string_view line) {
                                        if (type == CoreLogic::LogType::Warning) warnings_.emplace_back(line);
                                      },
                                      true};
};

// The rows fix the precedence as well as the codes: LC_ALL, LC_MESSAGES and LANGUAGE each win over
// LANG, yet LANGUAGE is ignored when LANG is the C locale. So de_DE with "uk:en" gives Ukrainian,
// the first entry of the list, while C.UTF-8 with the same list gives Unknown. The region matters
// for Chinese, where TW and CN lead to different scripts and a bare "zh" to the general value.
TEST(SystemLanguage, TheLocaleEnvironmentNamesTheDevicesLanguage) {
  struct Case {
    std::map<std::string, std::string> environment;
    DeviceLanguage expected;
  };
  const Case cases[] = {
      {{{"LANG", "ru_RU.UTF-8"}}, DeviceLanguage::Russian},
      {{{"LANG", "de_DE.UTF-8"}}, DeviceLanguage::German},
      {{{"LANG", "pt_BR"}}, DeviceLanguage::Portuguese},
      {{{"LANG", "zh_TW.UTF-8"}}, DeviceLanguage::ChineseTraditional},
      {{{"LANG", "zh_CN.UTF-8"}}, DeviceLanguage::ChineseSimplified},
      {{{"LANG", "zh"}}, DeviceLanguage::Chinese},
      {{{"LANG", "sr_RS@latin"}}, DeviceLanguage::SerboCroatian},
      {{{"LANG", "nb_NO.UTF-8"}}, DeviceLanguage::Norwegian},
      {{{"LANG", "en_US.UTF-8"}, {"LC_ALL", "fr_FR.UTF-8"}}, DeviceLanguage::French},
      {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "it_IT"}}, DeviceLanguage::Italian},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "uk:en"}}, DeviceLanguage::Ukrainian},
      {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "uk:en"}}, DeviceLanguage::Unknown},
      {{{"LANG", "POSIX"}}, DeviceLanguage::Unknown},
      {{{"LANG", "tlh_KL"}}, DeviceLanguage::Unknown},
      {{}, DeviceLanguage::Unknown},
  };
  for (const Case& c : cases) {
    // The lookup is handed in as a function, so the cases never touch the real process environment
    // and cannot disturb other tests. An absent variable is nullopt, which is distinct from one
    // set to an empty text.
    const auto language = SystemLanguage([&c](const char* name) -> std::optional<std::string> {
      const auto it = c.environment.find(name);
      if (it == c.environment.end()) return std::nullopt;
      return it->second;
    });
    // The map is sorted by name, and LANG comes before LANGUAGE, LC_ALL and LC_MESSAGES, so the
    // failure message shows LANG's value even where another variable decides.
    EXPECT_EQ(language, c.expected) << (c.environment.empty() ? "(nothing set)"
                                                              : c.environment.begin()->second);
  }
}

TEST_F(LocalizationTest, AFirstStartTakesTheSystemLanguageWhenOfferedElseEnglish) {
  const auto russian = Start(DeviceLanguage::Russian);
  EXPECT_EQ(russian->CurrentLanguage(), DeviceLanguage::Russian);
  EXPECT_EQ(russian->GetTranslation("title"), "Настройки");
  EXPECT_EQ(russian->CurrentFontName(), "DejaVuSerif") << "each language its own font";
  EXPECT_EQ(SavedText(), R"({"_currentLanguage":30})");

  // Without this the second start would find the Russian choice just saved and would no longer be
  // a first start, so the device's Japanese would not be consulted.
  scenic_.saves->written.clear();
  const auto japanese = Start(DeviceLanguage::Japanese);
  EXPECT_EQ(japanese->CurrentLanguage(), DeviceLanguage::English);
  EXPECT_EQ(japanese->GetTranslation("title"), "Settings");
  EXPECT_EQ(japanese->CurrentFontName(), "DejaVuSans");
  EXPECT_EQ(SavedText(), R"({"_currentLanguage":10})");

  EXPECT_EQ(
      japanese->AllowedLanguages(),
      (std::vector<DeviceLanguage>{DeviceLanguage::English, DeviceLanguage::German, DeviceLanguage::French,
                                   DeviceLanguage::Russian, DeviceLanguage::Italian}))
      << "each language once, in list order";
  // Stops the test on null, since the next line dereferences the result. A language that is not
  // offered, such as Korean below, has no sprites and gives null.
  ASSERT_NE(japanese->GetSpritesForLanguage(DeviceLanguage::Russian), nullptr);
  EXPECT_EQ(japanese->GetSpritesForLanguage(DeviceLanguage::Russian)->DefaultSprite, "Names/Russian");
  EXPECT_EQ(japanese->GetSpritesForLanguage(DeviceLanguage::Korean), nullptr);
}

TEST_F(LocalizationTest, AStartWhoseFontIsMissingShowsEnglishUntilItArrivesAndNeverSavesTheFallback) {
  Saved(DeviceLanguage::German);
  // The device speaks English here, but the saved German takes precedence; English shows only
  // because German's extra font is not on the device yet.
  const auto manager = Start();
  EXPECT_EQ(manager->CurrentLanguage(), DeviceLanguage::English);
  EXPECT_EQ(manager->GetTranslation("title"), "Settings");
  EXPECT_EQ(changes_, 1);
  EXPECT_EQ(SavedText(), R"({"_currentLanguage":15})") << "the player's language is kept meanwhile";

  bundles_->ReleaseAll();
  // The two downloads run one after the other, so the second is requested only after the first has
  // ended; several frames are needed for both to finish.
  scenic_.loop.Step(3);
  EXPECT_EQ(bundles_->preloads, (std::vector<std::string>{"GermanExtra SDF", "FrenchExtra SDF"}))
      << "every language's downloadable font, one after another";
  EXPECT_EQ(manager->CurrentLanguage(), DeviceLanguage::German);
  EXPECT_EQ(manager->GetTranslation("title"), "Einstellungen");
  EXPECT_EQ(changes_, 2);
  EXPECT_EQ(FallbackNames(*manager->CurrentFontAsset()), (std::vector<std::string>{"GermanExtra SDF"}));

  // A font that cannot be downloaded: the language is still applied, without it.
  scenic_.saves->written.clear();
  Saved(DeviceLanguage::French);
  // Fresh bundles for the second start: the old ones have both fonts on the device by now, and
  // French would then be shown with its font straight away.
  bundles_ = std::make_shared<FakeFontBundles>(*scenic_.scheduler);
  bundles_->unreachable = {"GermanExtra SDF", "FrenchExtra SDF"};
  const auto offline = Start();
  bundles_->ReleaseAll();
  scenic_.loop.Step(3);
  EXPECT_EQ(offline->CurrentLanguage(), DeviceLanguage::French);
  EXPECT_TRUE(FallbackNames(*offline->CurrentFontAsset()).empty());
}

TEST_F(LocalizationTest, AMissingKeyShowsTheKeyAndWarnsNamingTheLanguage) {
  Saved(DeviceLanguage::German);
  // With the fonts present, German applies during the start itself and no frame has to be stepped.
  bundles_->onDevice = {"GermanExtra SDF", "FrenchExtra SDF"};
  const auto manager = Start();
  EXPECT_EQ(manager->CurrentLanguage(), DeviceLanguage::German);
  // Drops whatever the start logged, so the exact comparison below covers this one lookup.
  warnings_.clear();
  // The key comes back bare: the arguments 1 and 2 have nothing to fill in and are left out.
  EXPECT_EQ(manager->GetTranslation("pair", 1, 2), "pair") << "German lacks the key";
  EXPECT_EQ(warnings_,
            (std::vector<std::string>{
                "[LocalizationManager]: language 'German': cannot find localized value for key 'pair'!"}));
}

TEST_F(LocalizationTest, FormattingAndTranslatingIntoALabel) {
  const auto manager = Start(DeviceLanguage::Russian);
  EXPECT_EQ(manager->GetTranslation("level", 7), "Уровень 7");
  // Text and number arguments can be mixed in one call; each is filled in by its position.
  EXPECT_EQ(manager->GetTranslation("pair", "3", 10), "3 из 10");
  EXPECT_EQ(manager->GetTranslation("title", 1), "Настройки") << "a surplus argument is harmless";
  warnings_.clear();
  EXPECT_EQ(manager->GetTranslation("pair", 1), "{0} из {1}") << "too few arguments: unformatted, warned";
  EXPECT_EQ(warnings_.size(), 1u);

  Engine::Ui::Text label;
  // The empty list means "no formatting" rather than "too few arguments", so the raw text with its
  // place is shown. The label also receives the font of the current language along with the text.
  manager->Translate(label, "level", std::vector<std::string>{});
  EXPECT_EQ(label.Value(), "Уровень {0}") << "an empty argument list does not format";
  EXPECT_EQ(label.Font(), "DejaVuSerif");
  manager->Translate(label, "level", std::string("2"));
  EXPECT_EQ(label.Value(), "Уровень 2");
  // This overload turns the rarity into a table key. The fixture has no such key, so the label
  // shows the key itself, which makes the mapping visible.
  manager->Translate(label, CoreLogic::Equipment::Rarity::Epic);
  EXPECT_EQ(label.Value(), "Item_rareness_epic") << "the rarity's key, missing from this table";
}

// Width and precision are bounded before the text is formatted, as a table entry could otherwise
// ask for gigabytes of padding. The border lies between the rows with 64 and 65: 64 pads "ab" with
// 62 stars, 31 on each side, while 65 returns the text untouched with one warning. The row with
// the long run of nines covers a number too large for an ordinary integer.
TEST_F(LocalizationTest, AFieldAskingForAHugeWidthOrPrecisionIsShownUnformatted) {
  const struct {
    std::string format;
    std::string shown;
    bool warned;
  } cases[] = {
      {"{0:>6}|", "    ab|", false},
      {"{0:.1}", "a", false},
      {"{0:*^64}", std::string(31, '*') + "ab" + std::string(31, '*'), false},
      {"{0:2000000000}", "{0:2000000000}", true},
      {"{0:>65}", "{0:>65}", true},
      {"{0:.2147483647}", "{0:.2147483647}", true},
      {"{0:099999999999999999999}", "{0:099999999999999999999}", true},
      {"{{0:99999}} {0}", "{0:99999} ab", false},  // escaped braces are no field
      {"{0:9>5}", "999ab", false},                 // a digit may fill
      {"{0:{1}}", "{0:{1}}", true},                // a width from a text argument: fmt refuses it
      {"{0:", "{0:", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    warnings_.clear();
    // Place 0 is "ab" and place 1 is "7", both text. That is why "{0:.1}" cuts to "a" and why
    // "{0:{1}}" cannot use "7" as a width.
    EXPECT_EQ(LocalizationManager::Format(c.format, {"ab", "7"}), c.shown);
    EXPECT_EQ(warnings_.size(), c.warned ? 1u : 0u);
  }
}

TEST_F(LocalizationTest, SwitchingAppliesTheLastRequestWhateverDownloadEndsFirst) {
  const auto manager = Start();
  // Lets the downloads begun by the start finish first, so that none of them can cause a change
  // during the checks below.
  bundles_->ReleaseAll();
  scenic_.loop.Step(3);
  // Forgets the changes of the start, so the zero expected below speaks for the two ignored
  // requests alone.
  changes_ = 0;

  manager->SwitchLanguage(DeviceLanguage::English);
  manager->SwitchLanguage(DeviceLanguage::Korean);
  scenic_.loop.Step(2);
  EXPECT_EQ(changes_, 0) << "the current language and one not offered do nothing";

  // Fonts already on the device: the switch takes effect within the frame and is saved.
  manager->SwitchLanguage(DeviceLanguage::Russian);
  // Checked without stepping the loop: with nothing to download, the switch completes inside the
  // call.
  EXPECT_EQ(manager->CurrentLanguage(), DeviceLanguage::Russian);
  EXPECT_EQ(SavedText(), R"({"_currentLanguage":30})");

  // French waits for its font; German, asked for next, has its font and applies at once. When French's
  // download ends later, the older request is dropped: the last request wins.
  scenic_.saves->written.clear();
  auto slow = std::make_shared<FakeFontBundles>(*scenic_.scheduler);
  // Both fonts are present during the start, so no preload is left hanging; French's is taken away
  // afterwards, which makes the switch to French the one request that has to wait.
  slow->onDevice = {"GermanExtra SDF", "FrenchExtra SDF"};
  bundles_ = slow;
  const auto second = Start();
  slow->onDevice.erase("FrenchExtra SDF");
  second->SwitchLanguage(DeviceLanguage::French);
  // While French waits, the language shown stays in place; a request does not take effect until
  // its font question is settled.
  EXPECT_EQ(second->CurrentLanguage(), DeviceLanguage::English);
  second->SwitchLanguage(DeviceLanguage::German);
  EXPECT_EQ(second->CurrentLanguage(), DeviceLanguage::German);
  // Now the older French download ends, after German has been applied. The frames give the waiting
  // request its chance to overwrite German, which it must not take.
  slow->ReleaseAll();
  scenic_.loop.Step(4);
  EXPECT_EQ(second->CurrentLanguage(), DeviceLanguage::German);
  EXPECT_EQ(SavedText(), R"({"_currentLanguage":15})");
  EXPECT_EQ(FallbackNames(*second->CurrentFontAsset()), (std::vector<std::string>{"GermanExtra SDF"}))
      << "the dropped request leaves the fonts alone";

  // Two languages sharing a base font swap their downloadable fonts in it.
  second->SwitchLanguage(DeviceLanguage::French);
  EXPECT_EQ(second->CurrentLanguage(), DeviceLanguage::French);
  // The list holds exactly one name after each switch: the previous language's font is taken out
  // of the shared base font, not merely joined by the new one. French's font is on the device
  // since its download ended above, so no frame is needed.
  EXPECT_EQ(FallbackNames(*second->CurrentFontAsset()), (std::vector<std::string>{"FrenchExtra SDF"}));
  second->SwitchLanguage(DeviceLanguage::German);
  EXPECT_EQ(FallbackNames(*second->CurrentFontAsset()), (std::vector<std::string>{"GermanExtra SDF"}));
}

TEST_F(LocalizationTest, BrokenContentFailsWithAClearError) {
  bundles_->onDevice = {"GermanExtra SDF", "FrenchExtra SDF"};
  const auto manager = Start();
  // Has to exist before the switch: SwitchLanguage returns normally, and the error comes out of a
  // task that nobody awaits, where this log picks it up.
  TW::RH::Tests::UnobservedFailureLog unobserved;
  manager->SwitchLanguage(DeviceLanguage::Italian);
  EXPECT_EQ(unobserved.failures,
            (std::vector<std::string>{
                "The localisation table Localization/Broken holds a value that is not text at 'title'"}));
  EXPECT_EQ(manager->CurrentLanguage(), DeviceLanguage::English) << "the language shown so far stays";
  // The failed switch leaves the save alone too, so the next start does not run into the broken
  // table again.
  EXPECT_EQ(SavedText(), R"({"_currentLanguage":10})");
  // Over this fixture folder the constructor itself throws, so a manager without usable content
  // never comes into being and Setup is not reached.
  Tests::ScenicTestWorld empty{Tests::FixturesDir() / "Windows"};
  EXPECT_THROW(LocalizationManager(empty.saves, nullptr, empty.bus,
                                   std::make_shared<LocalizationEnvironment>(LocalizationEnvironment{
                                       empty.resources, nullptr, DeviceLanguage::English})),
               std::runtime_error);
}

TEST_F(LocalizationTest, ALabelFollowsTheLanguageWithItsOwnMetricsAndFont) {
  Saved(DeviceLanguage::German);
  bundles_->onDevice = {"GermanExtra SDF", "FrenchExtra SDF"};
  const auto manager = Start();
  // The label below is given no manager directly; it reaches this one through the services.
  scenic_.services.AddInstance(manager);
  scenic_.Install();

  Engine::Ui::Element& root = scenic_.ui->CreateRoot("Settings");
  Engine::Ui::Element& title = root.AddChild("title");
  auto& text = title.Add<Engine::Ui::Text>();
  // This is the authored size. German's entry replaces it with 18, and French, having no entry,
  // must bring back 24 and not keep the 18 it finds on the label.
  text.SetFontSize(24);
  auto& binding = title.Add<LocalizationText>();
  Engine::Ui::ReadWidget(binding, nlohmann::json::parse(R"({"key": "title", "LocalizationProperties": [
      {"Language": "German", "FontSize": {"Override": true, "Value": 18}}]})"));
  // The label fills itself in when a frame runs, so each language change in this test is followed
  // by a step before the text is read.
  scenic_.loop.Step();
  EXPECT_EQ(text.Value(), "Einstellungen");
  EXPECT_EQ(text.FontSize(), 18.0f) << "German's own size";

  manager->SwitchLanguage(DeviceLanguage::French);
  scenic_.loop.Step();
  EXPECT_EQ(text.Value(), "Réglages");
  EXPECT_EQ(text.FontSize(), 24.0f) << "no entry for French: the authored size";

  // A hidden label catches up when shown again; setters refresh at once.
  title.SetActive(false);
  manager->SwitchLanguage(DeviceLanguage::Russian);
  // The frame runs while the label is hidden, and the text stays French although the manager
  // already speaks Russian.
  scenic_.loop.Step();
  EXPECT_EQ(text.Value(), "Réglages");
  title.SetActive(true);
  scenic_.loop.Step();
  EXPECT_EQ(text.Value(), "Настройки");
  EXPECT_EQ(text.Font(), "DejaVuSerif");
  // No step follows from here on: changing the key or the arguments rewrites the label inside the
  // call.
  binding.ChangeLocalizationKey("level");
  binding.SetLocalizationArgs("4");
  EXPECT_EQ(text.Value(), "Уровень 4");
  binding.ChangeLocalizationKey("   ");
  EXPECT_EQ(text.Value(), "Уровень 4") << "a blank key leaves the text alone";
}

TEST(PackedLocalization, EveryLanguageHasEveryKeyOfEnglish) {
  const Engine::Resources resources(Tests::ContentDir());
  const auto config = resources.Load<LocalizationConfig>("Localization/LocalizationConfig");
  ASSERT_TRUE(config);
  ASSERT_NE(config->Find(DeviceLanguage::English), nullptr) << "English is the fallback of every start";
  // With a single language the loop below would compare English with itself and prove nothing.
  ASSERT_GE(config->AvailableLocalizations().size(), 2u);
  const auto english = resources.LoadJson(config->Find(DeviceLanguage::English)->File);
  ASSERT_TRUE(english && english->is_object());
  for (const auto& entry : config->AvailableLocalizations()) {
    const auto table = resources.LoadJson(entry.File);
    ASSERT_TRUE(table && table->is_object()) << entry.File;
    for (const auto& [key, text] : english->items())
      EXPECT_TRUE(table->contains(key)) << entry.File << ": " << key;
    // The other direction: together with the loop above, both tables must have the same set of
    // keys, so a key added to or removed from one language has to be changed in all of them.
    for (const auto& [key, text] : table->items()) {
      EXPECT_TRUE(text.is_string()) << entry.File << ": " << key;
      EXPECT_TRUE(english->contains(key)) << entry.File << " has a key English lacks: " << key;
    }
    // Looks among the fonts installed on the machine, so the test needs the DejaVu family present
    // there.
    EXPECT_TRUE(std::filesystem::exists("/usr/share/fonts/truetype/dejavu/" + entry.BaseFont + ".ttf"))
        << entry.BaseFont;
  }
}

// What a text fills in and draws inline: its "{n}" places and its sprite tags, in order.
std::vector<std::string> PlacesAndTags(const std::string& text) {
  // Each find is copied with its brackets: in "+{0} <b>" the scan meets "{" at 1 and "}" at 3,
  // takes "{0}", jumps to 3, and then takes "<b>".
  std::vector<std::string> found;
  for (size_t at = 0; at < text.size(); ++at) {
    const char open = text[at];
    if (open != '{' && open != '<') continue;
    const size_t end = text.find(open == '{' ? '}' : '>', at);
    // An opening without its closing mark ends the whole scan, so "{0 <b>" yields nothing, not
    // even the tag behind it.
    if (end == std::string::npos) break;
    found.push_back(text.substr(at, end - at + 1));
    at = end;
  }
  return found;
}

TEST(PackedLocalization, EveryLanguageDrawsInOneFamilyAndKeepsEachTextsPlacesAndTags) {
  const Engine::Resources resources(Tests::ContentDir());
  const auto config = resources.Load<LocalizationConfig>("Localization/LocalizationConfig");
  ASSERT_TRUE(config);
  const auto* english = config->Find(DeviceLanguage::English);
  ASSERT_NE(english, nullptr);
  const auto englishTable = resources.LoadJson(english->File);
  ASSERT_TRUE(englishTable);
  for (const auto& entry : config->AvailableLocalizations()) {
    SCOPED_TRACE(entry.File);
    EXPECT_EQ(entry.BaseFont, english->BaseFont) << "a second family mixes with the first on screen";
    const auto table = resources.LoadJson(entry.File);
    ASSERT_TRUE(table);
    for (const auto& [key, text] : englishTable->items()) {
      // A missing key is reported by the test of keys above; here it is passed over, because the
      // subscript below needs the key to exist.
      if (!table->contains(key)) continue;
      // Order counts: a translation that puts {1} before {0} fails against an English text with
      // {0} first, even if both places are there.
      EXPECT_EQ(PlacesAndTags((*table)[key].get<std::string>()), PlacesAndTags(text.get<std::string>()))
          << key;
    }
  }
}

// Russian texts that once said something else than their English ones.
TEST(PackedLocalization, RussianTextsSayWhatTheEnglishOnesSay) {
  const Engine::Resources resources(Tests::ContentDir());
  const auto russian = resources.LoadJson("Localization/Russian");
  ASSERT_TRUE(russian);
  const std::map<std::string, std::string> expected = {
      {"Ability_one_eye_bats", "Одноглазые летучие мыши"},
      {"Ability_freeze_arrows", "Замораживающие стрелы"},
      {"Ability_swiftness", "Быстрота"},
      {"Ability_death_nova", "Вспышка смерти"},
      {"Window_setting_quality_normal", "Обычное"},
      {"Window_battle_require_level", "Нужен уровень {0}, чтобы пройти"},
      {"Window_engineer_blessing_health_info", "+{0} к макс. здоровью"},
      {"Ability_battle_master_hp_increase_info", "Максимум здоровья +20% до конца забега"},
      {"Window_settings_sound", "Звуковые эффекты"},
  };
  // A key missing from the table reads as an empty text, so it fails here with its name and does
  // not throw.
  for (const auto& [key, text] : expected) EXPECT_EQ(russian->value(key, std::string()), text) << key;
  EXPECT_NE((*russian)["Ability_ice_arrows"], (*russian)["Ability_freeze_arrows"])
      << "two abilities, two names";
}

// The shop names the currencies: its crystal lines sell crystals (the soft currency), its coin packs gems
// (the hard one). Every other text says the same, in every language, and no text calls either one gold or
// coins.
TEST(PackedLocalization, EveryTextNamesEachCurrencyAsTheShopDoes) {
  const Engine::Resources resources(Tests::ContentDir());
  struct Names {
    std::string file, soft, hard;
    std::vector<std::string> none;
  };
  // English is matched in lower case; Russian by stems without their first letter, which a sentence's start
  // capitalises.
  const std::vector<Names> languages = {{"Localization/English", "crystal", "gem", {"gold", "coin"}},
                                        {"Localization/Russian", "ристалл", "амоцвет", {"олот", "онет"}}};
  // A text as read: without its sprite tags ("<sprite name=Gold>" names a picture), ASCII in lower case.
  const auto read = [](const std::string& raw) {
    // The cast to unsigned char matters: bytes of Cyrillic letters can be negative as plain char,
    // which tolower must not be given.
    std::string text;
    for (size_t at = 0; at < raw.size(); ++at) {
      // A closed tag is jumped over: at lands on ">" and the loop's own step moves past it, so "1
      // <sprite name=Gold> Gem" becomes "1  gem". A "<" without ">" is kept as ordinary text.
      if (raw[at] == '<' && raw.find('>', at) != std::string::npos)
        at = raw.find('>', at);
      else
        text += static_cast<char>(std::tolower(static_cast<unsigned char>(raw[at])));
    }
    return text;
  };
  const std::vector<std::string> soft = {"Window_shop_crystals_title",
                                         "Window_inventory_currency_soft",
                                         "Window_free_currency_reward_soft",
                                         "BattlePass_reward_soft_name",
                                         "icon_gr_soft_big",
                                         "Shop_crystal_pack_base",
                                         "Mercenary_miner_description",
                                         "Window_talents_reward_info",
                                         "push_mercenary_title"};
  // The names of the keys are no guide: "Window_shop_coins_title" and "Window_shop_system_gold"
  // stand among the hard currency's. A new key belongs in the list of the currency its text speaks
  // of.
  const std::vector<std::string> hard = {"Window_shop_coins_title",
                                         "Window_inventory_currency_hard",
                                         "Window_free_currency_reward_hard",
                                         "BattlePass_reward_hard_name",
                                         "icon_gr_hard_big",
                                         "Shop_coins_small_description",
                                         "Window_shop_special_title",
                                         "Window_shop_system_gold",
                                         "DailyQuest_spend_hard_100",
                                         "Window_free_hard_currency_title"};
  for (const auto& names : languages) {
    SCOPED_TRACE(names.file);
    const auto table = resources.LoadJson(names.file);
    ASSERT_TRUE(table);
    // Runs twice with the roles swapped. For English the soft keys must contain "crystal" and not
    // "gem", then the hard keys "gem" and not "crystal".
    for (const auto& [keys, named, other] :
         {std::tuple{&soft, names.soft, names.hard}, std::tuple{&hard, names.hard, names.soft}}) {
      for (const auto& key : *keys) {
        // An absent key reads as empty text, in which the expected name is not found, so removing
        // a listed key fails the test as well.
        const auto text = read(table->value(key, std::string()));
        EXPECT_NE(text.find(named), std::string::npos) << key << ": " << text;
        EXPECT_EQ(text.find(other), std::string::npos) << key << ": " << text;
      }
    }
    for (const auto& [key, value] : table->items()) {
      // A skin's name may be golden: it names a look, not a currency.
      if (key.rfind("Skin_", 0) == 0) continue;
      const auto text = read(value.get<std::string>());
      // Words are matched as parts of longer ones, so "coin" also catches "coins" and "gold"
      // catches "golden".
      for (const auto& word : names.none)
        EXPECT_EQ(text.find(word), std::string::npos) << key << ": " << text;
    }
  }
}

// The language list reads each language's name by the key its config names: the texts hold that key and
// no second set of language names beside it.
TEST(PackedLocalization, EachLanguagesNameHasTheOneKeyTheLanguageListReads) {
  const Engine::Resources resources(Tests::ContentDir());
  const auto names = resources.LoadJson("Settings/LanguageNamesConfig");
  ASSERT_TRUE(names);
  std::set<std::string> listed;
  for (const auto& entry : (*names)["_languageNames"])
    listed.insert(entry["localizationKey"].get<std::string>());
  const auto config = resources.Load<LocalizationConfig>("Localization/LocalizationConfig");
  ASSERT_TRUE(config);
  // The keys were gathered in a set, so two entries sharing one key count once and the number
  // falls short of the languages.
  ASSERT_EQ(listed.size(), config->AvailableLocalizations().size());
  for (const auto& entry : config->AvailableLocalizations()) {
    const auto table = resources.LoadJson(entry.File);
    ASSERT_TRUE(table);
    // Whole sets are compared, so both a missing name and an extra one with the same prefix fail,
    // in each language's table.
    std::set<std::string> languageNames;
    for (const auto& [key, text] : table->items())
      if (key.rfind("Language_name_", 0) == 0) languageNames.insert(key);
    EXPECT_EQ(languageNames, listed) << entry.File;
  }
}

// A count runs over one and many alike: no English text puts it before a plural noun ("Defeat 1 bosses").
TEST(PackedLocalization, NoEnglishTextPutsACountBeforeAPluralNoun) {
  const Engine::Resources resources(Tests::ContentDir());
  const auto english = resources.LoadJson("Localization/English");
  ASSERT_TRUE(english);
  // Looks at the word directly after a place and one space. "Defeat {0} bosses" matches with
  // "bosses" captured and fails; "{0} boss of" does too, because the pattern goes by the final s
  // and knows no grammar.
  const std::regex counted(R"(\{\d+\} ([A-Za-z]+s)\b)");
  // Words that end in s without being plurals. The lookup is case-sensitive, so an addition has to
  // be spelled as the text spells it.
  const std::set<std::string> singular = {"is", "less", "bonus"};
  for (const auto& [key, value] : english->items()) {
    // Kept in a named variable because the regex iterator points into the string, which has to
    // live as long as the loop.
    const std::string text = value.get<std::string>();
    for (auto match = std::sregex_iterator(text.begin(), text.end(), counted);
         match != std::sregex_iterator(); ++match)
      EXPECT_TRUE(singular.contains((*match)[1].str())) << key << ": " << text;
  }
}

}  // namespace
