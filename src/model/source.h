// The input of a decoder: a file by its path, or bytes already in memory (a Python caller's),
// with the sub-format the user chose. A decoder reads it through `bytes()` or `text()` and
// never opens another file.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/bytefile.h"
#include "runtime/dates.h"
#include "runtime/textfile.h"

namespace trelvo {

class Source {
  public:
    static Source file(std::string path, std::string subtype = "");
    // Bytes that stand for a file of that name (its extension chooses the decoder).
    static Source memory(std::string bytes, std::string name, std::string subtype = "");
    // The same over bytes held elsewhere, which `owner` keeps (never copied for a decoder that
    // reads them where they are, through bytes()).
    static Source memory(std::string_view bytes, std::shared_ptr<const void> owner,
                         std::string name, std::string subtype = "");

    const std::string& path() const { return path_; } // the file, or the name given for bytes
    const std::string& subtype() const { return subtype_; }
    bool inMemory() const { return inMemory_; }

    // The whole input, opened on the first call (failure 53 / 75 as for ByteFile) and kept.
    const ByteFile& bytes() const;
    // A text reader over the input, from its start.
    TextReader text() const;
    // The input's last modification in local time; none for bytes in memory.
    std::optional<DateTime> modified() const;

  private:
    std::string path_, subtype_;
    bool inMemory_ = false;
    std::string_view memory_;                 // the bytes in memory
    std::shared_ptr<const void> memoryOwner_; // what keeps them
    mutable std::shared_ptr<ByteFile> bytes_;
};

} // namespace trelvo
