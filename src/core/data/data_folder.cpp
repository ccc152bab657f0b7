/*
 * Locates the data folder, matches names to the files in it and checks typed names. Resolve and
 * the sorting in ListWithExtension share FileNameKey, so both treat names as equal by the same
 * rule. These two pass over directory errors and return what they have, while Prepare and Exists
 * report failures as a Status. Resolve joins a name as given, so a typed one has to pass
 * ValidateBareName first.
 */
#include "core/data/data_folder.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

#include "core/common/cp1252.h"
#include "core/data/file_errors.h"

namespace quorvel {

namespace fs = std::filesystem;

DataFolder::DataFolder(fs::path root) : root_(std::move(root)) {}

fs::path DataFolder::DefaultLocation()
{
    // The XDG rules call for an absolute path, so a relative or empty value is ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
        return fs::path(xdg) / "quorvel";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return fs::path(home) / ".local" / "share" / "quorvel";
    }
    return fs::current_path() / "quorvel-data";
}

std::string FileNameKey(std::string_view name)
{
    return UpperCaseUtf8(FileNameAsUtf8(name));
}

fs::path DataFolder::Resolve(std::string_view name) const
{
    std::error_code ec;
    const fs::path exact = root_ / std::string(name);
    // The exact spelling wins; otherwise, with LEAGUE.REC and league.rec both present, directory
    // order would decide.
    if (fs::exists(exact, ec)) {
        return exact;
    }
    const std::string wanted = FileNameKey(name);
    for (fs::directory_iterator it(root_, ec), end; !ec && it != end; it.increment(ec)) {
        if (FileNameKey(it->path().filename().string()) == wanted) {
            return it->path();
        }
    }
    // Nothing matched: this is the path a new file would get.
    return exact;
}

std::vector<std::string> DataFolder::ListWithExtension(std::string_view extension) const
{
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(root_, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        // A separate error code, so that an entry that cannot be examined is skipped without
        // ending the loop.
        if (!it->is_regular_file(typeError)) {
            continue;
        }
        const std::string name = it->path().filename().string();
        // Strictly longer, so a file named just ".rec" is left out while "A.rec" is listed.
        if (name.size() > extension.size() &&
            EqualsIgnoreCase(std::string_view(name).substr(name.size() - extension.size()), extension)) {
            names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return FileNameKey(a) < FileNameKey(b); });
    return names;
}

Status DataFolder::Prepare() const
{
    std::error_code ec;
    if (!fs::exists(root_, ec)) {
        fs::create_directories(root_, ec);
        if (ec) {
            return Error{ErrorCode::Io, "Cannot create the data folder " + root_.string() + ": " +
                                            PlainSystemText(ec.value())};
        }
    }
    // Also catches a plain file standing at the folder's path.
    return Exists();
}

Status DataFolder::Exists() const
{
    std::error_code ec;
    if (!fs::exists(root_, ec)) {
        return Error{ErrorCode::NotFound, "The data folder " + root_.string() + " is not there",
                     Reason::PathNotFound};
    }
    if (!fs::is_directory(root_, ec)) {
        return Error{ErrorCode::Io, "The data folder " + root_.string() + " is not a folder",
                     Reason::PathNotFound};
    }
    return success();
}

Status ValidateBareName(std::string_view name)
{
    if (name.empty()) {
        return Error{ErrorCode::InvalidInput, "Enter a file name"};
    }
    if (name == "." || name == "..") {
        return Error{ErrorCode::InvalidInput, "A file name cannot be \".\" or \"..\""};
    }
    for (const char c : name) {
        // Where char is signed, the bytes of an accented letter are negative and would pass for
        // control characters below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || c == ':') {
            return Error{ErrorCode::InvalidInput,
                         "A file name cannot contain a folder: use a plain name such as LEAGUE"};
        }
        if (byte < 0x20 || byte == 0x7F) {
            return Error{ErrorCode::InvalidInput, "A file name cannot contain control characters"};
        }
    }
    static constexpr std::array<std::string_view, 22> kDevices = {
        "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
        "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};
    // Cut at the first dot, so "con.rec" is refused as CON while "CONTEST.rec" passes.
    const std::string_view stem = name.substr(0, name.find('.'));
    for (const auto device : kDevices) {
        if (EqualsIgnoreCase(stem, device)) {
            return Error{ErrorCode::InvalidInput,
                         "\"" + std::string(stem) + "\" is a device name, not a file name"};
        }
    }
    return success();
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    // Sizes are compared first because std::equal reads as many characters from `b` as `a` has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

std::string ToUpperAscii(std::string_view text)
{
    // Changes only a to z, whatever the locale, so the bytes of multi-byte characters stay intact.
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return out;
}

}  // namespace quorvel
