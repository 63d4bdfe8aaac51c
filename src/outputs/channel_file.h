// The channel file: an optional heading (SPE, 8 lines; SPO, 1 line) and the count block, the
// values eight to a line, each right-aligned in 8 characters, CR LF after every eighth value
// and none after the last line when the count is not a multiple of 8. By convention the first
// two values are the live and the real time in seconds.
#pragma once

#include <string>
#include <string_view>

#include "runtime/textfile.h"

namespace trelvo {

// Writes values into a count block one after the other.
class CountBlock {
  public:
    explicit CountBlock(TextWriter& out) : out_(out) {}
    void add(std::string_view text);                     // right-aligned in 8 characters
    void add(double v, Precision p = Precision::Double); // short number text
    void addInteger(long long v);                        // integer text
    long count() const { return count_; }

  private:
    TextWriter& out_;
    long count_ = 0;
};

// Line 6 of the SPE heading from two time texts: each preceded by as many blanks as the
// difference between 10 and its length.
std::string speTimesLine(std::string_view live, std::string_view real);
std::string speTimesLine(double live, double real);
// The same line with each text right-aligned in 10 characters (no blanks added to a text of
// 10 characters or more).
std::string speTimesLineAligned(std::string_view live, std::string_view real);

// The SPE heading: identification text, "dd-mm-yyyy  hh:mm:ss", the times line and the range
// line "         0" + (nValues - 1) right-aligned in 10.
void writeSpeHeading(TextWriter& out, std::string_view id, std::string_view measured,
                     std::string_view timesLine, double nValues);
// The SPO heading: nValues written as a number, blanks up to the next print zone, "0".
void writeSpoHeading(TextWriter& out, double nValues);

// The text that leads the acquisition start a channel file may carry after its count block
// (the "/time" switch); the values end where it stands.
inline constexpr std::string_view kAcquisitionStartText = "Acq_Start_time: ";

} // namespace trelvo
