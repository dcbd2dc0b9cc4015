// The one reader of OCconfig.ini's start time, over the times a technician writes by hand.
#include "src/settings/start_time.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The text to parse with the expected hour, minute, second and error number.
struct StartTimeCase {
  const wchar_t* text;
  StartTimeParts parts;
};

TEST(StartTimeTest, HoursAndMinutesWithOrWithoutSeconds) {
  for (const StartTimeCase& c : {
           // Accepted forms are H:MM and H:MM:SS. Everything else gives 12:00:00 with an error:
           // 100021 when a field is out of range, as with 25 hours or 60 minutes, and 100020 when
           // the text does not have the form, the empty string included.
           StartTimeCase{L"21:30", {21, 30, 0, 0}},
           StartTimeCase{L"21:05:09", {21, 5, 9, 0}},
           StartTimeCase{L"7:05", {7, 5, 0, 0}},
           StartTimeCase{L"00:00:00", {0, 0, 0, 0}},
           StartTimeCase{L"23:59:59", {23, 59, 59, 0}},
           StartTimeCase{L"25:00:00", {12, 0, 0, 100021}},
           StartTimeCase{L"21:60", {12, 0, 0, 100021}},
           StartTimeCase{L"12.30", {12, 0, 0, 100020}},
           StartTimeCase{L"21-05-09", {12, 0, 0, 100020}},
           StartTimeCase{L"21:30:", {12, 0, 0, 100020}},
           StartTimeCase{L"21::30", {12, 0, 0, 100020}},
           StartTimeCase{L"1:2:3:4", {12, 0, 0, 100020}},
           StartTimeCase{L"9:3x", {12, 0, 0, 100020}},
           StartTimeCase{L"now", {12, 0, 0, 100020}},
           StartTimeCase{L"", {12, 0, 0, 100020}},
       }) {
    const StartTimeParts parts = ParseStartTime(c.text);
    const std::wstring text(c.text);
    EXPECT_EQ(parts.hour, c.parts.hour) << testing::PrintToString(text);
    EXPECT_EQ(parts.minute, c.parts.minute) << testing::PrintToString(text);
    EXPECT_EQ(parts.second, c.parts.second) << testing::PrintToString(text);
    EXPECT_EQ(parts.error, c.parts.error) << testing::PrintToString(text);
  }
}

}  // namespace
