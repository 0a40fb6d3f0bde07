// rh-sheets: the balance workbook tool. `export` turns a workbook (.xlsx or .ods, a file or a web address)
// into the collections JSON of the definition records, `import` turns such a file back into an .xlsx
// workbook that exports to the same records, `text-lengths` lists how many characters of every keyed
// interface text show in each language.
#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "Common/Files/AtomicFile.h"
#include "ContentFolder.h"
#include "ExportLib/DefinitionSheets.h"
#include "ExportLib/Exporters/DefaultExporter.h"
#include "ExportLib/Importers/ExcelImporter.h"
#include "ExportLib/WorkbookReader.h"
#include "SpreadsheetLoader.h"
#include "TextLengths.h"
#include "Version.h"

namespace {

namespace ExportLib = TW::RH::ExportLib;
namespace Files = TW::RH::Common::Files;
namespace Sheets = TW::RH::Apps::Sheets;

// After a successful parse of the export command at least one of workbook and url is filled, and
// never both; RunExport relies on this to choose its source.
struct ExportOptions {
  std::filesystem::path workbook;
  std::string url;
  std::filesystem::path output;
  std::vector<std::string> excluded;
};

// Both paths are required by the command line, so RunImport does not test them for being empty.
struct ImportOptions {
  std::filesystem::path collections;
  std::filesystem::path output;
  bool open = false;
};

// An empty language stands for all the languages of the content; the content folder is filled in
// before parsing.
struct TextLengthOptions {
  std::filesystem::path content;
  std::string language;
  std::filesystem::path output;
};

// A usage error, reported as CLI11's are.
struct UsageError {
  std::string message;
};

// Gets the workbook's bytes from the web or from disk, after which both sources take the same
// path: bytes to tables, tables to records, records to JSON.
void RunExport(const ExportOptions& options) {
  std::string bytes;
  if (!options.url.empty()) {
    bytes = Sheets::LoadSpreadsheet(options.url);
  } else {
    auto file = Files::ReadFile(options.workbook);
    if (!file) throw std::runtime_error("File not found. " + options.workbook.string());
    bytes = std::move(*file);
  }
  const ExportLib::TableSet tables = ExportLib::ReadWorkbook(bytes);
  // Collecting the names into a set makes a type excluded twice count once.
  const ExportLib::Exporters::DefaultExporter exporter(
      std::set<std::string, std::less<>>(options.excluded.begin(), options.excluded.end()));
  // The records and their JSON are made in full before the write is called, so a workbook that
  // fails to convert leaves an earlier output file as it was.
  Files::WriteFileAtomically(options.output,
                             ExportLib::Exporters::WriteCollections(exporter.GetDefCollections(tables)));
}

void RunImport(const ImportOptions& options) {
  const ExportLib::Importers::ExcelImporter importer;
  importer.ImportTo(options.collections, options.output);
  // Reached only if ImportTo did not throw, so a failed import opens nothing.
  if (options.open) ExportLib::Importers::ExcelImporter::OpenFile(options.output);
}

// Keeps an error message on one line of the error stream. Each break character becomes its own
// space, so "\r\n" turns into two.
std::string OneLine(std::string text) {
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

}  // namespace

// Exit codes: 0 for success, help or version, 2 for a command line that breaks a rule, 1 for a
// command that failed while running.
int main(int argc, char** argv) {
  CLI::App app{"rh-sheets: balance workbooks to definition records and back"};
  app.set_version_flag("--version", std::string("rh-sheets ") + RH_VERSION);
  // Exactly one subcommand has to be given, so just one of the three branches at the end runs.
  app.require_subcommand(1);

  // CLI11 keeps references to the option fields and fills them during parsing, so these structs
  // must live at least until then.
  ExportOptions exportOptions;
  auto* exportCommand =
      app.add_subcommand("export", "Read a workbook into the collections JSON of its records");
  auto* workbook =
      exportCommand->add_option("workbook", exportOptions.workbook, "Workbook file (.xlsx or .ods)");
  auto* url =
      exportCommand
          ->add_option("--url", exportOptions.url,
                       "Fetch the workbook from this address instead (https, or http to this machine)")
          ->check(CLI::Validator([](std::string& value) { return Sheets::WhyNotSheetUrl(value); }, "URL"));
  // Giving both sources is a parse error. Giving neither is not something this rule catches; that
  // is tested after parsing.
  workbook->excludes(url);
  exportCommand->add_option("-o,--output", exportOptions.output, "Collections JSON to write")->required();
  exportCommand
      ->add_option("--exclude", exportOptions.excluded,
                   "Full name of a record type to leave out (repeatable)")
      ->check(CLI::Validator(
          [](std::string& value) -> std::string {
            // An empty answer accepts the value. A misspelt type name is thus a usage error
            // instead of an exclusion that silently matches nothing.
            return ExportLib::FindDefinitionSheet(value) != nullptr ? "" : "names no definitions record type";
          },
          "TYPE"));

  ImportOptions importOptions;
  auto* importCommand = app.add_subcommand("import", "Write a collections JSON file as an .xlsx workbook");
  importCommand->add_option("collections", importOptions.collections, "Collections JSON file")->required();
  importCommand->add_option("-o,--output", importOptions.output, "Workbook to write (.xlsx)")->required();
  importCommand->add_flag("--open", importOptions.open,
                          "Open the written workbook with the desktop's application");

  TextLengthOptions textOptions;
  // The default is set before parsing, so --content simply overwrites it. The folder check applies
  // to a value given on the command line, not to this default.
  textOptions.content = TW::RH::Apps::FindContent(argv[0]);
  auto* textCommand =
      app.add_subcommand("text-lengths", "List the visible length of every keyed interface text as CSV");
  textCommand->add_option("--content", textOptions.content, "Content folder (by default the game's)")
      ->check(CLI::ExistingDirectory);
  // The name is not checked here: an unknown language is reported by TextLengthsCsv, and so ends
  // with code 1 and not 2.
  textCommand->add_option("--language", textOptions.language, "Only this language (English, Russian, ...)");
  textCommand->add_option("-o,--output", textOptions.output, "CSV file to write")->required();

  try {
    app.parse(argc, argv);
    // Stands inside the try block so that its error reaches the handlers below. Help and version
    // requests throw from parse and never get this far.
    if (exportCommand->parsed() && exportOptions.workbook.empty() && exportOptions.url.empty())
      throw UsageError{"export: give a WORKBOOK file or --url"};
  } catch (const CLI::CallForHelp& e) {
    // Help and version requests arrive as exceptions derived from ParseError, so they need their
    // handlers ahead of the general one, which would report them as errors. Here exit prints the
    // text and gives 0.
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    // One plain line naming the rule that was broken.
    std::cerr << "rh-sheets: " << OneLine(e.what()) << "\n";
    return 2;
  } catch (const UsageError& e) {
    std::cerr << "rh-sheets: " << e.message << "\n";
    return 2;
  }

  try {
    if (exportCommand->parsed()) RunExport(exportOptions);
    if (importCommand->parsed()) RunImport(importOptions);
    if (textCommand->parsed())
      Files::WriteFileAtomically(textOptions.output,
                                 Sheets::TextLengthsCsv(textOptions.content, textOptions.language));
    return 0;
  } catch (const std::exception& error) {
    // Everything the commands throw ends here: a failed download, an unreadable workbook, an
    // unknown language.
    std::cerr << "rh-sheets: " << OneLine(error.what()) << "\n";
    return 1;
  }
}
