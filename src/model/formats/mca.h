// What the conversions of the multichannel-analyser files take from a file beyond the common
// model (see FormatValues): times as the file stores them, values a file holds past its whole
// channels, the texts a conversion copies as they stand. Each decoder in src/readers/mca/ fills
// its format's struct; the fields it shows stay in `fileMeta` and `meta` beside them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/spectrum.h"

namespace trelvo {

// Genie2K CNF: the time record as stored, in 100 ns units (the start since 17-Nov-1858, the
// durations uncomplemented); none when the file holds no time record.
struct CnfValues : FormatValues {
    struct TimeRecord {
        std::uint64_t startTicks = 0;
        std::uint64_t realTicks = 0;
        std::uint64_t liveTicks = 0;
    };
    std::optional<TimeRecord> times;
};

// ORTEC CHN: the real time as stored, in 20 ms units.
struct ChnValues : FormatValues {
    std::int32_t realTicks = 0;
};

// Canberra S-100: the file's length, by which the conversion counts channels, and the times as
// stored (10 ms units), each none when the file does not hold it whole.
struct S100Values : FormatValues {
    std::int64_t fileLength = 0;
    std::optional<std::uint32_t> liveTicks, realTicks;
};

// Canberra 35/40: a last block that runs past the end of the file still gives its values, the
// first cut short by the end and every one after it the same value (none when the blocks end
// within the file).
struct S35Values : FormatValues {
    std::int64_t valuePastEnd = 0;
    long valuesPastEnd = 0;
};

// Old Canberra MCA (".bin"): the value the end of the file cuts short, its missing bytes those
// of the value before it; none when the file ends after a whole value.
struct OldMcaValues : FormatValues {
    std::optional<std::int64_t> valueCutShort;
};

// Bruker/AXS SDD XML: the header elements as the file gives them (the times in milliseconds,
// the date and time as texts); each none when the file lacks it.
struct SpxValues : FormatValues {
    std::optional<double> realTime, liveTime;
    std::optional<std::string> date, time;
    double channelCount = 0; // the number of channels the file declares
};

// FastComtec MPA3, the file as a whole: the data form ("spe", "emsa", "asc", "dat", or what
// else the file names; none when the file's name gives no ".mpa" or ".mp" form) and the
// "sephead" value (1: the spectra are in files of their own).
struct MpaValues : FormatValues {
    std::optional<std::string> dataForm;
    double spectraSeparated = 0;
};

// FastComtec MPA3, one active ADC: its index (0 for ADC1), its number of channels, and the
// lines of its "spe" or "emsa" data block as they stand (CR LF after each; empty for the other
// forms).
struct MpaAdcValues : FormatValues {
    int adc = 0;
    long range = 0;
    std::string block;
};

// Generic XML point lists: the texts of the two elements of each point, as they stand.
struct XmlPointTexts : FormatValues {
    std::vector<std::pair<std::string, std::string>> points;
};

// Comma-separated tables, the file as a whole: the number of fields of the heading, and
// whether the fields end inside a record.
struct CsvValues : FormatValues {
    std::size_t columns = 0;
    bool endsInsideRecord = false;
};

// Comma-separated tables, one column: the fields that are texts, in record order, each with
// its record number (1 for the first record).
struct CsvColumnTexts : FormatValues {
    std::vector<std::pair<std::size_t, std::string>> texts;
};

// Old TA Instruments TGA/DSC: the lines of the heading, up to and including the "Time" line.
struct TaThermalValues : FormatValues {
    std::vector<std::string> headingLines;
};

// N42, the file as a whole: the decoder's notices about it (a measurement that holds no values).
struct N42Values : FormatValues {
    std::vector<std::string> notices;
};

// N42, one spectrum: the element it comes from ("Spectrum"; "GrossCounts" or "DoseRate" in a
// file without spectra), and the decoder's notices about it (a start or a duration that is none).
struct N42SpectrumValues : FormatValues {
    std::string kind;
    std::vector<std::string> notices;
};

} // namespace trelvo
