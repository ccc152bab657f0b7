#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// Text is stored in the records as Windows-1252 bytes. This is the only place where it is converted
// to and from the UTF-8 used on screen, in the terminal and in the names of files.

std::string Cp1252ToUtf8(std::string_view cp1252);
void AppendCp1252AsUtf8(std::string& out, std::string_view cp1252);  // the same, added to `out`

// Characters with no Windows-1252 form become '?'.
std::string Utf8ToCp1252(std::string_view utf8);

// Why UTF-8 text cannot be stored as Windows-1252: nothing when it can; else the first character
// that has no Windows-1252 form (as UTF-8 text), or an empty text when the bytes are not UTF-8.
std::optional<std::string> FirstUnstorableCharacter(std::string_view utf8);

// Letters made upper case, the accented ones of Windows-1252 included (à -> À, š -> Š, ÿ -> Ÿ).
std::string UpperCaseCp1252(std::string_view cp1252);
// The same for UTF-8 text: the letters Windows-1252 has in both cases; any other character as it is.
std::string UpperCaseUtf8(std::string_view utf8);

// A file name as the file system holds it, as text to show: the name itself when it is UTF-8, else
// its bytes read as Windows-1252, as a name made on Windows and copied byte for byte reads there.
// A letter written as a plain letter and a separate accent mark, as some Mac systems write names,
// shows as the one accented letter of Windows-1252 it stands for ("e" + U+0301 -> "é"), so that the
// name reads, sorts and matches as the same name typed with ready-made accented letters.
std::string FileNameAsUtf8(std::string_view onDisk);
// The same name as record text, as a report's title carries it.
std::string FileNameAsCp1252(std::string_view onDisk);

}  // namespace quorvel
