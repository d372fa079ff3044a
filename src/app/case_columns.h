// The columns of a computed case, as the csv and json formats carry them: a name for each, and a
// number at full precision, a text, or nothing where a value does not apply or could not be
// computed (a value the results window shows as dashes).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/case_input.h"
#include "steam/steam_coefficients.h"

namespace vaprix::cli {

struct ColumnValue {
  std::optional<double> number;
  std::optional<std::string> text;  // the state and the warning; never both set
};

// The column names of a kind, in their order.
std::span<const std::string_view> ColumnNames(CaseKind kind);

// The columns of a computed case; `warnings` are all of the case's warnings, most serious first
// (the warning column holds all of them, separated by " | ").
std::vector<ColumnValue> SteamColumns(const SteamCase& steam,
                                      const std::vector<std::string>& warnings);
std::vector<ColumnValue> TurbineColumns(const TurbineCase& turbine,
                                        const std::vector<std::string>& warnings);
// The columns of a line that holds no case: every value empty, the message as the warning.
std::vector<ColumnValue> MessageColumns(CaseKind kind, const std::string& message);

}  // namespace vaprix::cli
