// Shortest round-trip decimals through std::to_chars.
#include "app/number_text.h"

#include <charconv>

namespace vaprix::cli {

void AppendShortest(std::string& out, double value) {
  char digits[32];  // the longest shortest form of a double takes 24 characters
  const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value);
  out.append(digits, written.ptr);
}

}  // namespace vaprix::cli
