// A run-time error of the program's own making (not a floating-point fault): carried to the
// error trap with its code.
#pragma once

namespace vaprix {

namespace error_code {
inline constexpr int kInvalid = 5;      // invalid operation or function argument
inline constexpr int kOverflow = 6;     // numeric overflow
inline constexpr int kOutOfMemory = 7;  // out of memory, window stack full
inline constexpr int kDivisionByZero = 11;
}  // namespace error_code

struct RunTimeError {
  int code = 0;
};

}  // namespace vaprix
