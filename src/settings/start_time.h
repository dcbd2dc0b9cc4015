// OCconfig.ini's start time of day, "H:MM" or "H:MM:SS", read one way by the start state, the
// recordings' header and the advanced options, so that the dialog shows the time the sky starts
// at and its SAVE keeps it.
#pragma once

#include <string_view>

struct StartTimeParts {
  int hour = 12;
  int minute = 0;
  int second = 0;
  // 0 for a time read; 100020 for a text not of two or three pieces of digits, 100021 for a piece
  // out of range. Midday is given with either.
  int error = 0;
};

StartTimeParts ParseStartTime(std::wstring_view text);
