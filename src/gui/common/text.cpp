/*
 * Converts between the byte strings of the core and the QString texts of the screen, leaving the
 * code page work to the core's functions and taking a shortcut for record text that is plain
 * Latin-1.
 */
#include "gui/common/text.h"

#include <algorithm>

#include "core/common/cp1252.h"

namespace quorvel::gui {

QString ProgramText(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString FromRecordText(std::string_view cp1252)
{
    // Windows-1252 is Latin-1 but for 0x80..0x9F, so most names convert at once.
    const bool latin1 = std::none_of(cp1252.begin(), cp1252.end(), [](char c) {
        // A plain char may be signed, which would make 0x80 negative and let it slip past the
        // range check.
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x80 && byte < 0xA0;
    });
    if (latin1) {
        return QString::fromLatin1(cp1252.data(), static_cast<qsizetype>(cp1252.size()));
    }
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

std::string ToRecordText(const QString& text)
{
    return Utf8ToCp1252(text.toStdString());
}

QString FileNameText(std::string_view onDisk)
{
    return QString::fromStdString(FileNameAsUtf8(onDisk));
}

QString FirstCapital(const QString& text)
{
    // Empty text stays empty, as left and mid accept it.
    return text.left(1).toUpper() + text.mid(1).toLower();
}

}  // namespace quorvel::gui
