// Base64 text (the value elements of GAML files) decoded into the bytes it encodes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace trelvo {

class ByteFile;
class Session;

// The RFC 2045 alphabet with its "=" padding; line ends inside the text are ignored. Any
// other character rejects the text with a message and gives an empty result. An "=" before
// the final group that makes a byte value impossible is failure 5, as is a text of fewer
// than four characters ending in "=".
std::string Decode(const std::string& iStrbase64, Session& s);

// The same without a session: false (and `out` empty) where Decode rejects the text with the
// message kBase64Rejected.
bool decodeBase64(const std::string& iStrbase64, std::string& out);
// The same over a text where it stands (a stretch of the input).
bool decodeBase64(std::string_view text, std::string& out);
inline constexpr char kBase64Rejected[] =
    "Not a legal or RFC 2045 compliant base64 string: conversion aborted!";

// Where the decoded bytes go as they are decoded: in order, a piece at a time.
class DecodedBytes {
  public:
    virtual void take(const char* bytes, std::size_t n) = 0;

  protected:
    ~DecodedBytes() = default;
};

struct Base64Read {
    bool legal = false;         // false: rejected as by Decode; what `out` took is to be dropped
    std::size_t characters = 0; // the text's characters other than line ends
    std::size_t bytes = 0;      // the bytes `out` took
};

// The same over a stretch of an input (`text` lies within `file`), read once from its start
// (ByteFile::readPieces): the bytes go to `out` as they are decoded, and the input's memory is
// given back as the text is passed. A large text is never held twice, nor its bytes whole.
Base64Read decodeBase64(const ByteFile& file, std::string_view text, DecodedBytes& out);

} // namespace trelvo
