// Runs the rh-sheets program itself on the sample workbooks, as a developer would.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LocalHttpServer.h"
#include "TempDir.h"
#include "TestPaths.h"

namespace TW::RH::Tests::Sheets {
namespace {

// The program is built beside the test programs: <build>/bin/rh-sheets next to <build>/tests/.
std::filesystem::path Program() {
  // The running test is <build>/tests/<name>, so the first parent_path gives <build>/tests and the
  // second gives <build>. /proc/self/exe makes the result independent of the working directory,
  // but ties it to Linux.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "bin" / "rh-sheets";
}

// Makes one shell word of the text: inside single quotes the shell expands nothing, so blanks, "$"
// and ">" in a path or argument arrive as written.
std::string Quote(const std::string& text) {
  std::string out = "'";
  // A single quote can't stand inside single quotes, so it closes them, adds an escaped quote and
  // opens them again: it's becomes 'it'\''s'.
  for (const char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

struct ToolRun {
  // Stays -1 when the program was ended by a signal. No test expects that value, so a crash can't
  // pass for one of the exit codes 0, 1 or 2.
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Runs the program to its end through the shell and collects what it printed. Both streams go to
// fixed names in dir, and the shell truncates them on each run, so one TempDir serves several runs
// in a row but not two at once.
ToolRun RunSheets(const TempDir& dir, const std::vector<std::string>& arguments) {
  std::string command = Quote(Program().string());
  for (const auto& argument : arguments) command += " " + Quote(argument);
  command += " >" + Quote((dir / "stdout").string()) + " 2>" + Quote((dir / "stderr").string());
  // std::system gives a wait status, not an exit code; the macros below take it apart. A program
  // the shell can't find shows up as exit code 127.
  const int status = std::system(command.c_str());
  ToolRun run;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = ReadFile(dir / "stdout");
  run.err = ReadFile(dir / "stderr");
  return run;
}

std::filesystem::path Sample(const char* name) {
  return FixturesDir() / "Sheets" / name;
}

// Comparing parsed JSON ignores whitespace and the order of keys in an object, while the order of
// array elements still counts. A file that isn't JSON throws, which fails the test.
nlohmann::json Collections(const std::filesystem::path& path) {
  return nlohmann::json::parse(ReadFile(path));
}

// The samples as written here and as LibreOffice Calc saved them again (libreoffice.ods and .xlsx, made
// from sample.xlsx with `soffice --headless --convert-to`).
TEST(SheetsTool, ExportsBothSampleWorkbooksToTheSampleCollections) {
  TempDir dir;
  for (const char* name : {"sample.xlsx", "sample.ods", "libreoffice.xlsx", "libreoffice.ods"}) {
    SCOPED_TRACE(name);
    // The whole file name is kept, so sample.xlsx.json and sample.ods.json are separate outputs
    // and no run can pass on the file of an earlier one.
    const auto output = dir / (std::string(name) + ".json");
    const ToolRun run = RunSheets(dir, {"export", Sample(name).string(), "-o", output.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // A successful export must also be silent on stderr, so a warning fails here even though the
    // exit code is 0.
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(Collections(output), Collections(Sample("collections.json")));
  }
}

TEST(SheetsTool, ImportThenExportGivesTheCollectionsAgain) {
  TempDir dir;
  // The test never creates "out", so the import has to make the folder itself.
  const auto workbook = dir / "out" / "balance.xlsx";
  ToolRun run = RunSheets(dir, {"import", Sample("collections.json").string(), "-o", workbook.string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  run = RunSheets(dir, {"export", workbook.string(), "-o", (dir / "back.json").string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The comparison is with the file the import started from, so a value lost or changed in either
  // direction shows up here.
  EXPECT_EQ(Collections(dir / "back.json"), Collections(Sample("collections.json")));
}

TEST(SheetsTool, ExcludedTypesAreLeftOut) {
  TempDir dir;
  // The option is repeated once for each type and takes the full type name; the short form is a
  // usage error, as AUsageErrorExitsTwoWithOneLine shows.
  const ToolRun run = RunSheets(
      dir, {"export", Sample("sample.xlsx").string(), "-o", (dir / "some.json").string(), "--exclude",
            "TW.RH.CoreLogic.Equipment.EquipmentData", "--exclude", "TW.RH.CoreLogic.Chapters.StageData"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto some = Collections(dir / "some.json");
  // Has to stop the test when it fails: indexing a const JSON array past its end is undefined. The
  // two names checked below also pin the places of the remaining collections after the exclusion.
  ASSERT_EQ(some.size(), 4u);
  EXPECT_EQ(some[0]["TypeName"], "TW.RH.CoreLogic.ABTesting.ABTestingData");
  EXPECT_EQ(some[2]["TypeName"], "TamberWorks.TutorialStepLocksData");
}

TEST(SheetsTool, ExportsAWorkbookFetchedFromAnAddress) {
  TempDir dir;
  LocalHttpServer server;
  server.ServeFile("/balance/sample.ods", Sample("sample.ods"));
  const ToolRun run = RunSheets(dir, {"export", "--url", server.BaseUrl() + "/balance/sample.ods", "-o",
                                      (dir / "fetched.json").string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Collections(dir / "fetched.json"), Collections(Sample("collections.json")));
  // The workbook must come from a single request; a probe before the download, or a second try,
  // would make this 2.
  EXPECT_EQ(server.Requests("/balance/sample.ods"), 1);
}

// Each case is a well-formed command line whose work fails. That gives exit code 1, a single line
// on stderr, and neither the output file nor its ".tmp" sibling.
TEST(SheetsTool, AFailedRunPrintsOneLineAndLeavesNoOutput) {
  TempDir dir;
  LocalHttpServer server;
  // These streams are temporaries, so each file is flushed and closed at the end of its statement,
  // before the program reads it.
  std::ofstream(dir / "notes.xlsx") << "not a workbook";
  std::ofstream(dir / "unknown.json") << R"([{"TypeName": "Game.Missing", "Data": []}])";
  std::ofstream(dir / "broken.json") << R"([{"TypeName": )";
  std::ofstream(dir / "ab.json")
      << R"([{"TypeName": "TW.RH.CoreLogic.ABTesting.ABTestingData", "Data": [{"id": "a"}]},
                                        {"TypeName": "Game.Missing", "Data": []}])";
  // All the cases share this output path, so a file left behind by one would also fail the cases
  // after it.
  const auto output = dir / "out.file";
  const struct {
    std::vector<std::string> arguments;
    // Only the start of the expected line. The unreachable workbook and the broken JSON name just
    // the address or the path here, which leaves the wording of the reason free.
    std::string message;
  } cases[] = {
      {{"export", (dir / "missing.xlsx").string(), "-o", output.string()},
       "rh-sheets: File not found. " + (dir / "missing.xlsx").string()},
      {{"export", (dir / "notes.xlsx").string(), "-o", output.string()},
       "rh-sheets: the workbook is not a zip archive"},
      {{"export", "--url", server.BaseUrl() + "/none.xlsx", "-o", output.string()},
       "rh-sheets: " + server.BaseUrl()},
      {{"import", (dir / "unknown.json").string(), "-o", output.string()},
       "rh-sheets: Game.Missing not found"},
      // A known type before the unknown one: still nothing is written.
      {{"import", (dir / "ab.json").string(), "-o", output.string()}, "rh-sheets: Game.Missing not found"},
      {{"import", (dir / "broken.json").string(), "-o", output.string()},
       "rh-sheets: " + (dir / "broken.json").string()},
      {{"import", (dir / "missing.json").string(), "-o", output.string()},
       "rh-sheets: File not found. " + (dir / "missing.json").string()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments[0] + " " + c.arguments[1]);
    const ToolRun run = RunSheets(dir, c.arguments);
    EXPECT_EQ(run.exitCode, 1);
    // rfind with position 0 can only match at the very start, so this is a prefix test: 0 for a
    // match, npos otherwise.
    EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << run.err;
    // Exactly one line break means the message is neither split over lines nor followed by a usage
    // text.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_FALSE(std::filesystem::exists(output));
    EXPECT_FALSE(std::filesystem::exists(output.string() + ".tmp"));
  }
}

TEST(SheetsTool, AUsageErrorExitsTwoWithOneLine) {
  TempDir dir;
  // In order: no command, an export without input, one without -o, a plain http address on a
  // public host, a file together with --url, a type name without its namespace, an import without
  // -o, and an unknown command. These exit with 2, which sets a wrong command line apart from work
  // that failed with 1.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"export", "-o", (dir / "a.json").string()},
      {"export", Sample("sample.xlsx").string()},
      {"export", "--url", "http://example.com/a.xlsx", "-o", (dir / "a.json").string()},
      {"export", Sample("sample.xlsx").string(), "--url", "https://example.com/a.xlsx", "-o",
       (dir / "a.json").string()},
      {"export", Sample("sample.xlsx").string(), "-o", (dir / "a.json").string(), "--exclude",
       "EquipmentData"},
      {"import", Sample("collections.json").string()},
      {"frobnicate"},
  };
  for (const auto& arguments : cases) {
    std::string shown;
    for (const auto& argument : arguments) shown += argument + " ";
    SCOPED_TRACE(shown);
    const ToolRun run = RunSheets(dir, arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err.rfind("rh-sheets: ", 0), 0u) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    // Every case that names an output names this one, so a single check covers them all.
    EXPECT_FALSE(std::filesystem::exists(dir / "a.json"));
  }
}

TEST(SheetsTool, ListsTheVisibleLengthOfEveryKeyedWindowText) {
  TempDir dir;
  const ToolRun run =
      RunSheets(dir, {"text-lengths", "--content", ContentDir().string(), "-o", (dir / "t.csv").string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string csv = ReadFile(dir / "t.csv");
  EXPECT_EQ(csv.rfind("language,key,path,length,text\r\n", 0), 0u);
  // The length column counts characters after markup, not bytes: "Пауза" is 5 though it takes 10
  // bytes in UTF-8, and "<sprite name=AD> Take" is 1 for the sprite, 1 for the blank and 4 for the
  // word, 6 in all.
  for (const char* row :
       {"English,Window_pause_title,PauseWindow->Panel->title,5,Pause\r\n",
        "Russian,Window_pause_title,PauseWindow->Panel->title,5,Пауза\r\n",
        "English,Window_pause_continue,PauseWindow->Panel->continueButton->label,8,Continue\r\n",
        "Russian,Window_pause_continue,PauseWindow->Panel->continueButton->label,10,Продолжить\r\n",
        // An inline sprite shows as one character.
        "English,Window_engineer_ads,EngineerWindow->Panel->adsButton->label,6,<sprite name=AD> Take\r\n"}) {
    EXPECT_NE(csv.find(row), std::string::npos) << row;
  }
  // Both languages list the same texts.
  size_t english = 0;
  size_t russian = 0;
  // Stops at each line break and looks at the 8 characters after it, so the header is never
  // counted. After the last break at + 2 equals the size of the text, which compare accepts and
  // finds unequal.
  for (size_t at = 0; (at = csv.find("\r\n", at)) != std::string::npos; at += 2) {
    english += csv.compare(at + 2, 8, "English,") == 0 ? 1 : 0;
    russian += csv.compare(at + 2, 8, "Russian,") == 0 ? 1 : 0;
  }
  // Without this lower bound the equality below would also hold for a file with no rows, 0 against
  // 0.
  EXPECT_GT(english, 100u);
  EXPECT_EQ(english, russian);

  const ToolRun one = RunSheets(dir, {"text-lengths", "--content", ContentDir().string(), "--language",
                                      "Russian", "-o", (dir / "ru.csv").string()});
  ASSERT_EQ(one.exitCode, 0) << one.err;
  // The comma keeps the search to the language column's form, so the word English inside a text
  // doesn't matter unless a comma follows it.
  EXPECT_EQ(ReadFile(dir / "ru.csv").find("English,"), std::string::npos);
  const ToolRun unknown = RunSheets(dir, {"text-lengths", "--content", ContentDir().string(), "--language",
                                          "Klingon", "-o", (dir / "k.csv").string()});
  EXPECT_EQ(unknown.exitCode, 1);
  // The whole of stderr is compared here, so the message, its prefix and the single line break are
  // all fixed.
  EXPECT_EQ(unknown.err, "rh-sheets: the content has no language Klingon\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "k.csv"));
}

TEST(SheetsTool, HelpAndVersionSucceed) {
  TempDir dir;
  ToolRun run = RunSheets(dir, {"--version"});
  EXPECT_EQ(run.exitCode, 0);
  // Both options answer on stdout. The blank after the name is part of the prefix, so something
  // has to be able to follow the name on that line.
  EXPECT_EQ(run.out.rfind("rh-sheets ", 0), 0u) << run.out;
  run = RunSheets(dir, {"--help"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.out.find("export"), std::string::npos);
  EXPECT_NE(run.out.find("import"), std::string::npos);
}

}  // namespace
}  // namespace TW::RH::Tests::Sheets
