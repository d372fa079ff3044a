// The real clock (today's local date) and the real pause, for the program run in a terminal.
#pragma once

#include "windows/devices.h"

namespace vaprix {

class SystemClock final : public Clock {
 public:
  std::string Today() const override;  // "MM-DD-YYYY", local time
};

class SystemPause final : public Pause {
 public:
  void Sleep(int milliseconds) override;  // sleeps the whole time even across signals
};

}  // namespace vaprix
