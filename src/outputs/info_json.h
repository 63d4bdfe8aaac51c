// The JSON of a decoded file, as `trelvo-convert --info` prints it and the CSV output's side
// file holds it: the format, the title, the file's fields and one object a spectrum (name,
// points, units, times, start, calibration, fields; the values only where asked), one line
// written as it goes. It shows of the fields what `trelvo.read` shows (limitForDisplay).
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "model/spectrum.h"

namespace trelvo {

// One line of JSON written as it goes, through a buffer of its own: a file's values may run to
// millions of numbers, and no object of them is ever held whole. Texts and numbers take the
// forms nlohmann-json gives them; a NaN or an infinity, which JSON has no number for, is the
// text "NaN", "Infinity" or "-Infinity", so that the three stay apart.
class JsonLine {
  public:
    explicit JsonLine(std::ostream& out, std::string_view lineEnd = "\n")
        : out_(out), lineEnd_(lineEnd) {}
    ~JsonLine() { flush(); }
    JsonLine(const JsonLine&) = delete;
    JsonLine& operator=(const JsonLine&) = delete;

    void open(char bracket);
    void close(char bracket);
    void key(std::string utf8); // a key of the object under way; its value follows
    void text(std::string utf8);
    void number(double v);
    void integer(long long v);
    void literal(std::string_view word); // null, true, false
    void end();                          // the line end, and everything written out

  private:
    void separate();
    void put(char c);
    void put(std::string_view s);
    void flush();

    static constexpr std::size_t kFlushAt = 64 << 10;
    std::ostream& out_;
    std::string lineEnd_;
    std::string buffer_;
    bool first_ = true;
};

// The model of one file as one line of JSON: "source", then its format, title and fields, and
// its spectra (with their values where `values`); where `schema` is given, a first member
// "schema" says the form. The name of a spectrum without one is the file's title; texts lose
// the line ends that close them; of a file of very many fields or of very long values, what
// limitForDisplay keeps.
void writeInfo(std::ostream& out, std::string_view source, const Decoded& d, bool values,
               std::optional<int> schema = std::nullopt, std::string_view lineEnd = "\n");

} // namespace trelvo
