// Arithmetic helpers of the property model whose faults must show as the right floating-point
// flag.
#pragma once

#include <cmath>

namespace vaprix {

// Natural logarithm. A logarithm of zero counts as an invalid argument like that of a negative
// number, so it raises the invalid flag rather than the division-by-zero flag of std::log(0).
inline double Ln(double x) {
  return std::log(x > 0 ? x : x - 1.0);
}

}  // namespace vaprix
