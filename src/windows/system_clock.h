// The real clock (the local date and time) and the real pause, for the program run in a terminal.
#pragma once

#include "windows/devices.h"

namespace vaprix {

class SystemClock final : public Clock {
 public:
  std::string Today() const override;  // "MM-DD-YYYY", local time
  std::string Now() const override;    // "MM-DD-YYYY HH:MM:SS", local time
};

class SystemPause final : public Pause {
 public:
  void Sleep(int milliseconds) override;  // sleeps the whole time even across signals
};

}  // namespace vaprix
