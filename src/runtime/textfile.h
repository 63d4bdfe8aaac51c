// Text files. Reading: a line ends at CR, CR LF or a lone LF; items are separated by commas
// and line ends, a number also ends at the first blank after it, blanks before an item are
// skipped, a quoted item is taken without its quotes; reading past the end is failure 62.
// Writing: single bytes as they are, CR LF line ends, print zones of 14 characters.
#pragma once

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/numtext.h"
#include "runtime/scan.h"
#include "runtime/stop.h"

namespace trelvo {

class OutputFile;
class ProtectedInputs;

// One item of a text file as list input reads it.
struct Item {
    std::string text; // the item as it stands (without quotes)
    bool quoted = false;
    bool numeric = false; // unquoted and reads as a number
    double value = 0;     // its value when numeric

    // The item's value; failure 13 (type mismatch) for a text. An empty item is 0.
    double number() const;
};

class TextReader {
  public:
    // Opens a file for reading: failure 53 when it does not exist, 75 when it cannot be read.
    explicit TextReader(const std::string& path);
    // A reader over text already in memory (the tests, and readers that rescan a text).
    static TextReader fromText(std::string text);
    // A reader that holds a window of the file's lines at a time (see more()), for a file too
    // large to hold whole; every `readAsPoint` in the file is read as a point.
    static TextReader streamed(const std::string& path, char readAsPoint = '.');
    TextReader(TextReader&&) noexcept;
    TextReader& operator=(TextReader&&) noexcept;
    ~TextReader();

    // A streamed reader whose file holds lines beyond the window. The window always ends after
    // a line end or at the end of the file; positions, bytes() and eof() are the window's.
    bool more() const { return stream_ != nullptr; }
    // Whether no text is left at the position: a streamed reader at the end of its window
    // reads the next lines of the file first.
    bool atEnd() {
        while (eof() && more()) readMore();
        return eof();
    }
    // Drops the text before the position (which becomes 0) and appends the next lines of the
    // file to the window: returns the position of the first of them.
    std::size_t readMore();

    bool eof() const { return pos_ >= data_.size(); }
    std::size_t position() const { return pos_; } // 0-based byte offset
    void seek(std::size_t pos) { pos_ = pos < data_.size() ? pos : data_.size(); }
    std::size_t length() const { return data_.size(); }
    const std::string& bytes() const { return data_; }

    std::string readLine(); // the next line without its line end
    // The next item. A streamed reader widens its window for a quoted text that goes on past
    // it, so that the items are those of the whole file.
    Item readItem();
    // Moves past the blanks at the position: false when the text ends there (no item is left).
    bool atItem();
    double readNumber() { return readItem().number(); }
    // The text from the current position, for a caller's own fast scan: it ends in a NUL at
    // end(); setCursor moves the position to a point of that text.
    const char* cursor() const { return data_.c_str() + pos_; }
    const char* end() const { return data_.c_str() + data_.size(); }
    void setCursor(const char* p) {
        const std::size_t to = static_cast<std::size_t>(p - data_.c_str());
        stopPoint(to > pos_ ? to - pos_ : 0);
        pos_ = to;
    }
    // Ends the text at position p: nothing after it is read (the NUL at end() moves there).
    void endAt(std::size_t p);
    std::string readChars(std::size_t n); // n characters as they are
    std::string readAll();                // everything from the current position

    // The line end that follows position p: 0 none (end of file), 1 (CR or LF), 2 (CR LF).
    int lineEndLength(std::size_t p) const;

  private:
    TextReader() = default;
    void skipDelimiter();
    std::string data_;
    std::size_t pos_ = 0;
    std::FILE* stream_ = nullptr; // the rest of a streamed file
    std::string carry_;           // read from it, after the window's last line end
    std::uint64_t left_ = 0;      // the bytes the file held beyond what was read, at open
    char readAsPoint_ = '.';
    std::string path_;                             // of a streamed file, for its failure
    std::shared_ptr<const ProtectedInputs> claim_; // no output replaces the file while read
};

class TextWriter {
  public:
    enum class Mode { Create, Append };
    // Creates (or empties) the file, or opens it for appending: failure 75 when the file or its
    // folder cannot be written or the file is an input being read or listed in the batch, 76
    // when the folder does not exist. The text is written under a temporary name and takes the
    // file's name whole when the writer is closed or destroyed (see runtime/files.h).
    explicit TextWriter(const std::string& path, Mode mode = Mode::Create,
                        char decimalSeparator = '.');
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;
    ~TextWriter();

    TextWriter& text(std::string_view s); // Print #f, s;
    TextWriter& endLine();                // CR LF
    TextWriter& line(std::string_view s) { return text(s).endLine(); }
    TextWriter& zone(); // blanks up to the next print zone
    TextWriter& number(double v, Precision p = Precision::Double); // written as a number
    TextWriter& number(float v) { return number(v, Precision::Single); }

    std::size_t column() const; // characters since the last line end
    // Room for n characters (n at most 4096) written in place, then committed.
    char* reserve(std::size_t n) {
        if (used_ + n > kBuffer) {
            stopPoint(used_);
            flush();
        }
        return buf_.get() + used_;
    }
    void commit(std::size_t n) { used_ += n; }
    char decimalSeparator() const { return sep_; }
    // Flushes and puts the file in place; failure 57 when the data could not be written (the
    // file then keeps what it held before).
    void close();

  private:
    static constexpr std::size_t kBuffer = 1 << 16;
    std::FILE* f_ = nullptr;
    std::unique_ptr<OutputFile> out_;
    std::unique_ptr<char[]> buf_;
    std::size_t used_ = 0;
    std::size_t flushedColumn_ = 0; // the column where the last flushed text ended
    // What column() learnt of the buffer, so that each byte is searched for a line end once:
    // a listing that aligns every line would otherwise search the whole buffer each time.
    static constexpr std::size_t kNoLineEnd = static_cast<std::size_t>(-1);
    mutable std::size_t searched_ = 0;           // the bytes of the buffer already searched
    mutable std::size_t lineStart_ = kNoLineEnd; // after the buffer's last line end, if any
    char sep_;
    void flush();
};

// The whole content of a file as bytes, as it was when opened: failure 53 / 75 as for
// TextReader (75 also for a folder, a device, a pipe or a socket).
std::string readFileBytes(const std::string& path);
// Writes bytes to a file, replacing it whole: failure 57 / 75 / 76 as for TextWriter.
void writeFileBytes(const std::string& path, std::string_view bytes);
// Failure number for a file that could not be opened for writing (from errno).
int writeFailureNumber(int errnoValue);

// Where list input goes on after an item that ends at q, in a text that ends in a NUL at
// `last`: past its delimiter, blanks then a comma or a line end. Where neither follows, the
// blanks before the next item are left to it.
inline const char* afterDelimiter(const char* q, const char* last) {
    const char* r = *q == ' ' ? pastBlanks(q, last) : q;
    if (*r == ',' || *r == '\n') return r + 1;
    if (*r == '\r') return r + (r[1] == '\n' ? 2 : 1);
    return r == last ? r : q;
}

} // namespace trelvo
