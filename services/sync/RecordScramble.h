#pragma once
// The scramble of the player record, as the sync server reads it. It is a
// keyless, reversible transform that hides nothing (anyone can undo it), not
// encryption; the server relies on it byte for byte, so it must not change.
//
// Scramble(T):
//   1. B = standard Base64 of the UTF-8 bytes of T, with its "=" padding;
//   2. S = the part of B before its first "=" reversed, followed by the "="
//      characters as they are (B reversed whole when it has none);
//   3. S percent-encoded as a query value ("+", "/" and "=" become %2B, %2F
//      and %3D; letters and digits stay).
//   "abc" -> YWJj -> jJWY;  "ab" -> YWI= -> IWY%3D.
// Unscramble is the exact inverse (percent-decoding leaves "+" as it is); it
// gives nothing for text that is not Base64 once turned back, or whose bytes
// are not UTF-8.
#include <optional>
#include <string>
#include <string_view>

namespace record_scramble {

std::string Scramble(std::string_view text);
std::optional<std::string> Unscramble(std::string_view scrambled);
// The code points of `text` in reverse order.
std::string Reverse(std::string_view text);

}  // namespace record_scramble
