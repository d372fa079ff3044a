// Numbers for the csv and json formats: the shortest decimal that reads back as the same
// double, with "." as the point whatever the locale.
#pragma once

#include <string>

namespace vaprix::cli {

void AppendShortest(std::string& out, double value);

}  // namespace vaprix::cli
