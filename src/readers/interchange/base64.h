// Base64 text (the value elements of GAML files) decoded into the bytes it encodes.
#pragma once

#include <string>
#include <string_view>

namespace trelvo {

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

} // namespace trelvo
