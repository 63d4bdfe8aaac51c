#include "runtime/bytefile.h"

#include "runtime/failure.h"
#include "runtime/textfile.h"

namespace trelvo {

ByteFile::ByteFile(const std::string& path) : data_(readFileBytes(path)) {}

ByteFile ByteFile::fromBytes(std::string bytes) {
    ByteFile f;
    f.data_ = std::move(bytes);
    return f;
}

bool ByteFile::readRaw(std::int64_t pos, void* target, std::size_t n) const {
    if (n == 0) return true; // an empty array may have no storage at all
    if (pos < 0 || pos >= length()) return false;
    const std::size_t avail = data_.size() - static_cast<std::size_t>(pos);
    const std::size_t k = n < avail ? n : avail;
    std::memcpy(target, data_.data() + pos, k);
    return k == n;
}

std::string ByteFile::text(std::int64_t pos, std::size_t n) const {
    std::string s(n, ' ');
    readRaw(pos, s.data(), n);
    return s;
}

std::int64_t ByteFile::find(std::string_view needle, std::int64_t from) const {
    if (from < 0) from = 0;
    if (from > length()) return -1;
    const std::size_t p = data_.find(needle, static_cast<std::size_t>(from));
    return p == std::string::npos ? -1 : static_cast<std::int64_t>(p);
}

void ByteFile::require(std::int64_t pos, std::int64_t n, const std::string& what) const {
    if (pos >= 0 && n >= 0 && pos <= length() && n <= length() - pos) return;
    throw Failure(err::PastEnd,
                  failureDescription(err::PastEnd) + ": the file holds fewer than " + what);
}

void ByteWriter::putRaw(std::size_t pos, const void* p, std::size_t n) {
    if (data_.size() < pos + n) data_.resize(pos + n, '\0');
    std::memcpy(data_.data() + pos, p, n);
}

void ByteWriter::save(const std::string& path) const {
    writeFileBytes(path, data_);
}

} // namespace trelvo
