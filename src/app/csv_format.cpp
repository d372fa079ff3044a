// Writing csv lines.
#include "app/csv_format.h"

#include "app/number_text.h"

namespace vaprix::cli {

namespace {

void AppendCsvText(std::string& out, const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) {
    out += text;
    return;
  }
  out += '"';
  for (char ch : text) {
    if (ch == '"') out += '"';
    out += ch;
  }
  out += '"';
}

}  // namespace

void AppendCsvHeader(std::string& out, CaseKind kind) {
  bool first = true;
  for (std::string_view name : ColumnNames(kind)) {
    if (!first) out += ',';
    out += name;
    first = false;
  }
  out += '\n';
}

void AppendCsvRow(std::string& out, const std::vector<ColumnValue>& columns) {
  bool first = true;
  for (const ColumnValue& column : columns) {
    if (!first) out += ',';
    first = false;
    if (column.number) AppendShortest(out, *column.number);
    if (column.text) AppendCsvText(out, *column.text);
  }
  out += '\n';
}

}  // namespace vaprix::cli
