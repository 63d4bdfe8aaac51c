#include "runtime/bytefile.h"

#include "runtime/failure.h"
#include "runtime/files.h"
#include "runtime/input_watch.h"
#include "runtime/stop.h"
#include "runtime/textfile.h"

namespace trelvo {
namespace {
// Smaller files are read whole: reading is as quick, and the bytes are the process's own.
constexpr std::size_t kMapFrom = 8u << 20;
} // namespace

ByteFile::ByteFile(const std::string& path) {
    auto in = std::make_shared<InputBytes>();
    openInputOrFail(path, kMapFrom, *in);
    if (in->mapped()) {
        watchInput(path, in); // a file cut short while it is read fails the conversion
        noteInput(path, in);  // and so does what was decoded from it
        mapped_ = std::move(in);
    } else {
        held_ = std::make_shared<const std::string>(std::move(in->text));
    }
    claim_ = protectInput(path);
    rebind();
}

ByteFile ByteFile::fromBytes(std::string bytes) {
    ByteFile f;
    f.held_ = std::make_shared<const std::string>(std::move(bytes));
    f.rebind();
    return f;
}

ByteFile::ByteFile(const ByteFile& o)
    : held_(o.held_), mapped_(o.mapped_), claim_(o.claim_), pos_(o.pos_) {
    rebind();
}

ByteFile::ByteFile(ByteFile&& o) noexcept
    : held_(std::move(o.held_)), mapped_(std::move(o.mapped_)), copy_(std::move(o.copy_)),
      claim_(std::move(o.claim_)), pos_(o.pos_) {
    rebind();
    o.rebind();
}

ByteFile& ByteFile::operator=(const ByteFile& o) {
    if (this != &o) {
        held_ = o.held_;
        mapped_ = o.mapped_;
        copy_.clear();
        claim_ = o.claim_;
        pos_ = o.pos_;
        rebind();
    }
    return *this;
}

ByteFile& ByteFile::operator=(ByteFile&& o) noexcept {
    if (this != &o) {
        held_ = std::move(o.held_);
        mapped_ = std::move(o.mapped_);
        copy_ = std::move(o.copy_);
        claim_ = std::move(o.claim_);
        pos_ = o.pos_;
        rebind();
        o.rebind();
    }
    return *this;
}

ByteFile::~ByteFile() = default;

void ByteFile::rebind() {
    if (mapped_) {
        data_ = mapped_->view().data();
        size_ = mapped_->view().size();
    } else if (held_) {
        data_ = held_->data();
        size_ = held_->size();
    } else {
        data_ = "";
        size_ = 0;
    }
}

const std::string& ByteFile::bytes() const {
    stopPoint(size_);
    static const std::string none;
    if (!mapped_) return held_ ? *held_ : none;
    if (copy_.size() != size_) copy_.assign(data_, size_);
    return copy_;
}

bool ByteFile::readPart(std::int64_t pos, void* target, std::size_t n) const {
    if (n == 0) return true; // an empty array may have no storage at all
    stopPoint(n);
    if (pos < 0 || pos >= length()) return false;
    const std::size_t avail = size_ - static_cast<std::size_t>(pos);
    const std::size_t k = n < avail ? n : avail;
    std::memcpy(target, data_ + pos, k);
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
    stopPoint(static_cast<std::size_t>(length() - from));
    const std::size_t p = view().find(needle, static_cast<std::size_t>(from));
    return p == std::string::npos ? -1 : static_cast<std::int64_t>(p);
}

void ByteFile::require(std::int64_t pos, std::int64_t n, const std::string& what) const {
    if (pos >= 0 && n >= 0 && pos <= length() && n <= length() - pos) return;
    throw Failure(err::PastEnd,
                  failureDescription(err::PastEnd) + ": the file holds fewer than " + what);
}

void ByteWriter::putRaw(std::size_t pos, const void* p, std::size_t n) {
    stopPoint(n);
    if (data_.size() < pos + n) data_.resize(pos + n, '\0');
    std::memcpy(data_.data() + pos, p, n);
}

void ByteWriter::save(const std::string& path) const {
    stopPoint(data_.size());
    writeFileBytes(path, data_);
}

} // namespace trelvo
