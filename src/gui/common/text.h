#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace quorvel::gui {

// Record text (Windows-1252 bytes) to screen text and back.
QString FromRecordText(std::string_view cp1252);
std::string ToRecordText(const QString& text);

// A file name as the file system holds it, as screen text (FileNameAsUtf8).
QString FileNameText(std::string_view onDisk);

// One of the program's own texts (UTF-8, as the core keeps its captions and tips) as screen text.
QString ProgramText(std::string_view utf8);

// "LEAGUE.REC" -> "League.rec": the first character in upper case, the rest in lower case.
QString FirstCapital(const QString& text);

}  // namespace quorvel::gui
