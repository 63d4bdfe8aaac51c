// The clock: seconds since midnight and the current date and time. The programs use the
// system clock; tests inject their own so that waits need not take real time.
#pragma once

#include "runtime/dates.h"

namespace trelvo {

class Clock {
  public:
    virtual ~Clock() = default;
    virtual double secondsSinceMidnight() = 0; // with a fraction
    virtual DateTime now() = 0;                // local date and time
};

class SystemClock : public Clock {
  public:
    double secondsSinceMidnight() override;
    DateTime now() override;
};

} // namespace trelvo
