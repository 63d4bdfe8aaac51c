// OMDAQ spectrum files (the acquisition system of ion-beam microprobes: PIXE, RBS, STIM ...).
// One spectrum per file: a header whose layout depends on its version (1 to 13), then the
// channel contents, either n plain Longs or a compact byte code.
//
//   0  Byte     header version          1  Byte  signature 42 hex ("B")
//   4  Integer  number of channels n
//   then, at anchors that depend on the version: date text (19), target text (81), beam
//   block, ADC block, calibration, radiation type, geometry and the channel data, which run
//   to the end of the file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/formats/iba.h"
#include "runtime/bytefile.h"
#include "runtime/dates.h"
#include "runtime/failure.h"

namespace trelvo {

inline constexpr std::uint8_t kOMDAQsignature = 0x42;
inline constexpr int kOMDAQversions = 13;

// Where the parts of the header of one version start (0-based offsets).
struct OMDAQlayout {
    int date;
    int target;
    int beam;
    int adc;
    int calibration;
    int radiation;
    int geometry;
    int data;
    int geometryValues; // 4 for versions 1 to 3, 5 from version 4 on
};

// The layout of a header version; nullptr for a version outside 1 to 13.
const OMDAQlayout* omdaqLayout(int version);

// The four-character name of a radiation type code; codes 8 and 9 swap places from version 5
// on. A code outside 0 to 10 is a format error (failure 63).
const char* radiationName(int version, int code);

// A file that is no OMDAQ file: its signature byte is not 42 hex, or its header version is not
// one of the thirteen (failure 63, with the byte or the version).
class OMDAQrejection : public Failure {
  public:
    enum class Why { Signature, Version };
    OMDAQrejection(Why why, int value);
    Why why() const { return why_; }
    int value() const { return value_; }

  private:
    Why why_;
    int value_;
};

// The target text as it is shown: control bytes and bytes above 176 become blanks, and the
// blanks around it are trimmed.
std::string omdaqTarget(std::string text);

// The date of the header text: "dd-mmm-yyyy" with English month abbreviations, and the time
// of day "hh:mm". Reading takes the month in any case and checks the calendar; false when the
// text is not such a date or time.
std::string omdaqDateText(const DateTime& t); // "07-Mar-2011"
std::string omdaqTimeText(const DateTime& t); // "14:05"
bool readOMDAQdate(std::string_view text, DateTime& t);
bool readOMDAQtime(std::string_view text, DateTime& t);

// The fields of the header at their places for the layout; bytes missing at the end of the
// file read as 0 (the texts as blanks). Nothing is checked here.
OMDAQheader readOMDAQheader(const ByteFile& in, int version, const OMDAQlayout& layout);

// True when the channel data are in the compact byte code: a non-zero compression flag, or a
// flag of 0 with fewer than 4 x n data bytes.
bool omdaqCoded(std::int16_t compression, std::int64_t dataLength, long n);

struct OMDAQdata {
    std::vector<std::int32_t> counts; // channels 1 to n
    bool earlyEnd = false;            // the code ended before channel n
    long filled = 0;                  // the channels the code filled
};

// Decodes the compact byte code from the current position of `in` into n channels. A count
// that cannot be completed (more than six 5-bit groups, or the file ending inside it) is a
// format error (failure 63).
OMDAQdata decodeOMDAQdata(ByteFile& in, long n);

} // namespace trelvo
