// Comma-separated tables (".csv"). The first line is the heading: only its commas count, and a
// heading of `count` fields makes records of count - 1 fields. The rest of the file is one
// stream of fields (line ends do not delimit records), so data lines one field shorter than the
// heading give one record each. The decoder gives one spectrum per field of the record, its
// values the numbers of that field in every record (NaN for a text, which the spectrum keeps as
// a field keyed by its record number, 1 for the first); a record that the fields end inside is
// not taken, and the file notes how many fields it held ("fields left over").
//
// How fields are read, the way a table program reads them:
//   - a field ends at a comma or a line end; blanks around an unquoted field are dropped;
//   - a field in double quotes is taken without the quotes, as it stands: it may hold commas,
//     blanks and line ends, and "" inside it is one quote; anything between the closing quote
//     and the next comma or line end is dropped;
//   - a comma just before a line end leaves an empty field there (a text of nothing);
//   - lines that are empty or hold only blanks, blank lines at the end included, hold no field;
//   - an unquoted field that reads as a number is a number, any other field (and a number
//     beyond the range of a double) is text.
// A heading without a comma gives records of no field: nothing is read. Records of more than
// kMaxFields fields are not read either: the conversion splits no table that wide, and a
// heading of commas alone must not make a spectrum of each.
#include "readers/mca/mca.h"

#include "model/formats/mca.h"
#include "model/source.h"
#include "runtime/failure.h"
#include "runtime/numtext.h"
#include "runtime/textfile.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

namespace trelvo {
namespace {

constexpr std::size_t kMaxFields = 65537; // a record's fields, the first written nowhere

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

// A field's number; none for a text (a number beyond a double is a text too).
bool numberOf(const CsvField& f, double& v) {
    try {
        return !f.quoted && parseNumber(f.text, v);
    } catch (const Failure&) {
        return false;
    }
}

} // namespace

Decoded decodeCsv(const Source& src) {
    TextReader in = src.text();
    Decoded d;
    d.format = "csv";
    const std::string heading = in.readLine();
    const std::size_t count =
        static_cast<std::size_t>(std::count(heading.begin(), heading.end(), ',')) + 1;
    d.fileMeta.add("heading", heading);
    d.fileMeta.addInteger("columns", static_cast<long long>(count));
    auto table = std::make_shared<CsvValues>();
    table->columns = count;
    d.values = table;
    if (count < 2 || count - 1 > kMaxFields) return d;

    d.spectra.resize(count - 1);
    std::vector<std::shared_ptr<CsvColumnTexts>> texts(count - 1);
    for (std::size_t k = 0; k < texts.size(); ++k) {
        texts[k] = std::make_shared<CsvColumnTexts>();
        d.spectra[k].values = texts[k];
    }
    FieldStream fields(in.bytes(), in.position());
    std::vector<CsvField> record(count - 1);
    long long records = 0;
    for (;;) {
        std::size_t got = 0;
        while (got < record.size() && fields.next(record[got])) ++got;
        if (got == 0) break;
        if (got < record.size()) {
            d.fileMeta.addInteger("fields left over", static_cast<long long>(got));
            table->endsInsideRecord = true;
            break;
        }
        ++records;
        for (std::size_t k = 0; k < record.size(); ++k) {
            Spectrum& column = d.spectra[k];
            double v = 0;
            if (numberOf(record[k], v)) {
                column.y.push_back(v);
            } else {
                column.y.push_back(std::numeric_limits<double>::quiet_NaN());
                texts[k]->texts.emplace_back(static_cast<std::size_t>(records), record[k].text);
                column.meta.add(Field{std::to_string(records), std::move(record[k].text),
                                      static_cast<double>(records)});
            }
        }
    }
    return d;
}

} // namespace trelvo
