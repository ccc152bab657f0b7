#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// Text is stored in the records as Windows-1252 bytes. These two functions are the only place where
// it is converted to and from the UTF-8 used on screen and in the terminal.

std::string Cp1252ToUtf8(std::string_view cp1252);

// Characters with no Windows-1252 form become '?'.
std::string Utf8ToCp1252(std::string_view utf8);

// Letters made upper case, the accented ones of Windows-1252 included (à -> À, š -> Š, ÿ -> Ÿ).
std::string UpperCaseCp1252(std::string_view cp1252);

}  // namespace quorvel
