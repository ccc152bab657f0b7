#include "gui/common/text.h"

#include "core/common/cp1252.h"

namespace quorvel::gui {

QString ProgramText(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString FromRecordText(const std::string& cp1252)
{
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

std::string ToRecordText(const QString& text)
{
    return Utf8ToCp1252(text.toStdString());
}

QString FirstCapital(const QString& text)
{
    return text.left(1).toUpper() + text.mid(1).toLower();
}

}  // namespace quorvel::gui
