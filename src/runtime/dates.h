// Dates and times: day numbers counted from 30-Dec-1899 00:00:00 (the fraction is the time of
// day), the last modification of a file in local time, and the texts the outputs use.
#pragma once

#include <string>

namespace trelvo {

struct DateTime {
    int year = 1899, month = 12, day = 30;
    int hour = 0, minute = 0, second = 0;
};

struct Regional; // runtime/regional.h

// The date and time of a day number, to the nearest second. For a negative day number the
// whole part counts the days before 30-Dec-1899 and the fraction is the time of that day.
DateTime fromDayNumber(double dayNumber);
double toDayNumber(const DateTime& t);
DateTime fromCalendar(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
// The calendar date and time `seconds` after `epoch`, to the nearest second, on the proleptic
// Gregorian calendar (without the day-number form's reading of dates before 1899).
DateTime afterEpoch(const DateTime& epoch, double seconds);

// The last modification of a file in local time: failure 53 when the file is missing.
DateTime fileModified(const std::string& path);

std::string ddmmyyyy(const DateTime& t);    // "17-11-2018"
std::string isoDateTime(const DateTime& t); // "2018-11-17T14:05:09"
std::string hhmmss(const DateTime& t);      // "14:05:09"
std::string dateAndTime(const DateTime& t); // "17-11-2018  14:05:09" (two blanks)
// A time of day of s seconds (taken modulo a day) as "hh:mm:ss".
std::string timeOfDay(double seconds);
// A date or time in the system's short date or time form.
std::string shortDate(const DateTime& t, const Regional& r);
std::string shortTime(const DateTime& t, const Regional& r);

} // namespace trelvo
