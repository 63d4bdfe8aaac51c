// Comma-separated tables (".csv") split into single-column files. The first line is the
// heading: only its commas count, and a heading of `count` fields makes records of count - 1
// fields. The rest of the file is one stream of fields (line ends do not delimit records), so
// data lines one field shorter than the heading give one record each. CsvField k of every record
// (k = 2 ... count - 1) goes to "<base>-<k-1>.dat", one value per line: a number written as a
// number, a text as it stands. The first field of a record is written nowhere.
//
// How fields are read, the way a table program reads them:
//   - a field ends at a comma or a line end; blanks around an unquoted field are dropped;
//   - a field in double quotes is taken without the quotes, as it stands: it may hold commas,
//     blanks and line ends, and "" inside it is one quote; anything between the closing quote
//     and the next comma or line end is dropped;
//   - a comma just before a line end leaves an empty field there (written as an empty line);
//   - lines that are empty or hold only blanks, blank lines at the end included, hold no field;
//   - an unquoted field that reads as a number is a number, any other field (and a number
//     beyond the range of a double) is text.
// A heading without a comma gives records of no field: nothing is written. The column files
// are kept in memory and appended to their files in batches, so a table of many columns needs
// no more open files than one; the number of columns is limited to kMaxColumns.
#include "readers/mca/mca.h"

#include "runtime/failure.h"
#include "runtime/numtext.h"
#include "runtime/paths.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

#include <algorithm>
#include <vector>

namespace trelvo {
namespace {

constexpr std::size_t kMaxColumns = 65536;
constexpr std::size_t kBatchBytes = 8u << 20;

struct CsvField {
    std::string text;
    bool quoted = false;
};

// Fields of a table read one after the other across line ends.
class FieldStream {
  public:
    FieldStream(const std::string& bytes, std::size_t from) : b_(bytes), p_(from) {}

    // The next field; false when the table holds no further field.
    bool next(CsvField& f) {
        if (trailingEmpty_) {
            trailingEmpty_ = false;
            lineDone_ = true;
            f = CsvField{};
            return true;
        }
        if (lineDone_) skipEmptyLines();
        if (p_ >= b_.size()) return false;
        f = CsvField{};
        skipBlanks();
        if (p_ < b_.size() && b_[p_] == '"') {
            f.quoted = true;
            ++p_;
            for (;;) {
                const std::size_t q = b_.find('"', p_);
                if (q == std::string::npos) {
                    f.text.append(b_, p_, std::string::npos);
                    p_ = b_.size();
                    break;
                }
                f.text.append(b_, p_, q - p_);
                p_ = q + 1;
                if (p_ < b_.size() && b_[p_] == '"') {
                    f.text += '"';
                    ++p_;
                } else {
                    break;
                }
            }
            std::size_t end = b_.find_first_of(",\r\n", p_);
            p_ = end == std::string::npos ? b_.size() : end;
        } else {
            std::size_t end = b_.find_first_of(",\r\n", p_);
            if (end == std::string::npos) end = b_.size();
            std::size_t last = end;
            while (last > p_ && b_[last - 1] == ' ') --last;
            f.text.assign(b_, p_, last - p_);
            p_ = end;
        }
        // the delimiter: a comma keeps the line going, a line end finishes it
        if (p_ < b_.size() && b_[p_] == ',') {
            ++p_;
            lineDone_ = false;
            // a comma at the end of a line (or of the file) leaves one more, empty field there
            trailingEmpty_ = atLineEnd();
        } else {
            lineDone_ = true;
        }
        return true;
    }

  private:
    const std::string& b_;
    std::size_t p_;
    bool lineDone_ = true;
    bool trailingEmpty_ = false;

    void skipBlanks() {
        while (p_ < b_.size() && b_[p_] == ' ') ++p_;
    }
    bool atLineEnd() const {
        std::size_t q = p_;
        while (q < b_.size() && b_[q] == ' ') ++q;
        return q >= b_.size() || b_[q] == '\r' || b_[q] == '\n';
    }
    // Past the line end of the line just read and any line that holds only blanks.
    void skipEmptyLines() {
        for (;;) {
            std::size_t q = p_;
            while (q < b_.size() && b_[q] == ' ') ++q;
            if (q >= b_.size()) {
                p_ = q;
                return;
            }
            if (b_[q] == '\r')
                q += q + 1 < b_.size() && b_[q + 1] == '\n' ? 2 : 1;
            else if (b_[q] == '\n')
                ++q;
            else
                return;
            p_ = q;
        }
    }
};

// The line a field becomes in its column file.
std::string columnLine(const CsvField& f, char decimalSeparator) {
    double v = 0;
    bool numeric = false;
    try {
        numeric = !f.quoted && parseNumber(f.text, v);
    } catch (const Failure&) {
        // a number too large for a double stays the text it is
    }
    if (numeric) return asNumber(v, Precision::Double, decimalSeparator) + "\r\n";
    return f.text + "\r\n";
}

} // namespace

void ExtrCSV(std::string& specinName, Session& s) {
    TextReader in(specinName);
    const std::string heading = in.readLine();
    const std::size_t count =
        static_cast<std::size_t>(std::count(heading.begin(), heading.end(), ',')) + 1;
    s.message("Found " + std::to_string(count) + " arguments");
    if (count < 2) return; // a record of no field: nothing to read or write
    const std::size_t files = count - 2;
    if (files > kMaxColumns) {
        s.reject("Too many columns: at most " + std::to_string(kMaxColumns + 2) + " can be split",
                 Icon::Exclamation);
        return;
    }

    const std::string base = s.outputPath(baseName(specinName));
    std::vector<std::string> paths, columns(files);
    for (std::size_t k = 0; k < files; ++k) {
        paths.push_back(base + "-" + std::to_string(k + 1) + ".dat");
        TextWriter(paths.back()).close();
    }
    std::size_t held = 0;
    auto writeOut = [&] {
        for (std::size_t k = 0; k < files; ++k) {
            if (columns[k].empty()) continue;
            TextWriter out(paths[k], TextWriter::Mode::Append);
            out.text(columns[k]);
            out.close();
            columns[k].clear();
        }
        held = 0;
    };

    FieldStream fields(in.bytes(), in.position());
    std::vector<CsvField> record(count - 1);
    const std::size_t batch = std::max(kBatchBytes, 256 * files);
    try {
        for (;;) {
            std::size_t got = 0;
            while (got < record.size() && fields.next(record[got])) ++got;
            if (got == 0) break;
            if (got < record.size()) fail(err::PastEnd); // the fields end inside a record
            for (std::size_t k = 0; k < files; ++k) {
                const std::string line = columnLine(record[k + 1], s.regional.decimalSeparator);
                columns[k] += line;
                held += line.size();
            }
            if (held >= batch) writeOut();
        }
    } catch (const Failure&) {
        writeOut(); // the lines of complete records stay in the column files
        throw;
    }
    writeOut();
}

} // namespace trelvo
