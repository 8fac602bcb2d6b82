#pragma once
// Windows-1252 at the file boundary: the program's files and database texts are
// 8-bit text in that code page; inside the program strings are UTF-8.
#include <string>
#include <string_view>

namespace qirv {

// Each byte of `bytes` (Windows-1252) becomes its UTF-8 character. The five
// bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to
// the C1 control characters of the same value, so every byte survives a round trip.
std::string Cp1252ToUtf8(std::string_view bytes);

// UTF-8 text to Windows-1252 bytes. Characters the code page cannot hold (and
// malformed UTF-8) become '?'.
std::string Utf8ToCp1252(std::string_view utf8);

// Number of Windows-1252 bytes of a UTF-8 text (fixed-width fields count bytes).
size_t Cp1252Length(std::string_view utf8);

}  // namespace qirv
