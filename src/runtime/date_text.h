// Dates and times of day as instruments write them in text headers ("17-11-2018", "2018-11-17",
// "7/1/19", "14:05:09", "14:05"): lenient enough for the writers seen, strict enough that a
// text that is no date is never taken for one.
#pragma once

#include <optional>
#include <string_view>

#include "runtime/dates.h"

namespace trelvo {

// Day, month and year (or year, month and day when the text begins with four digits),
// separated by "-" or "/"; a two-digit year below 30 is in the 2000s. None when the text is
// not a valid date.
std::optional<DateTime> dayMonthYear(std::string_view text);
// Hours and minutes, seconds optional, separated by ":". None when the text is not a valid
// time of day. The date part of the result is 30-Dec-1899.
std::optional<DateTime> clockTime(std::string_view text);

} // namespace trelvo
