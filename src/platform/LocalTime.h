// Local wall-clock time with milliseconds (the generation stamp).
#pragma once

namespace pellacor {

struct LocalTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int milliseconds = 0;
};

LocalTime GetLocalTime();

} // namespace pellacor
