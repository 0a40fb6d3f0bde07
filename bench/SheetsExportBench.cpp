// links: ExportLib
// rh-sheets' export of a balance workbook of 20 offer sheets with 10,000 rows each (200,000 records of 7
// columns: texts, an int, floats written with commas and dots, an enumeration by name; 1.4 million cells,
// within the reader's limit of 2 million): the whole export (unzip, XML, conversions, records, JSON),
// beside the workbook's reading alone.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/MergeOfferModule/Data/MergeOfferStoreEntity.h"
#include "CoreLogic/Shop/Data/StoreEntityFields.h"
#include "ExportLib/Exporters/DefaultExporter.h"
#include "ExportLib/RecordSheetOf.h"
#include "ExportLib/WorkbookReader.h"
#include "ExportLib/WorkbookWriter.h"

namespace ExportLib = TW::RH::ExportLib;

namespace {

// Times the export of a generated workbook and, separately, the reading step on its own.
// `WorkbookBytes` writes the tables to a temporary xlsx file and keeps its bytes, and `Sheets`
// describes how those tables become records; both are built on first use and then shared. The
// benchmarks fetch them before their timed loops, so generating the input is not measured. Tables
// and record sheets carry the same names, "Offers0" to "Offers19", and the two must change
// together.
constexpr int kSheets = 20;
constexpr int kSheetRows = 10'000;

// Lives at namespace scope so that the names outlast the record sheets: the static in `Sheets` is
// constructed later and therefore destroyed earlier.
std::vector<std::string> gNames;

// The offer sheet under 20 names, as a workbook split by season would hold it.
const std::vector<std::unique_ptr<ExportLib::RecordSheet>>& Sheets() {
  static const auto sheets = [] {
    std::vector<std::unique_ptr<ExportLib::RecordSheet>> out;
    // All names are added before the first one is handed to `SheetOf`. Growing the vector in the
    // same loop could relocate strings already passed on, which would break any view of them.
    for (int s = 0; s < kSheets; ++s) gNames.push_back("Offers" + std::to_string(s));
    const size_t base = TW::RH::CoreLogic::Shop::Data::StoreEntityFields().Count();
    for (int s = 0; s < kSheets; ++s) {
      out.push_back(ExportLib::SheetOf<TW::RH::CoreLogic::MergeOfferModule::Data::MergeOfferStoreEntity>(
          "TW.RH.CoreLogic.MergeOfferModule.Data.MergeOfferStoreEntity", gNames[static_cast<size_t>(s)],
          {{.key = "id", .names = {"Id", "ID"}},
           {.key = "discount", .names = {"Discount"}, .defaultIfEmpty = 0}},
          {base}));
    }
    return out;
  }();
  return sheets;
}

const std::string& WorkbookBytes() {
  static const std::string bytes = [] {
    std::vector<ExportLib::TypedTable> tables;
    // `columns`, `types` and the cells of each row are matched by position, seven of each. A new
    // column needs an entry at the same index in all three.
    const std::vector<std::string> columns = {
        "Id", "store_id", "default_store_price", "analytics_index", "price_multiplty", "Discount", "rarity"};
    const std::vector<ExportLib::ColumnType> types = {
        ExportLib::ColumnType::Text, ExportLib::ColumnType::Text,   ExportLib::ColumnType::Text,
        ExportLib::ColumnType::Text, ExportLib::ColumnType::Number, ExportLib::ColumnType::Number,
        ExportLib::ColumnType::Text};
    for (int s = 0; s < kSheets; ++s) {
      ExportLib::TypedTable table{"Offers" + std::to_string(s), columns, types, {}};
      for (int r = 0; r < kSheetRows; ++r) {
        const std::string id = "offer_" + std::to_string(s) + "_" + std::to_string(r);
        // The sheet number in the id keeps ids distinct across the workbook: sheet 3, row 8 gives
        // "offer_3_8" and "store.offer_3_8". Rows divisible by 4 leave Discount empty, 2,500 per
        // sheet, which is the case `defaultIfEmpty` covers in `Sheets`.
        table.rows.push_back({ExportLib::CellValue::Text(id), ExportLib::CellValue::Text("store." + id),
                              ExportLib::CellValue::Text("4,99"),
                              ExportLib::CellValue::Text(std::to_string(r)),
                              ExportLib::CellValue::Number(1.5),
                              r % 4 == 0 ? ExportLib::CellValue() : ExportLib::CellValue::Number(0.25),
                              ExportLib::CellValue::Text(r % 2 == 0 ? "Rare" : "Epic")});
      }
      tables.push_back(std::move(table));
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "rh-bench-sheets-XXXXXX").string();
    // `mkdtemp` replaces the trailing X characters in place, so it needs a writable buffer, and
    // `pattern` names the real folder from here on.
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    const std::filesystem::path file = std::filesystem::path(pattern) / "balance.xlsx";
    ExportLib::WriteXlsx(tables, file);
    std::ifstream in(file, std::ios::binary);
    // The parentheses around the first iterator stop the line from being parsed as a function
    // declaration. The whole file is in memory before the folder is removed below.
    std::string out((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove_all(pattern);
    return out;
  }();
  return bytes;
}

void WorkbookReadOnly(benchmark::State& state) {
  const std::string& bytes = WorkbookBytes();
  for (auto _ : state) {
    const auto tables = ExportLib::ReadWorkbook(bytes);
    benchmark::DoNotOptimize(tables.size());
  }
  state.counters["workbook_MB"] = static_cast<double>(bytes.size()) / 1e6;
}

void WholeExport(benchmark::State& state) {
  const std::string& bytes = WorkbookBytes();
  std::vector<const ExportLib::RecordSheet*> sheets;
  // These are borrowed pointers; the static vector in `Sheets` owns the record sheets until the
  // program exits.
  for (const auto& sheet : Sheets()) sheets.push_back(sheet.get());
  const ExportLib::Exporters::DefaultExporter exporter(sheets, {});
  for (auto _ : state) {
    const auto collections = exporter.GetDefCollections(ExportLib::ReadWorkbook(bytes));
    const std::string json = ExportLib::Exporters::WriteCollections(collections);
    benchmark::DoNotOptimize(json.size());
    // Computed from the row constant, not counted in the output: 20 collections times 10,000 rows
    // gives 200,000.
    state.counters["records"] = static_cast<double>(collections.size() * kSheetRows);
  }
}

}  // namespace

// With one iteration, the reported time is a single sample and not an average.
BENCHMARK(WorkbookReadOnly)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(WholeExport)->Unit(benchmark::kMillisecond)->Iterations(1);
