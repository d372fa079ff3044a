// Writing json objects.
#include "app/json_format.h"

#include <cstdio>

#include "app/number_text.h"

namespace vaprix::cli {

namespace {

// A json string; the texts are UTF-8 (messages quote other bytes as \xNN), so only quotes,
// backslashes and control characters need escapes.
void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  for (char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    if (ch == '"' || ch == '\\') {
      out += '\\';
      out += ch;
    } else if (byte < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04X", byte);
      out += escape;
    } else {
      out += ch;
    }
  }
  out += '"';
}

}  // namespace

void AppendJsonObject(std::string& out, CaseKind kind, const std::vector<ColumnValue>& columns) {
  const auto names = ColumnNames(kind);
  out += '{';
  for (size_t i = 0; i < columns.size() && i < names.size(); ++i) {
    if (i > 0) out += ',';
    AppendJsonString(out, names[i]);
    out += ':';
    if (columns[i].number)
      AppendShortest(out, *columns[i].number);
    else if (columns[i].text)
      AppendJsonString(out, *columns[i].text);
    else
      out += "null";
  }
  out += "}\n";
}

}  // namespace vaprix::cli
