/*
 * Keeps either a path or shared bytes and opens readers over them on request.
 */
#include "model/source.h"

namespace trelvo {

Source Source::file(std::string path, std::string subtype) {
    Source s;
    s.path_ = std::move(path);
    s.subtype_ = std::move(subtype);
    return s;
}

Source Source::memory(std::string bytes, std::string name, std::string subtype) {
    Source s;
    s.path_ = std::move(name);
    s.subtype_ = std::move(subtype);
    s.inMemory_ = true;
    s.memory_ = std::make_shared<std::string>(std::move(bytes));
    return s;
}

// The reader is made on the first call and held by a shared pointer, so copies of the Source taken
// afterwards share it; the reference lasts while one of them lives.
const ByteFile& Source::bytes() const {
    if (!bytes_)
        bytes_ =
            std::make_shared<ByteFile>(inMemory_ ? ByteFile::fromBytes(*memory_) : ByteFile(path_));
    return *bytes_;
}

TextReader Source::text() const {
    return inMemory_ ? TextReader::fromText(*memory_) : TextReader(path_);
}

std::optional<DateTime> Source::modified() const {
    if (inMemory_) return std::nullopt;
    return fileModified(path_);
}

} // namespace trelvo
