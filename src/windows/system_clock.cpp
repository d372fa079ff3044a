// Local date and time and a nanosleep pause.
#include "windows/system_clock.h"

#include <cerrno>
#include <ctime>

namespace vaprix {

namespace {

std::string LocalTime(const char* format) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, format, &local);
  return text;
}

}  // namespace

std::string SystemClock::Today() const {
  return LocalTime("%m-%d-%Y");
}

std::string SystemClock::Now() const {
  return LocalTime("%m-%d-%Y %H:%M:%S");
}

void SystemPause::Sleep(int milliseconds) {
  if (milliseconds <= 0) return;
  timespec left{milliseconds / 1000, static_cast<long>(milliseconds % 1000) * 1000000L};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

}  // namespace vaprix
