// Byte files. A file is read whole into memory, or mapped when it is large, so that a reader
// that needs only a part of a large file holds only that part. Values are little-endian. A read
// beyond the end raises no failure: the bytes that are not there are not read, and the target keeps
// what it held in their place.
#pragma once

#include "runtime/stop.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace trelvo {

class InputBytes;
class ProtectedInputs;

class ByteFile {
  public:
    // Opens a file for reading: failure 53 when it does not exist, 75 when it cannot be read
    // or is not a regular file. Its bytes are those it held when opened.
    explicit ByteFile(const std::string& path);
    static ByteFile fromBytes(std::string bytes);
    // Bytes held elsewhere, which `owner` keeps for as long as any copy of the object lives.
    static ByteFile over(std::string_view bytes, std::shared_ptr<const void> owner);
    // A copy reads the same bytes, without copying them, from a position of its own.
    ByteFile(const ByteFile& other);
    ByteFile(ByteFile&& other) noexcept;
    ByteFile& operator=(const ByteFile& other);
    ByteFile& operator=(ByteFile&& other) noexcept;
    ~ByteFile();

    std::int64_t length() const { return static_cast<std::int64_t>(size_); }
    std::int64_t position() const { return pos_; } // 0-based
    void seek(std::int64_t pos) { pos_ = pos < 0 ? 0 : pos; }
    // All bytes, without a copy.
    std::string_view view() const { return {data_, size_}; }
    // All bytes as a text: a mapped file (or bytes held elsewhere) is copied into memory the
    // first time.
    const std::string& bytes() const;

    // Goes once through `stretch`, a part of view(), from its start, a piece at a time:
    // `read(piece)` for each piece in order, until it returns false. Before each piece a stop
    // point is passed, and after it a mapped file gives back the memory of the pages gone
    // through (they are read from the file again if they are asked for again), so that a
    // decoder that reads a large input once holds only a piece of it.
    template <class Read>
    void readPieces(std::string_view stretch, Read&& read) const {
        const std::size_t first = static_cast<std::size_t>(stretch.data() - data_);
        for (std::size_t at = 0; at < stretch.size();) {
            const std::size_t n = std::min(kPiece, stretch.size() - at);
            stopPoint(n);
            const bool more = read(stretch.substr(at, n));
            // the piece, and the page it shares with the one before (given back only in part,
            // as pages are given back whole): each page once, not the whole stretch each time
            givenBack(first + (at > kPageAtMost ? at - kPageAtMost : 0), first + at + n);
            at += n;
            if (!more) return;
        }
    }

    // Copies the bytes at `pos` that are in the file over the target; true when all were there.
    bool readRaw(std::int64_t pos, void* target, std::size_t n) const {
        if (n == 0 || pos < 0 || static_cast<std::uint64_t>(pos) >= size_ ||
            n > size_ - static_cast<std::size_t>(pos))
            return readPart(pos, target, n);
        stopPoint(n);
        std::memcpy(target, data_ + pos, n);
        return true;
    }

    // A value at a position, or at the current one (which then advances by its size).
    template <class T>
    bool get(std::int64_t pos, T& target) const {
        static_assert(std::is_trivially_copyable_v<T>);
        return readRaw(pos, &target, sizeof(T));
    }
    template <class T>
    bool get(T& target) {
        const bool whole = get(pos_, target);
        pos_ += sizeof(T);
        return whole;
    }
    // An array of values; elements beyond the end keep what they held.
    template <class T>
    bool getArray(std::int64_t pos, T* target, std::size_t count) const {
        return readRaw(pos, target, sizeof(T) * count);
    }

    // Values read at a position, 0 where the bytes are missing.
    template <class T>
    T at(std::int64_t pos) const {
        T v{};
        get(pos, v);
        return v;
    }
    std::uint8_t u8(std::int64_t pos) const { return at<std::uint8_t>(pos); }
    std::int16_t i16(std::int64_t pos) const { return at<std::int16_t>(pos); }
    std::uint16_t u16(std::int64_t pos) const { return at<std::uint16_t>(pos); }
    std::int32_t i32(std::int64_t pos) const { return at<std::int32_t>(pos); }
    std::uint32_t u32(std::int64_t pos) const { return at<std::uint32_t>(pos); }
    std::uint64_t u64(std::int64_t pos) const { return at<std::uint64_t>(pos); }
    float f32(std::int64_t pos) const { return at<float>(pos); }
    double f64(std::int64_t pos) const { return at<double>(pos); }

    // A fixed-width text of n bytes; the bytes beyond the end are blanks (a fixed-length text
    // that was not read holds blanks).
    std::string text(std::int64_t pos, std::size_t n) const;

    // The offset of the first occurrence of `needle` at or after `from`, -1 when none. A long
    // search goes a piece at a time as readPieces does, with a stop point before each piece and
    // the memory of the pieces passed over given back.
    std::int64_t find(std::string_view needle, std::int64_t from = 0) const;

    // For the data that the file's own header (or its format) declares: failure 62 unless the
    // file holds the n bytes from `pos`. `what` names them in the description ("the file holds
    // fewer than 512 channels").
    void require(std::int64_t pos, std::int64_t n, const std::string& what) const;

  private:
    static constexpr std::size_t kPiece = std::size_t{1} << 20;       // see readPieces
    static constexpr std::size_t kPageAtMost = std::size_t{64} << 10; // of the systems' pages
    ByteFile() = default;
    // readRaw where the n bytes at `pos` are not all in the file (or n is 0)
    bool readPart(std::int64_t pos, void* target, std::size_t n) const;
    void rebind(); // points data_ at what the object holds
    void givenBack(std::size_t from, std::size_t to) const;
    const char* data_ = "";
    std::size_t size_ = 0;
    // the bytes read into memory, shared by the copies (a copy has a position of its own)
    std::shared_ptr<const std::string> held_;
    std::shared_ptr<const InputBytes> mapped_;     // or the mapping of a large file
    std::shared_ptr<const void> owner_;            // or what holds the bytes elsewhere
    std::string_view elsewhere_;                   // those bytes
    mutable std::string copy_;                     // bytes() of a mapped file
    std::shared_ptr<const ProtectedInputs> claim_; // no output replaces the file while read
    std::int64_t pos_ = 0;
};

// A binary file built in memory and written at once (OMDAQ and DXP output).
class ByteWriter {
  public:
    template <class T>
    void put(T v) {
        static_assert(std::is_trivially_copyable_v<T>);
        putRaw(data_.size(), &v, sizeof(T));
    }
    template <class T>
    void putAt(std::size_t pos, T v) {
        putRaw(pos, &v, sizeof(T));
    }
    void putText(std::string_view s) { putRaw(data_.size(), s.data(), s.size()); }
    void putTextAt(std::size_t pos, std::string_view s) { putRaw(pos, s.data(), s.size()); }
    void putRaw(std::size_t pos, const void* p, std::size_t n);
    std::size_t size() const { return data_.size(); }
    const std::string& bytes() const { return data_; }
    // Writes the file, replacing it whole: failure 75 or 76 when it cannot be written (as
    // TextWriter).
    void save(const std::string& path) const;

  private:
    std::string data_;
};

} // namespace trelvo
