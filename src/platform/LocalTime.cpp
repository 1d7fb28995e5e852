/*
 * Reads the realtime clock once and splits that reading into local calendar fields, with
 * milliseconds truncated from the same reading's nanoseconds.
 */
#include "platform/LocalTime.h"

#include <ctime>

namespace pellacor {

LocalTime GetLocalTime()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm parts{};
    localtime_r(&now.tv_sec, &parts);
    LocalTime t;
    t.year = parts.tm_year + 1900;
    t.month = parts.tm_mon + 1;
    t.day = parts.tm_mday;
    t.hour = parts.tm_hour;
    t.minute = parts.tm_min;
    t.second = parts.tm_sec;
    t.milliseconds = static_cast<int>(now.tv_nsec / 1000000);
    return t;
}

} // namespace pellacor
