// What a start does with a change of several files that a crash interrupted: finishing it or
// discarding it, and removing the temporary files left behind.

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <set>
#include <sstream>

#include "core/data/atomic_file.h"
#include "core/data/content_checksum.h"
#include "core/data/file_change.h"
#include "core/data/file_errors.h"
#include "core/data/file_steps.h"

namespace quorvel {

namespace fs = std::filesystem;

namespace {

// One line of the intent file. In a staging intent only `target` is filled, because the temporary
// names were not recorded yet; `size` and `checksum` then stay 0 and are not looked at.
struct IntentEntry {
    fs::path temp;
    fs::path target;
    std::uintmax_t size = 0;
    std::uint64_t checksum = 0;
};

struct Intent {
    bool staging = false;  // the new files were still being written
    // Set by the header line, since a checksum can only be compared with one computed the same
    // way.
    ChecksumKind checksums = ChecksumKind::Lanes;
    std::vector<IntentEntry> entries;
};

// What an intent file says; nothing when it is not one this program wrote whole.
std::optional<Intent> ParseIntent(const Bytes& bytes)
{
    // The text is a header line, an optional staging line, the entries and an end line. Reading
    // stops at the end line, so nothing after it matters.
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    std::string line;
    if (!std::getline(in, line) || (line != kIntentHeader && line != kBytewiseIntentHeader)) {
        return std::nullopt;
    }
    Intent intent;
    intent.checksums = line == kIntentHeader ? ChecksumKind::Lanes : ChecksumKind::Bytewise;
    while (std::getline(in, line)) {
        if (line == kIntentEnd) {
            return intent;
        }
        if (line == kStaging && intent.entries.empty()) {
            intent.staging = true;
            continue;
        }
        if (intent.staging) {
            // While staging, the whole line is the target path, with no tabs to split on.
            intent.entries.push_back({{}, line, 0, 0});
            continue;
        }
        // Four fields parted by tabs: temporary file, target, size in decimal, checksum in
        // hexadecimal, so a checksum field of 1f is read as 31.
        std::istringstream fields(line);
        std::string temp, target, size, checksum;
        if (!std::getline(fields, temp, '\t') || !std::getline(fields, target, '\t') ||
            !std::getline(fields, size, '\t') || !std::getline(fields, checksum)) {
            return std::nullopt;
        }
        // `std::stoull` throws on text that is no number and on one too large; either way the
        // whole intent is rejected, not just this entry.
        try {
            intent.entries.push_back({temp, target, std::stoull(size), std::stoull(checksum, nullptr, 16)});
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    // The lines ran out before the end line, so the intent file was cut short while being written
    // and its list may lack entries.
    return std::nullopt;
}

// The size is compared first, so the bytes are read for a checksum only when the length fits.
bool Holds(const fs::path& path, const IntentEntry& entry, ChecksumKind kind)
{
    std::error_code ec;
    if (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) != entry.size) {
        return false;
    }
    return ChecksumOfFile(path, kind) == entry.checksum;
}

std::string Names(const std::vector<IntentEntry>& entries)
{
    std::string names;
    for (const auto& entry : entries) {
        names += (names.empty() ? "" : ", ") + entry.target.filename().string();
    }
    return names;
}

// Removes the temporary files this program makes for `target`.
void RemoveTempsOf(const fs::path& target);

// Finishes or discards the change and returns what to tell the user. The intent file stays when it
// cannot be read or a rename fails, which lets the next start try again; otherwise it is unlinked.
std::optional<std::string> FinishIntent(const fs::path& intentPath)
{
    auto bytes = ReadWholeFile(intentPath);
    if (!bytes) {
        return "An interrupted change could not be read: " + bytes.error().message;
    }
    const auto intent = ParseIntent(*bytes);
    if (!intent) {
        ::unlink(intentPath.c_str());
        return std::string("An interrupted change was discarded; the files keep their previous content.");
    }
    const auto& entries = intent->entries;
    // An entry also counts when its target holds the new bytes, because the crash may have come
    // after some of the renames. One entry found in neither place makes the whole change unsound.
    const bool sound =
        !intent->staging && std::all_of(entries.begin(), entries.end(), [&](const IntentEntry& entry) {
            return Holds(entry.temp, entry, intent->checksums) ||
                   Holds(entry.target, entry, intent->checksums);
        });
    std::string message;
    if (sound) {
        std::set<fs::path> folders;
        for (const auto& entry : entries) {
            std::error_code ec;
            // A missing temporary file means this entry was renamed earlier, so running the loop
            // again after another crash does no harm.
            if (fs::exists(entry.temp, ec) && ::rename(entry.temp.c_str(), entry.target.c_str()) != 0) {
                return fmt::format("An interrupted change of {} could not be finished: {}", Names(entries),
                                   PlainSystemText(errno));
            }
            folders.insert(entry.target.parent_path());
        }
        // The renames must be on disk before the intent file goes; otherwise a crash could lose a
        // rename along with the only record of it. The set syncs each folder once.
        for (const auto& folder : folders) {
            (void)SyncFolder(folder);
        }
        message =
            fmt::format("An interrupted change was finished: {} now hold the new content.", Names(entries));
    } else {
        for (const auto& entry : entries) {
            // A staging intent knows only the targets, so their temporary files are found by name.
            if (intent->staging) {
                RemoveTempsOf(entry.target);
            } else {
                ::unlink(entry.temp.c_str());
            }
        }
        message = fmt::format("An interrupted change was discarded: {} keep their previous content.",
                              Names(entries));
    }
    ::unlink(intentPath.c_str());
    (void)SyncFolder(intentPath.parent_path());
    return message;
}

// ".NAME.tmp-XXXXXX", as mkstemp makes them for this program.
bool IsTempName(const std::string& name)
{
    // The last marker counts, as the target's own name may contain one. It must sit past index 1,
    // so that a name stands between the dot and it, and exactly six characters must follow: in
    // ".a.tmp-Ab12Cd" it is at 2, and 2 + 5 + 6 is the full length 13.
    const auto marker = name.rfind(kTempMarker);
    return name.size() > 1 && name.front() == '.' && marker != std::string::npos && marker > 1 &&
           name.size() == marker + kTempMarker.size() + 6;
}

// A folder that cannot be opened gives an empty list, and an error midway ends the walk with what
// was found so far. An entry whose type cannot be read is only passed over.
std::vector<fs::path> TempFiles(const fs::path& folder)
{
    std::vector<fs::path> temps;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError) && IsTempName(it->path().filename().string())) {
            temps.push_back(it->path());
        }
    }
    return temps;
}

void RemoveTempsOf(const fs::path& target)
{
    // The marker belongs to the prefix so that clearing "a.db" leaves the temporary files of
    // "a.db.bak" alone.
    const std::string prefix = "." + target.filename().string() + std::string(kTempMarker);
    for (const auto& temp : TempFiles(target.parent_path())) {
        if (temp.filename().string().starts_with(prefix)) {
            ::unlink(temp.c_str());
        }
    }
}

}  // namespace

std::optional<std::string> RecoverInterruptedChange(const fs::path& folder)
{
    std::optional<std::string> message;
    const fs::path intentPath = folder / std::string(kIntentFileName);
    std::error_code ec;
    if (fs::exists(intentPath, ec)) {
        message = FinishIntent(intentPath);
        if (fs::exists(intentPath, ec)) {
            return message;  // its temporary files wait for the next start
        }
    }
    // With no intent file left, nothing refers to these temporary files any more. Removing them
    // earlier could destroy the only copy of the new content.
    for (const auto& temp : TempFiles(folder)) {
        ::unlink(temp.c_str());
    }
    return message;
}

bool HasInterruptedChange(const fs::path& folder)
{
    std::error_code ec;
    // Temporary files alone are enough, since a change of one file writes no intent file.
    return fs::exists(folder / std::string(kIntentFileName), ec) || !TempFiles(folder).empty();
}

}  // namespace quorvel
