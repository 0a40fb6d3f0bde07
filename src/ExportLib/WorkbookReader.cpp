#include "ExportLib/WorkbookReader.h"

#include <minizip/unzip.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace TW::RH::ExportLib {

namespace {

// ---- zip over memory -----------------------------------------------------------------------------

struct MemoryStream {
  std::string_view bytes;
  uint64_t position = 0;
};

voidpf OpenMemory(voidpf opaque, const void*, int) {
  auto* stream = static_cast<MemoryStream*>(opaque);
  stream->position = 0;
  return stream;
}
uLong ReadMemory(voidpf, voidpf handle, void* buffer, uLong size) {
  auto* stream = static_cast<MemoryStream*>(handle);
  const uint64_t left = stream->bytes.size() - std::min<uint64_t>(stream->position, stream->bytes.size());
  const uint64_t count = std::min<uint64_t>(size, left);
  if (count > 0) std::memcpy(buffer, stream->bytes.data() + stream->position, count);
  stream->position += count;
  return static_cast<uLong>(count);
}
uLong WriteMemory(voidpf, voidpf, const void*, uLong) {
  return 0;
}
ZPOS64_T TellMemory(voidpf, voidpf handle) {
  return static_cast<MemoryStream*>(handle)->position;
}
long SeekMemory(voidpf, voidpf handle, ZPOS64_T offset, int origin) {
  auto* stream = static_cast<MemoryStream*>(handle);
  uint64_t base = 0;
  switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET:
      base = 0;
      break;
    case ZLIB_FILEFUNC_SEEK_CUR:
      base = stream->position;
      break;
    case ZLIB_FILEFUNC_SEEK_END:
      base = stream->bytes.size();
      break;
    default:
      return -1;
  }
  if (offset > stream->bytes.size() || base + offset > stream->bytes.size()) return -1;
  stream->position = base + offset;
  return 0;
}
int CloseMemory(voidpf, voidpf) {
  return 0;
}
int ErrorMemory(voidpf, voidpf) {
  return 0;
}

struct ZipCloser {
  void operator()(void* zip) const { unzClose(zip); }
};

class ZipReader {
 public:
  ZipReader(std::string_view bytes, uint64_t maxEntryBytes, uint64_t maxTotalBytes)
      : stream_{bytes, 0}, maxEntryBytes_(maxEntryBytes), maxTotalBytes_(maxTotalBytes) {
    zlib_filefunc64_def functions{};
    functions.zopen64_file = &OpenMemory;
    functions.zread_file = &ReadMemory;
    functions.zwrite_file = &WriteMemory;
    functions.ztell64_file = &TellMemory;
    functions.zseek64_file = &SeekMemory;
    functions.zclose_file = &CloseMemory;
    functions.zerror_file = &ErrorMemory;
    functions.opaque = &stream_;
    zip_.reset(unzOpen2_64("workbook", &functions));
    if (!zip_) throw WorkbookError("the workbook is not a zip archive");
  }

  [[nodiscard]] bool Has(const std::string& entry) const {
    return unzLocateFile(zip_.get(), entry.c_str(), 1) == UNZ_OK;
  }

  // The entry's bytes, or none when it is absent.
  [[nodiscard]] std::optional<std::string> Read(const std::string& entry) const {
    if (unzLocateFile(zip_.get(), entry.c_str(), 1) != UNZ_OK) return std::nullopt;
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(zip_.get(), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
      throw WorkbookError("broken zip entry " + entry);
    if (info.uncompressed_size > maxEntryBytes_) throw TooLarge(entry);
    if (info.uncompressed_size > maxTotalBytes_ - inflated_) throw TooLargeInAll();
    if (unzOpenCurrentFile(zip_.get()) != UNZ_OK) throw WorkbookError("broken zip entry " + entry);
    std::string out;
    char buffer[65536];
    for (;;) {
      const int count = unzReadCurrentFile(zip_.get(), buffer, sizeof buffer);
      if (count < 0) {
        unzCloseCurrentFile(zip_.get());
        throw WorkbookError("broken zip entry " + entry);
      }
      if (count == 0) break;
      // The header's size may lie; the bytes inflated are what counts.
      if (out.size() + static_cast<size_t>(count) > maxEntryBytes_) {
        unzCloseCurrentFile(zip_.get());
        throw TooLarge(entry);
      }
      if (static_cast<uint64_t>(count) > maxTotalBytes_ - inflated_) {
        unzCloseCurrentFile(zip_.get());
        throw TooLargeInAll();
      }
      inflated_ += static_cast<uint64_t>(count);
      out.append(buffer, static_cast<size_t>(count));
    }
    if (unzCloseCurrentFile(zip_.get()) != UNZ_OK) throw WorkbookError("broken zip entry " + entry);
    return out;
  }

 private:
  [[nodiscard]] WorkbookError TooLarge(const std::string& entry) const {
    return WorkbookError("the workbook entry " + entry + " is larger than " +
                         std::to_string(maxEntryBytes_ / (1024 * 1024)) + " MB");
  }

  [[nodiscard]] WorkbookError TooLargeInAll() const {
    return WorkbookError("the workbook's entries inflate to more than " +
                         std::to_string(maxTotalBytes_ / (1024 * 1024)) + " MB in all");
  }

  MemoryStream stream_;
  uint64_t maxEntryBytes_;
  uint64_t maxTotalBytes_;
  // Bytes inflated by every read so far; a sheet's entry read again counts again.
  mutable uint64_t inflated_ = 0;
  std::unique_ptr<void, ZipCloser> zip_;
};

// ---- shared helpers ------------------------------------------------------------------------------

pugi::xml_document ParseXml(const std::string& text, const std::string& entry) {
  pugi::xml_document document;
  const auto result =
      document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
  if (!result) throw WorkbookError("broken XML in " + entry + ": " + result.description());
  return document;
}

// The element name without its namespace prefix: the prefixes are the writer's choice.
std::string_view LocalName(const pugi::xml_node& node) {
  const std::string_view name = node.name();
  const auto colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

const char* Attribute(const pugi::xml_node& node, std::string_view localName) {
  for (const auto& attribute : node.attributes()) {
    std::string_view name = attribute.name();
    const auto colon = name.find(':');
    if (colon != std::string_view::npos) name = name.substr(colon + 1);
    if (name == localName) return attribute.value();
  }
  return nullptr;
}

pugi::xml_node Child(const pugi::xml_node& node, std::string_view localName) {
  for (const auto& child : node.children()) {
    if (child.type() == pugi::node_element && LocalName(child) == localName) return child;
  }
  return {};
}

std::optional<double> ParseNumber(const char* text) {
  if (text == nullptr || *text == '\0') return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(text, &end);
  if (end == text || *end != '\0' || !std::isfinite(value)) return std::nullopt;
  return value;
}

class CellBudget {
 public:
  explicit CellBudget(uint64_t limit) : limit_(limit) {}
  void Take(uint64_t count) {
    if (count > limit_ - used_)
      throw WorkbookError("the workbook holds more than " + std::to_string(limit_) + " cells");
    used_ += count;
  }

 private:
  uint64_t limit_;
  uint64_t used_ = 0;
};

void CheckSheetCount(size_t count, const WorkbookLimits& limits) {
  if (count > limits.maxSheets)
    throw WorkbookError("the workbook holds more than " + std::to_string(limits.maxSheets) + " sheets");
}

// ---- xlsx ----------------------------------------------------------------------------------------

// A string item's text: its <t>, or the <t> of each rich-text run <r> in order; phonetic hints (<rPh>)
// are not part of the text.
std::string StringItemText(const pugi::xml_node& item) {
  std::string out;
  for (const auto& child : item.children()) {
    if (child.type() != pugi::node_element) continue;
    const auto name = LocalName(child);
    if (name == "t") out += child.text().get();
    if (name == "r") out += Child(child, "t").text().get();
  }
  return out;
}

// "B12" -> column 1 (0-based); none for a reference without letters or past column XFD.
std::optional<uint32_t> ColumnOf(std::string_view reference) {
  uint32_t column = 0;
  size_t letters = 0;
  while (letters < reference.size() && reference[letters] >= 'A' && reference[letters] <= 'Z') {
    column = column * 26 + static_cast<uint32_t>(reference[letters] - 'A' + 1);
    if (++letters > 3) return std::nullopt;
  }
  if (letters == 0 || column > 16384) return std::nullopt;
  return column - 1;
}

// A relationship's target, relative to the workbook part's folder unless it starts with "/".
std::string ResolveTarget(const std::string& target) {
  if (!target.empty() && target.front() == '/') return target.substr(1);
  return "xl/" + target;
}

CellValue XlsxCell(const pugi::xml_node& cell, const std::vector<std::string>& shared) {
  const std::string_view type = cell.attribute("t").value();
  const pugi::xml_node value = Child(cell, "v");
  const char* text = value.text().get();
  if (type == "s") {
    const auto index = ParseNumber(text);
    if (!index || *index < 0 || *index >= static_cast<double>(shared.size()) ||
        *index != static_cast<uint64_t>(*index))
      throw WorkbookError("a cell names a shared string that does not exist");
    return CellValue::Text(shared[static_cast<size_t>(*index)]);
  }
  if (type == "inlineStr") return CellValue::Text(StringItemText(Child(cell, "is")));
  if (type == "str" || type == "e") return CellValue::Text(text);
  if (type == "b") return CellValue::Bool(std::string_view(text) == "1" || std::string_view(text) == "true");
  if (type == "d") return CellValue::Date(text);
  if (!value) return {};
  const auto number = ParseNumber(text);
  if (!number) throw WorkbookError(std::string("a number cell holds \"") + text + "\"");
  return CellValue::Number(*number);
}

TableSet ReadXlsx(const ZipReader& zip, const WorkbookLimits& limits) {
  const auto workbookText = zip.Read("xl/workbook.xml");
  if (!workbookText) throw WorkbookError("the workbook has no xl/workbook.xml");
  const auto workbook = ParseXml(*workbookText, "xl/workbook.xml");

  std::map<std::string, std::string> targets;
  if (const auto rels = zip.Read("xl/_rels/workbook.xml.rels")) {
    const auto document = ParseXml(*rels, "xl/_rels/workbook.xml.rels");
    for (const auto& node : document.select_nodes("//*[local-name()='Relationship']")) {
      targets[node.node().attribute("Id").value()] = ResolveTarget(node.node().attribute("Target").value());
    }
  }

  std::vector<std::string> shared;
  if (const auto strings = zip.Read("xl/sharedStrings.xml")) {
    const auto document = ParseXml(*strings, "xl/sharedStrings.xml");
    for (const auto& item : document.document_element().children()) {
      if (item.type() == pugi::node_element && LocalName(item) == "si")
        shared.push_back(StringItemText(item));
    }
  }

  const auto sheets = workbook.select_nodes("//*[local-name()='sheets']/*[local-name()='sheet']");
  CheckSheetCount(sheets.size(), limits);
  CellBudget budget(limits.maxCells);
  TableSet tables;
  size_t position = 0;
  for (const auto& sheetNode : sheets) {
    ++position;
    const auto sheet = sheetNode.node();
    Table table;
    table.name = sheet.attribute("name").value();
    const char* id = Attribute(sheet, "id");
    std::string path = "xl/worksheets/sheet" + std::to_string(position) + ".xml";
    if (id != nullptr) {
      if (const auto target = targets.find(id); target != targets.end()) path = target->second;
    }
    const auto sheetText = zip.Read(path);
    if (!sheetText) throw WorkbookError("the sheet \"" + table.name + "\" has no part " + path);
    const auto document = ParseXml(*sheetText, path);
    const auto data = Child(document.document_element(), "sheetData");
    for (const auto& rowNode : data.children()) {
      if (rowNode.type() != pugi::node_element || LocalName(rowNode) != "row") continue;
      // Rows without cells may be left out of the part; they are kept as empty rows, so a row's index
      // is its number in the sheet.
      if (const auto number = ParseNumber(rowNode.attribute("r").value());
          number && *number >= 1 && *number <= 1048576) {
        const auto index = static_cast<size_t>(*number) - 1;
        if (index > table.rows.size()) {
          budget.Take(index - table.rows.size());
          table.rows.resize(index);
        }
      }
      Row row;
      uint32_t next = 0;
      for (const auto& cellNode : rowNode.children()) {
        if (cellNode.type() != pugi::node_element || LocalName(cellNode) != "c") continue;
        uint32_t column = next;
        if (const char* reference = cellNode.attribute("r").value(); *reference != '\0') {
          const auto parsed = ColumnOf(reference);
          if (!parsed) throw WorkbookError(std::string("a cell has the reference \"") + reference + "\"");
          column = *parsed;
        }
        CellValue value = XlsxCell(cellNode, shared);
        next = column + 1;
        if (value.kind == CellValue::Kind::Empty) continue;
        if (column < row.size()) {
          row[column] = std::move(value);
          continue;
        }
        budget.Take(column + 1 - row.size());
        row.resize(column + 1);
        row[column] = std::move(value);
      }
      budget.Take(row.empty() ? 1 : 0);
      table.rows.push_back(std::move(row));
    }
    tables.push_back(std::move(table));
  }
  return tables;
}

// ---- OpenDocument --------------------------------------------------------------------------------

// Spans and row groups nest; each level costs stack, so a file may nest only this deep.
constexpr int kMaxNesting = 64;

void AppendParagraphText(const pugi::xml_node& node, std::string& out, int depth = 0) {
  if (depth > kMaxNesting) throw WorkbookError("a cell's text nests too deep");
  for (const auto& child : node.children()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
      out += child.value();
      continue;
    }
    if (child.type() != pugi::node_element) continue;
    const auto name = LocalName(child);
    if (name == "s") {
      const char* count = Attribute(child, "c");
      const long spaces = count != nullptr ? std::strtol(count, nullptr, 10) : 1;
      out.append(static_cast<size_t>(std::clamp(spaces, 1L, 1000L)), ' ');
    } else if (name == "tab") {
      out += '\t';
    } else if (name == "line-break") {
      out += '\n';
    } else if (name != "annotation") {
      AppendParagraphText(child, out, depth + 1);
    }
  }
}

CellValue OdsCell(const pugi::xml_node& cell) {
  const char* type = Attribute(cell, "value-type");
  const std::string_view kind = type != nullptr ? type : "";
  if (kind == "float" || kind == "percentage" || kind == "currency") {
    const auto number = ParseNumber(Attribute(cell, "value"));
    if (!number) throw WorkbookError("a number cell has no number");
    return CellValue::Number(*number);
  }
  if (kind == "boolean") {
    const char* value = Attribute(cell, "boolean-value");
    return CellValue::Bool(value != nullptr && std::string_view(value) == "true");
  }
  if (kind == "date") {
    const char* value = Attribute(cell, "date-value");
    return CellValue::Date(value != nullptr ? value : "");
  }
  if (kind == "time") {
    const char* value = Attribute(cell, "time-value");
    return CellValue::Text(value != nullptr ? value : "");
  }
  if (kind.empty()) return {};
  if (const char* value = Attribute(cell, "string-value")) return CellValue::Text(value);
  std::string text;
  bool first = true;
  for (const auto& child : cell.children()) {
    if (child.type() != pugi::node_element || LocalName(child) != "p") continue;
    if (!first) text += '\n';
    first = false;
    AppendParagraphText(child, text);
  }
  return CellValue::Text(std::move(text));
}

uint64_t Repeats(const pugi::xml_node& node, const char* attribute) {
  const char* text = Attribute(node, attribute);
  if (text == nullptr) return 1;
  char* end = nullptr;
  const unsigned long long count = std::strtoull(text, &end, 10);
  if (end == text || count == 0) return 1;
  return count;
}

class OdsSheetReader {
 public:
  OdsSheetReader(Table& table, CellBudget& budget) : table_(table), budget_(budget) {}

  void ReadRows(const pugi::xml_node& parent, int depth = 0) {
    if (depth > kMaxNesting)
      throw WorkbookError("the row groups of sheet \"" + table_.name + "\" nest too deep");
    for (const auto& node : parent.children()) {
      if (node.type() != pugi::node_element) continue;
      const auto name = LocalName(node);
      if (name == "table-row") {
        ReadRow(node);
      } else if (name == "table-header-rows" || name == "table-row-group" || name == "table-rows") {
        ReadRows(node, depth + 1);
      }
    }
  }

 private:
  void ReadRow(const pugi::xml_node& rowNode) {
    Row row;
    uint64_t pendingEmpty = 0;
    for (const auto& cellNode : rowNode.children()) {
      if (cellNode.type() != pugi::node_element) continue;
      const auto name = LocalName(cellNode);
      if (name != "table-cell" && name != "covered-table-cell") continue;
      const uint64_t count = Repeats(cellNode, "number-columns-repeated");
      CellValue value = OdsCell(cellNode);
      if (value.kind == CellValue::Kind::Empty) {
        pendingEmpty += count;
        continue;
      }
      budget_.Take(pendingEmpty);
      budget_.Take(count);
      row.resize(row.size() + pendingEmpty);
      pendingEmpty = 0;
      for (uint64_t i = 0; i < count; ++i) row.push_back(value);
    }
    const uint64_t count = Repeats(rowNode, "number-rows-repeated");
    if (row.empty()) {
      pendingRows_ += count;
      return;
    }
    budget_.Take(pendingRows_);
    table_.rows.resize(table_.rows.size() + pendingRows_);
    pendingRows_ = 0;
    for (uint64_t i = 0; i < count; ++i) {
      budget_.Take(row.size());
      table_.rows.push_back(row);
    }
  }

  Table& table_;
  CellBudget& budget_;
  // Empty rows seen since the last non-empty one: kept only when a non-empty row follows.
  uint64_t pendingRows_ = 0;
};

TableSet ReadOds(const ZipReader& zip, const WorkbookLimits& limits) {
  const auto content = zip.Read("content.xml");
  if (!content) throw WorkbookError("the workbook has no content.xml");
  const auto document = ParseXml(*content, "content.xml");
  const auto body = Child(document.document_element(), "body");
  const auto spreadsheet = Child(body, "spreadsheet");
  if (!spreadsheet) throw WorkbookError("the OpenDocument file holds no spreadsheet");
  std::vector<pugi::xml_node> sheets;
  for (const auto& node : spreadsheet.children()) {
    if (node.type() == pugi::node_element && LocalName(node) == "table") sheets.push_back(node);
  }
  CheckSheetCount(sheets.size(), limits);
  CellBudget budget(limits.maxCells);
  TableSet tables;
  for (const auto& sheet : sheets) {
    Table table;
    const char* name = Attribute(sheet, "name");
    table.name = name != nullptr ? name : "";
    OdsSheetReader(table, budget).ReadRows(sheet);
    tables.push_back(std::move(table));
  }
  return tables;
}

}  // namespace

TableSet ReadWorkbook(std::string_view bytes, const WorkbookLimits& limits) {
  const ZipReader zip(bytes, limits.maxEntryBytes, limits.maxTotalBytes);
  if (zip.Has("[Content_Types].xml")) return ReadXlsx(zip, limits);
  if (const auto mimetype = zip.Read("mimetype")) {
    if (mimetype->starts_with("application/vnd.oasis.opendocument.spreadsheet")) return ReadOds(zip, limits);
    throw WorkbookError("the OpenDocument file is not a spreadsheet (" + *mimetype + ")");
  }
  throw WorkbookError("the workbook is neither .xlsx nor .ods");
}

}  // namespace TW::RH::ExportLib
