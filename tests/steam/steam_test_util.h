// Comparison of a model value with a documented value given to a number of significant digits.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

namespace vaprix::testing {

// Passes when value rounds to expected at `digits` significant digits, i.e. lies within half a
// unit of the last documented digit.
inline ::testing::AssertionResult RoundsTo(double value, double expected, int digits = 3) {
  const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(expected))) - digits + 1);
  const double error = std::fabs(value - expected);
  if (error <= 0.5 * unit * (1 + 1e-12)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "value " << value << " does not round to " << expected << " at " << digits
         << " significant digits (error " << error << ", allowed " << 0.5 * unit << ")";
}

}  // namespace vaprix::testing
