/*
 * Reads text files as lines, characters or comma-separated items, and writes text through a 64 KiB
 * buffer into an output file. A TextReader works on data_ from pos_; one made by streamed() holds
 * only a window there, and readMore() drops what was read, adds carry_ and the next block, and
 * cuts the window after a line end. A TextWriter gathers bytes in buf_ and hands them to its
 * OutputFile in flush(), carrying the column over so that zone() still pads rightly. Problems go
 * out through fail(), and a stop point may end the work with Stopped.
 */
#include "runtime/textfile.h"

#include "runtime/failure.h"
#include "runtime/files.h"
#include "runtime/input_watch.h"
#include "runtime/paths.h"
#include "runtime/scan.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <utility>

namespace trelvo {

double Item::number() const {
    // A quoted item never has numeric set by readItem(), so "12" in quotes fails here, as does an
    // empty quoted text.
    if (numeric) return value;
    if (!quoted && text.empty()) return 0;
    fail(err::TypeMismatch);
}

std::string readFileBytes(const std::string& path) {
    InputBytes in;
    openInputOrFail(path, SIZE_MAX, in);
    return std::move(in.text);
}

int writeFailureNumber(int e) {
    return e == ENOENT || e == ENOTDIR ? err::PathNotFound : err::PathAccess;
}

void writeFileBytes(const std::string& path, std::string_view bytes) {
    OutputFile out(path, false);
    out.write(bytes.data(), bytes.size());
    out.commit();
}

TextReader::TextReader(const std::string& path)
    : data_(readFileBytes(path)), claim_(protectInput(path)) {}

TextReader TextReader::fromText(std::string text) {
    TextReader r;
    r.data_ = std::move(text);
    return r;
}

// Nothing is read into the window yet: eof() is true although more() is too, so a caller goes
// through atEnd() or readMore() before taking a line or an item. r owns the stream at once, so a
// later step that throws still closes it.
TextReader TextReader::streamed(const std::string& path, char readAsPoint) {
    TextReader r;
    r.stream_ = openInputStreamOrFail(path);
    r.claim_ = protectInput(path);
    r.left_ = inputSize(path);
    r.readAsPoint_ = readAsPoint;
    r.path_ = path;
    noteInput(path, nullptr);
    return r;
}

TextReader::TextReader(TextReader&& o) noexcept
    : data_(std::move(o.data_)), pos_(o.pos_), stream_(std::exchange(o.stream_, nullptr)),
      carry_(std::move(o.carry_)), left_(o.left_), readAsPoint_(o.readAsPoint_),
      path_(std::move(o.path_)), claim_(std::move(o.claim_)) {}

TextReader& TextReader::operator=(TextReader&& o) noexcept {
    // Without this test, assigning a reader to itself would close the stream and keep the dead
    // pointer.
    if (this != &o) {
        if (stream_) std::fclose(stream_);
        data_ = std::move(o.data_);
        pos_ = o.pos_;
        stream_ = std::exchange(o.stream_, nullptr);
        carry_ = std::move(o.carry_);
        left_ = o.left_;
        readAsPoint_ = o.readAsPoint_;
        path_ = std::move(o.path_);
        claim_ = std::move(o.claim_);
    }
    return *this;
}

TextReader::~TextReader() {
    if (stream_) std::fclose(stream_);
}

// With the stream closed and carry_ empty, no later readMore() can bring back text after p. A p
// beyond the window cuts nothing from it.
void TextReader::endAt(std::size_t p) {
    if (p < data_.size()) data_.resize(p);
    if (stream_) std::fclose(stream_);
    stream_ = nullptr;
    carry_.clear();
}

std::size_t TextReader::readMore() {
    // a window of about this many bytes: a line longer than that widens it
    constexpr std::size_t kBlock = 1 << 20;
    data_.erase(0, pos_);
    pos_ = 0;
    // The unread text stays in front: with 10 bytes held and pos_ at 7, the new lines start at 3.
    const std::size_t from = data_.size();
    data_ += carry_;
    carry_.clear();
    while (stream_) {
        const std::size_t old = data_.size();
        // one byte more than the file is known to hold, so that its end is seen at once; past
        // that (a file that grew, or one whose size was not told) a block at a time
        const std::size_t want = left_ >= kBlock ? kBlock
                                 : left_ > 0     ? static_cast<std::size_t>(left_) + 1
                                                 : std::size_t{1} << 16;
        data_.resize(old + want);
        stopPoint(want);
        const std::size_t got = std::fread(data_.data() + old, 1, want, stream_);
        data_.resize(old + got);
        left_ -= std::min<std::uint64_t>(left_, got);
        if (readAsPoint_ != '.')
            std::replace(data_.begin() + static_cast<std::ptrdiff_t>(old), data_.end(),
                         readAsPoint_, '.');
        // A short read means the end or an error, and ferror() has to be asked before fclose()
        // ends the stream.
        if (got < want) {
            const bool failed = std::ferror(stream_) != 0;
            std::fclose(stream_);
            stream_ = nullptr;
            if (failed) fail(err::PathAccess, FileCause::Reading, path_);
            // the file held more at open: another program cut it short while it was read
            if (left_ > 0) fail(err::PastEnd, FileCause::Changed, path_);
            break;
        }
        // the window ends after its last line end whose following byte is known (a CR LF is
        // never parted)
        std::size_t i = data_.size();
        // Only the new bytes are searched, from their end. A CR as the very last byte is passed
        // over, since its LF may head the next block: "a\nb\r" leaves "a\n" in the window and
        // "b\r" in carry_. Where no line end is found, another block is added.
        while (i > old) {
            const char c = data_[--i];
            if (c == '\n' || (c == '\r' && i + 1 < data_.size() && data_[i + 1] != '\n')) {
                carry_.assign(data_, i + 1);
                data_.resize(i + 1);
                return from;
            }
        }
    }
    return from;
}

int TextReader::lineEndLength(std::size_t p) const {
    if (p >= data_.size()) return 0;
    if (data_[p] == '\r') return p + 1 < data_.size() && data_[p + 1] == '\n' ? 2 : 1;
    return data_[p] == '\n' ? 1 : 0;
}

std::string TextReader::readLine() {
    if (eof()) fail(err::PastEnd);
    const std::size_t start = pos_;
    const char* p = firstOf<'\r', '\n'>(data_.data() + start, data_.data() + data_.size());
    const std::size_t end = static_cast<std::size_t>(p - data_.data());
    pos_ = end + lineEndLength(end);
    return data_.substr(start, end - start);
}

std::string TextReader::readChars(std::size_t n) {
    stopPoint(n);
    // Compared by subtraction because pos_ + n could wrap for a huge n. When too little is left,
    // the position goes to the end before the failure.
    if (n > data_.size() - pos_) {
        pos_ = data_.size();
        fail(err::PastEnd);
    }
    std::string s = data_.substr(pos_, n);
    pos_ += n;
    return s;
}

std::string TextReader::readAll() {
    stopPoint(data_.size() - pos_);
    std::string s = data_.substr(pos_);
    pos_ = data_.size();
    return s;
}

namespace {
// The first comma or line end at or after `from`.
std::size_t itemEnd(const std::string& d, std::size_t from) {
    const char* p = d.data() + from;
    const char* end = d.data() + d.size();
    while (p < end && *p != ',' && *p != '\r' && *p != '\n') ++p;
    return static_cast<std::size_t>(p - d.data());
}
// The column after text s that starts at column `from`.
std::size_t columnAfter(std::size_t from, std::string_view s) {
    const std::size_t nl = s.rfind('\n');
    return nl == std::string_view::npos ? from + s.size() : s.size() - nl - 1;
}
} // namespace

// Takes one delimiter at most: in "1,,2" the second comma stays, so the next readItem() returns an
// empty item. In "1 2" only the blank goes.
void TextReader::skipDelimiter() {
    while (pos_ < data_.size() && data_[pos_] == ' ') ++pos_;
    if (pos_ >= data_.size()) return;
    if (data_[pos_] == ',')
        ++pos_;
    else
        pos_ += lineEndLength(pos_);
}

Item TextReader::readItem() {
    stopPoint();
    while (pos_ < data_.size() && data_[pos_] == ' ') ++pos_;
    if (eof()) fail(err::PastEnd);
    Item item;
    if (data_[pos_] == '"') {
        std::size_t close = data_.find('"', pos_ + 1);
        // a quoted text may hold line ends: a streamed reader reads on to its closing quote
        while (close == std::string::npos && stream_) {
            // readMore() moves the opening quote to 0, so the old length is where the unsearched
            // text begins.
            const std::size_t searched = data_.size() - pos_;
            readMore();
            close = data_.find('"', searched);
        }
        const std::size_t end = close == std::string::npos ? data_.size() : close;
        item.text = data_.substr(pos_ + 1, end - pos_ - 1);
        item.quoted = true;
        pos_ = end == data_.size() ? end : end + 1;
        // anything between the closing quote and the delimiter is dropped
        pos_ = itemEnd(data_, pos_);
        skipDelimiter();
        return item;
    }
    // a number ends at the first blank after it
    const char* p = data_.data() + pos_;
    const char* last = data_.data() + data_.size();
    while (p < last && *p != ',' && *p != '\r' && *p != '\n' && *p != ' ') ++p;
    const std::size_t stop = static_cast<std::size_t>(p - data_.data());
    // "12 34" gives 12 here and leaves 34 to the next call; "New York,3" does not parse at "New",
    // so the item runs on to the comma and keeps its inner blank.
    if (p < last && *p == ' ' &&
        parseNumber(std::string_view(data_.data() + pos_, stop - pos_), item.value)) {
        item.text.assign(data_, pos_, stop - pos_);
        item.numeric = true;
        pos_ = stop;
        skipDelimiter();
        return item;
    }
    const std::size_t end = itemEnd(data_, stop);
    std::string_view token(data_.data() + pos_, end - pos_);
    while (!token.empty() && token.back() == ' ') token.remove_suffix(1);
    item.text = std::string(token);
    item.numeric = parseNumber(token, item.value);
    pos_ = end;
    skipDelimiter();
    return item;
}

TextWriter::TextWriter(const std::string& path, Mode mode, char decimalSeparator)
    : sep_(decimalSeparator) {
    out_ = std::make_unique<OutputFile>(path, mode == Mode::Append);
    f_ = out_->file();
    buf_.reset(new char[kBuffer]); // not cleared: only what is written is ever read
}

TextWriter::~TextWriter() {
    if (!f_) return;
    flush();
    f_ = nullptr;
    out_.reset(); // what was written takes the file's place
}

void TextWriter::flush() {
    // column() needs the buffer and used_ as they are, so it comes before the reset;
    // flushedColumn_ then carries a line that runs on into the next buffer.
    flushedColumn_ = column();
    if (used_ > 0 && f_) out_->write(buf_.get(), used_);
    used_ = 0;
    searched_ = 0;
    lineStart_ = kNoLineEnd;
}

bool TextReader::atItem() {
    while (pos_ < data_.size() && data_[pos_] == ' ') ++pos_;
    return !eof();
}

TextWriter& TextWriter::text(std::string_view s) {
    if (s.empty()) return *this; // an empty view may point nowhere
    if (used_ + s.size() > kBuffer) {
        stopPoint(used_ + s.size());
        flush();
        // Text larger than the whole buffer goes straight to the file, after the flush that keeps
        // the order. Its column is worked out here because column() never sees these bytes.
        if (s.size() > kBuffer) {
            flushedColumn_ = columnAfter(flushedColumn_, s);
            if (f_) out_->write(s.data(), s.size());
            return *this;
        }
    }
    std::memcpy(buf_.get() + used_, s.data(), s.size());
    used_ += s.size();
    return *this;
}

TextWriter& TextWriter::endLine() {
    return text("\r\n");
}

std::size_t TextWriter::column() const {
    if (used_ > searched_) {
        // the last line end of the bytes not searched yet, found from their end
        const char* const start = buf_.get();
        if (const char* p = lastOf<'\n'>(start + searched_, start + used_))
            lineStart_ = static_cast<std::size_t>(p + 1 - start);
        searched_ = used_;
    }
    // "ab\r\ncde" in the buffer gives lineStart_ 4, used_ 7 and column 3. Without a line end, the
    // line began in text already flushed.
    return lineStart_ == kNoLineEnd ? flushedColumn_ + used_ : used_ - lineStart_;
}

TextWriter& TextWriter::zone() {
    // Column 5 gets 9 blanks and column 14 a full 14: the pad is never 0, so fields stay apart.
    const std::size_t pad = 14 - column() % 14;
    return text(std::string(pad, ' '));
}

TextWriter& TextWriter::number(double v, Precision p) {
    char buf[kNumberTextMax + 1];
    std::size_t n = formatNumber(buf, v, p, sep_, false, true);
    buf[n++] = ' ';
    return text(std::string_view(buf, n));
}

void TextWriter::close() {
    if (!f_) return;
    flush();
    // Cleared before commit(), so that after a commit that throws the destructor does not flush
    // again.
    f_ = nullptr;
    const std::unique_ptr<OutputFile> out = std::move(out_);
    out->commit();
}

} // namespace trelvo
