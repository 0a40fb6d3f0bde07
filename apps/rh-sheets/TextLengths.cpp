/*
 * Builds the CSV by loading every window template once, gathering its keyed text widgets, and then
 * putting each language's translations into those same widgets to have them measured. The
 * languages are settled first, so an unknown one fails before any template is read. The loaded
 * windows own the widgets and stay alive until the table is complete, because the gathered list
 * holds plain pointers into them.
 */
#include "TextLengths.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "Common/EnumNames.h"
#include "Demo/DemoSceneTypes.h"
#include "Engine/Resources.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiTemplate.h"
#include "ScenicLogic/Localization/LocalizationTool.h"
#include "ScenicLogic/Localization/UI/LocalizationText.h"
#include "ScenicLogic/ScenicComponents.h"
#include "ScenicLogic/Utility/CountingSymbolsText.h"

namespace TW::RH::Apps::Sheets {

namespace {

namespace Localization = ScenicLogic::Localization;
namespace Utility = ScenicLogic::Utility;

// Walks the element tree depth first, a parent before its children, so the rows of one window
// follow the template's order. An element counts only if it carries both a text and a localisation
// component with a non-empty key.
void CollectKeyedTexts(Engine::Ui::Element& element, std::vector<Engine::Ui::Text*>& out) {
  auto* text = element.Get<Engine::Ui::Text>();
  const auto* localized = element.Get<Localization::UI::LocalizationText>();
  if (text != nullptr && localized != nullptr && !localized->Key().empty()) out.push_back(text);
  for (const auto& child : element.Children()) CollectKeyedTexts(*child, out);
}

// Quotes a field only when it holds a comma, a quote or a line break, and doubles the quotes
// inside: a,"b" becomes "a,""b""", while plain text passes unchanged.
std::string CsvField(const std::string& value) {
  if (value.find_first_of(",\"\r\n") == std::string::npos) return value;
  std::string out = "\"";
  for (const char c : value) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

}  // namespace

std::string TextLengthsCsv(const std::filesystem::path& content, const std::string& language) {
  auto resources = std::make_shared<Engine::Resources>(content);
  Localization::LocalizationTool localization(resources, nullptr);
  std::vector<Localization::DeviceLanguage> languages = localization.AllowedLanguages();
  if (!language.empty()) {
    const auto asked = Common::EnumFromString<Localization::DeviceLanguage>(language);
    // The name must be a known enum value and also be available in this content; either failure
    // gives the same error.
    if (!asked || !localization.IsLanguageAvailable(*asked))
      throw std::runtime_error("the content has no language " + language);
    languages = {*asked};
  }

  std::vector<std::filesystem::path> files;
  // Only the folder itself is listed, not its subfolders. A missing folder makes the iterator
  // throw.
  for (const auto& entry : std::filesystem::directory_iterator(content / "Windows")) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  }
  // Directory iteration has no specified order; sorting keeps the rows the same from run to run.
  std::sort(files.begin(), files.end());
  // Every window template, the demonstration scene's menu among them.
  auto registry = ScenicLogic::WidgetTypes();
  // The demo's widget types must be registered before the templates are loaded with this registry.
  RegisterDemoWidgets(registry);
  // Growing this vector moves the owning pointers, not the elements, so the pointers gathered in
  // texts stay valid.
  std::vector<std::unique_ptr<Engine::Ui::Element>> windows;
  std::vector<Engine::Ui::Text*> texts;
  for (const auto& file : files) {
    windows.push_back(Engine::Ui::LoadTemplate(file, registry));
    CollectKeyedTexts(*windows.back(), texts);
  }

  std::string csv = "language,key,path,length,text\r\n";
  for (const auto each : languages) {
    const auto& translations = localization.LoadData(each).Translations;
    for (auto* text : texts) {
      // The component is used without a null check because CollectKeyedTexts took only texts whose
      // element has one.
      const auto& key = text->Owner().Get<Localization::UI::LocalizationText>()->Key();
      // A key without a translation shows as itself, as the game shows it.
      const auto found = translations.find(key);
      // The value must be set before the counter is built on the widget. It overwrites the
      // previous language's text, so each row has to be finished within its own pass.
      text->SetValue(found != translations.end() ? found->second : key);
      const Utility::CountingSymbolsScenicText counted(*text);
      const Utility::CountingSymbolsTextInfo info(counted);
      csv += CsvField(std::string(Common::EnumToString(each)));
      // The language is the first column, so RowData has to give the remaining four in the
      // header's order: key, path, length, text.
      for (const auto& field : info.RowData()) csv += "," + CsvField(field);
      csv += "\r\n";
    }
  }
  return csv;
}

}  // namespace TW::RH::Apps::Sheets
