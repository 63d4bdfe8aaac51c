/*
 * Builds a decoder's input from a path or from bytes in memory, and opens it when first asked. The
 * `inMemory_` flag set here decides in each reading method whether `path_` is opened or is just a
 * name.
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
    auto held = std::make_shared<const std::string>(std::move(bytes));
    // The view is taken before `held` is moved on; moving the pointer leaves the string where it
    // is, so the view stays valid.
    const std::string_view view = *held;
    return memory(view, std::move(held), std::move(name), std::move(subtype));
}

Source Source::memory(std::string_view bytes, std::shared_ptr<const void> owner, std::string name,
                      std::string subtype) {
    Source s;
    s.path_ = std::move(name);
    s.subtype_ = std::move(subtype);
    s.inMemory_ = true;
    s.memory_ = bytes;
    s.memoryOwner_ = std::move(owner);
    return s;
}

const ByteFile& Source::bytes() const {
    if (!bytes_)
        bytes_ = std::make_shared<ByteFile>(inMemory_ ? ByteFile::over(memory_, memoryOwner_)
                                                      : ByteFile(path_));
    return *bytes_;
}

TextReader Source::text() const {
    // Each call gives a new reader, over its own copy of bytes in memory.
    return inMemory_ ? TextReader::fromText(std::string(memory_)) : TextReader(path_);
}

std::optional<DateTime> Source::modified() const {
    if (inMemory_) return std::nullopt;
    return fileModified(path_);
}

} // namespace trelvo
