/*
 * Serves reads at any position over bytes that come from a mapped file, a string in memory or
 * storage owned elsewhere. Constructors and assignments set one of these sources and then call
 * rebind, which derives the data_ and size_ pair that the reading methods use. Copies share the
 * source through shared pointers instead of duplicating the bytes. Writing is separate: bytes
 * gather in a growing buffer that save hands over whole.
 */
#include "runtime/bytefile.h"

#include "runtime/failure.h"
#include "runtime/files.h"
#include "runtime/input_watch.h"
#include "runtime/stop.h"
#include "runtime/textfile.h"

#include <utility>

namespace trelvo {
namespace {
// Smaller files are read whole: reading is as quick, and the bytes are the process's own.
constexpr std::size_t kMapFrom = 8u << 20;
} // namespace

ByteFile::ByteFile(const std::string& path) {
    auto in = std::make_shared<InputBytes>();
    openInputOrFail(path, kMapFrom, *in);
    FileId id;
    // The id is copied out here because a mapped input is moved away below, while the claim at the
    // end still needs it.
    const bool identified = in->id() != nullptr;
    if (identified) id = *in->id();
    if (in->mapped()) {
        watchInput(path, in); // a file cut short while it is read fails the conversion
        noteInput(path, in);  // and so does what was decoded from it
        mapped_ = std::move(in);
    } else {
        held_ = std::make_shared<const std::string>(std::move(in->text));
    }
    claim_ = protectInput(path, identified ? &id : nullptr);
    rebind();
}

ByteFile ByteFile::fromBytes(std::string bytes) {
    ByteFile f;
    f.held_ = std::make_shared<const std::string>(std::move(bytes));
    f.rebind();
    return f;
}

// Holding the owner keeps the viewed bytes alive as long as this object or a copy of it exists.
ByteFile ByteFile::over(std::string_view bytes, std::shared_ptr<const void> owner) {
    ByteFile f;
    f.owner_ = std::move(owner);
    f.elsewhere_ = bytes;
    f.rebind();
    return f;
}

// copy_ is left out, since bytes() builds it again on demand.
ByteFile::ByteFile(const ByteFile& o)
    : held_(o.held_), mapped_(o.mapped_), owner_(o.owner_), elsewhere_(o.elsewhere_),
      claim_(o.claim_), pos_(o.pos_) {
    rebind();
}

// A moved string_view keeps its value, unlike a shared_ptr, so elsewhere_ is emptied explicitly;
// otherwise the source object would still point at bytes whose owner it has given up.
ByteFile::ByteFile(ByteFile&& o) noexcept
    : held_(std::move(o.held_)), mapped_(std::move(o.mapped_)), owner_(std::move(o.owner_)),
      elsewhere_(std::exchange(o.elsewhere_, {})), copy_(std::move(o.copy_)),
      claim_(std::move(o.claim_)), pos_(o.pos_) {
    rebind();
    o.rebind();
}

ByteFile& ByteFile::operator=(const ByteFile& o) {
    if (this != &o) {
        held_ = o.held_;
        mapped_ = o.mapped_;
        owner_ = o.owner_;
        elsewhere_ = o.elsewhere_;
        // bytes() compares only lengths, so an old copy of equal length would pass for the new
        // content.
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
        owner_ = std::move(o.owner_);
        elsewhere_ = std::exchange(o.elsewhere_, {});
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
    } else if (elsewhere_.data()) {
        data_ = elsewhere_.data();
        size_ = elsewhere_.size();
    } else {
        // An empty string instead of null keeps data_ a valid pointer when there is no source.
        data_ = "";
        size_ = 0;
    }
}

// Held bytes are returned without copying; the other sources are copied whole into copy_ on first
// use.
const std::string& ByteFile::bytes() const {
    stopPoint(size_);
    static const std::string none;
    if (!mapped_ && !elsewhere_.data()) return held_ ? *held_ : none;
    if (copy_.size() != size_) copy_.assign(data_, size_);
    return copy_;
}

void ByteFile::givenBack(std::size_t from, std::size_t to) const {
    if (mapped_) mapped_->giveBack(from, to);
}

// Copies what there is and returns true only for a full read: 4 bytes asked at position 8 of a
// 10-byte file copy 2, leave the rest of the target untouched and return false.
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
    if (needle.empty()) return from;
    // pieces that overlap by the needle's length less one, so that no occurrence is cut
    const std::string_view all = view();
    const std::size_t step = std::max(kPiece, needle.size());
    for (std::size_t at = static_cast<std::size_t>(from);;) {
        const std::size_t end = std::min(all.size(), at + step + needle.size() - 1);
        stopPoint(end - at);
        // Cutting only the tail keeps the found position absolute within the file.
        const std::size_t p = all.substr(0, end).find(needle, at);
        if (p != std::string_view::npos) return static_cast<std::int64_t>(p);
        if (end == all.size()) return -1;
        givenBack(at, at + step); // a piece passed over, as readPieces does
        at += step;
    }
}

void ByteFile::require(std::int64_t pos, std::int64_t n, const std::string& what) const {
    // Subtracting pos avoids the overflow that pos + n could cause; with 100 bytes, 10 at position
    // 90 pass and 11 throw.
    if (pos >= 0 && n >= 0 && pos <= length() && n <= length() - pos) return;
    throw Failure(err::PastEnd,
                  failureDescription(err::PastEnd) + ": the file holds fewer than " + what);
}

void ByteWriter::putRaw(std::size_t pos, const void* p, std::size_t n) {
    stopPoint(n);
    // Writing past the end fills the gap with NULs: 2 bytes put at 4 into an empty buffer make 6.
    if (data_.size() < pos + n) data_.resize(pos + n, '\0');
    std::memcpy(data_.data() + pos, p, n);
}

void ByteWriter::save(const std::string& path) const {
    stopPoint(data_.size());
    writeFileBytes(path, data_);
}

} // namespace trelvo
