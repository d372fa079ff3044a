// The csv format: a line of column names, then one line of columns a case (RFC 4180: a text
// with a comma, a quote or a line end is quoted, its quotes doubled).
#pragma once

#include <string>
#include <vector>

#include "app/case_columns.h"

namespace vaprix::cli {

void AppendCsvHeader(std::string& out, CaseKind kind);
void AppendCsvRow(std::string& out, const std::vector<ColumnValue>& columns);

}  // namespace vaprix::cli
