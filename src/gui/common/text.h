#pragma once

#include <QString>
#include <string>

namespace quorvel::gui {

// Record text (Windows-1252 bytes) to screen text and back.
QString FromRecordText(const std::string& cp1252);
std::string ToRecordText(const QString& text);

// "LEAGUE.REC" -> "League.rec": the first character in upper case, the rest in lower case.
QString FirstCapital(const QString& text);

}  // namespace quorvel::gui
