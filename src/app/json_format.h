// The json format: one object a case on a line of its own, with the csv format's column names
// as keys, numbers as numbers and a value that does not apply or could not be computed as null.
#pragma once

#include <string>
#include <vector>

#include "app/case_columns.h"

namespace vaprix::cli {

void AppendJsonObject(std::string& out, CaseKind kind, const std::vector<ColumnValue>& columns);

}  // namespace vaprix::cli
