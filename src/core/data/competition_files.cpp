/*
 * Finds, creates, summarises and deletes competition files in the data folder, and sets the course
 * numbers held in their player records. Work on an existing file first goes through
 * FindCompetitionFile, so reading, attaching, renumbering and deleting refuse the same names for
 * the same reasons. A new name takes another path: it is completed from what was typed, checked
 * against the files present, and only then created as an empty file. Attaching a course and
 * renumbering after a deletion both end in SetCourseNumbers and differ only in the function they
 * hand it.
 */
#include "core/data/competition_files.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <type_traits>

#include "core/common/box_text.h"
#include "core/common/cp1252.h"
#include "core/data/atomic_file.h"
#include "core/data/competition_file.h"
#include "core/data/data_files.h"
#include "core/data/file_change.h"
#include "core/data/file_errors.h"

namespace quorvel {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kStemLength = 8;

// The first `count` characters of UTF-8 text, never cutting a character in two.
std::string FirstCharacters(std::string_view text, std::size_t count)
{
    std::size_t end = 0;
    // Each round takes one lead byte and then its continuation bytes (binary 10xxxxxx), so "éa"
    // with a count of 1 yields the two bytes of "é". Text shorter than the count comes back whole.
    for (std::size_t seen = 0; end < text.size() && seen < count; ++seen) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
            ++end;
        }
    }
    return std::string(text.substr(0, end));
}

bool HasCompetitionExtension(std::string_view name)
{
    constexpr std::string_view kExtension = ".rec";
    // The strict comparison refuses a name that is nothing but the extension.
    return name.size() > kExtension.size() &&
           EqualsIgnoreCase(name.substr(name.size() - kExtension.size()), kExtension);
}

Result<fs::path> ExistingCompetition(const DataFolder& folder, std::string_view name)
{
    return FindCompetitionFile(folder, name);
}

// Where a field of the player record lies, as the record's field table says.
template <class T>
std::size_t PlayerFieldOffset(T PlayerRecord::*member)
{
    PlayerRecord record;
    std::size_t found = 0;
    PlayerRecord::VisitFields(record, [&](std::string_view, std::size_t offset, auto& field, std::size_t) {
        // The type test must come first: the visitor is compiled for every field type, and only a
        // field of type T can be compared with the member's address. The offset stays 0 when no
        // field matches.
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, T>) {
            found = &field == &(record.*member) ? offset : found;
        }
    });
    return found;
}

// Gives each player of the competition the course setting `courseFor` makes of his own, set in the
// bytes as read without decoding the rest of the record, and writes the file once when any changed.
Status SetCourseNumbers(const std::filesystem::path& path, const std::function<int(int)>& courseFor)
{
    // The offset is the same for every record, so the field table is walked on the first call
    // only.
    static const std::size_t courseNoAt = PlayerFieldOffset(&PlayerRecord::courseNo);
    auto bytes = ReadWholeFile(path);
    if (!bytes) {
        return bytes.error();
    }
    // Only whole records are visited; bytes after the last one would be written back untouched.
    const std::size_t whole = bytes->size() / kPlayerRecordLength;
    bool changed = false;
    for (std::size_t i = 0; i < whole; ++i) {
        std::uint8_t* at = bytes->data() + i * kPlayerRecordLength + courseNoAt;
        const std::int16_t courseNo = layout::ReadScalar<std::int16_t>(at);
        // The number is narrowed to its 16-bit disk form before the comparison, so that like is
        // compared with like.
        const auto wanted = static_cast<std::int16_t>(courseFor(courseNo));
        if (wanted != courseNo) {
            layout::WriteScalar(at, wanted);
            changed = true;
        }
    }
    // With nothing changed, as in a file without players, the disk is not written at all.
    if (!changed) {
        return success();
    }
    FileChange change;
    change.PutEdit(path, std::move(FileEdit().Add(std::move(bytes.value()))));
    return change.Commit(path.parent_path());
}

}  // namespace

std::string DeleteCompetitionQuestion(std::string_view name)
{
    return "Are You Sure You Want To Delete " + FileNameAsUtf8(name) + "?";
}

std::vector<std::string> ListCompetitionFiles(const DataFolder& folder)
{
    std::vector<std::string> names = folder.ListWithExtension(".rec");
    // A name is listed only if the lookup accepts it, so a .REC file of uneven length does not
    // appear here, nor does RenumberCourseSettings reach it.
    std::erase_if(names, [&folder](const std::string& name) { return !FindCompetitionFile(folder, name); });
    return names;
}

Result<fs::path> FindCompetitionFile(const DataFolder& folder, std::string_view name)
{
    // The name is validated before it is resolved to a path, so a refused name never touches the
    // disk.
    if (auto valid = ValidateBareName(name); !valid) {
        return valid.error();
    }
    const fs::path path = folder.Resolve(name);
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        return Error{ErrorCode::NotFound, kFileNotFoundMessage, Reason::PathNotFound};
    }
    const std::string shown = FileNameAsUtf8(path.filename().string());
    // The extension alone is not enough: a directory called CUP.REC is turned away here, before
    // its size is asked for.
    if (!fs::is_regular_file(path, ec) || !HasCompetitionExtension(shown)) {
        return Error{ErrorCode::InvalidInput, fmt::format("{} is not a competition file (*.REC)", shown),
                     Reason::NotACompetition};
    }
    const auto size = fs::file_size(path, ec);
    if (ec) {
        return Error{ErrorCode::Io, fmt::format("{} cannot be read: {}", shown, PlainSystemText(ec.value())),
                     Reason::DiskError};
    }
    // A file of 0 bytes passes, as it must: that is a competition just created, with no players
    // yet.
    if (size % kPlayerRecordLength != 0) {
        return Error{ErrorCode::Corrupt,
                     fmt::format("{} is not a competition file: its {} bytes are not a whole number of "
                                 "{}-byte player records",
                                 shown, size, kPlayerRecordLength),
                     Reason::NotACompetition};
    }
    return path;
}

Result<fs::path> FindNamedCompetition(const DataFolder& folder, std::string_view name)
{
    auto found = FindCompetitionFile(folder, name);
    // Only the "not found" error is replaced, by one that names the file; other errors pass
    // through with their own text and reason.
    if (!found && found.error().reason == Reason::PathNotFound) {
        return Error{ErrorCode::NotFound, "No competition file " + FileNameAsUtf8(name),
                     Reason::PathNotFound};
    }
    return found;
}

Result<std::string> CompleteCompetitionName(std::string_view typed)
{
    const std::string name = ToUpperAscii(TrimBlanks(typed));
    // This compares bytes, so it refuses an empty name and one whose first character sorts before
    // "1", such as "0CUP" or ".REC". The stem cut out below therefore has at least one character.
    if (name < "1") {
        return Error{ErrorCode::InvalidInput,
                     "Enter a file name that begins with a letter or a digit from 1 to 9"};
    }
    if (auto valid = ValidateBareName(name); !valid) {
        return valid.error();
    }
    // A competition file keeps the short plain name every system reads the same way: an accented
    // letter would be one byte in the window's text and two in a terminal's.
    if (std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
        return Error{ErrorCode::InvalidInput, kPlainFileNameMessage, Reason::NameRefused};
    }
    // Whatever follows the first dot is dropped, and a name without a dot is taken whole. "league1
    // b.old" becomes "LEAGUE1 " after the cut to eight characters, then "LEAGUE1" without its
    // trailing space, and finally "LEAGUE1.REC".
    std::string stem = FirstCharacters(name.substr(0, name.find('.')), kStemLength);
    stem.erase(stem.find_last_not_of(' ') + 1);
    const std::string completed = stem + ".REC";
    // Cutting and adding the extension made a name the first check has not seen, so it is checked
    // again.
    if (auto valid = ValidateBareName(completed); !valid) {
        return valid.error();
    }
    return completed;
}

bool CompetitionFileExists(const DataFolder& folder, std::string_view name)
{
    // A name that is not valid counts as absent, not as an error.
    if (!ValidateBareName(name)) {
        return false;
    }
    std::error_code ec;
    return fs::exists(folder.Resolve(name), ec);
}

Result<std::string> CreateCompetitionFile(const DataFolder& folder, std::string_view typed)
{
    auto completed = CompleteCompetitionName(typed);
    if (!completed) {
        return completed;
    }
    // The typed name is checked as typed too, so that "league" never quietly opens an existing
    // LEAGUE.REC instead of making a new competition.
    const std::string asTyped = ToUpperAscii(TrimBlanks(typed));
    // For "cup.dat" this looks for both CUP.DAT and CUP.REC, and either one blocks the new
    // competition.
    if (CompetitionFileExists(folder, asTyped) || CompetitionFileExists(folder, *completed)) {
        return refused(kFilenameInUseMessage, Reason::FilenameInUse);
    }
    if (auto created = EnsureFileExists(folder.root() / *completed); !created) {
        return created.error();
    }
    return completed;
}

Result<CompetitionSummary> ReadCompetitionSummary(const DataFolder& folder, std::string_view name)
{
    auto path = ExistingCompetition(folder, name);
    if (!path) {
        return path.error();
    }
    const CompetitionFile file(*path);
    CompetitionSummary summary;
    summary.fileName = path->filename().string();
    summary.playerCount = file.Count();
    // Records are numbered from 1, so the first can be read only when there is one. Its course
    // number stands for the whole competition, since AttachCourseSetting gives every player the
    // same.
    if (summary.playerCount > 0) {
        auto first = file.Read(1);
        if (!first) {
            return first.error();
        }
        summary.courseNo = first->courseNo;
    }
    return summary;
}

Status AttachCourseSetting(const DataFolder& folder, std::string_view name, int courseNo)
{
    auto path = ExistingCompetition(folder, name);
    if (!path) {
        return path.error();
    }
    // Course settings count from 1 to the number of records in the course file, so 0 cannot be
    // attached here.
    if (courseNo < 1 || courseNo > OpenCourseFile(folder).Count()) {
        return Error{ErrorCode::NotFound, fmt::format("There is no course setting {}", courseNo)};
    }
    return SetCourseNumbers(*path, [courseNo](int) { return courseNo; });
}

int CourseNumberAfterDelete(int courseNo, int deleted)
{
    // With setting 3 deleted, a competition on 3 gets 0, one on 5 moves to 4 to follow its record,
    // and one on 2 stays. A 0 also stays 0, as long as the deleted number is 1 or more.
    if (courseNo == deleted) {
        return 0;
    }
    return courseNo > deleted ? courseNo - 1 : courseNo;
}

Status RenumberCourseSettings(const DataFolder& folder, int deleted)
{
    // Run this once for each deleted setting: a second run with the same number would shift the
    // later settings again, 5 to 4 and then 4 to 3. Each file is written on its own, and the first
    // failure ends the walk.
    for (const auto& name : ListCompetitionFiles(folder)) {
        auto path = ExistingCompetition(folder, name);
        if (!path) {
            return path.error();
        }
        auto renumbered = SetCourseNumbers(
            *path, [deleted](int courseNo) { return CourseNumberAfterDelete(courseNo, deleted); });
        if (!renumbered) {
            return renumbered;
        }
    }
    return success();
}

Status DeleteCompetitionFile(const DataFolder& folder, std::string_view name)
{
    auto path = ExistingCompetition(folder, name);
    if (!path) {
        return path.error();
    }
    std::error_code ec;
    // remove returns false without an error code when the file no longer exists, which is why the
    // message has a text of its own for that case.
    if (!fs::remove(*path, ec) || ec) {
        return Error{ErrorCode::Io,
                     fmt::format("Could not delete {}: {}", FileNameAsUtf8(path->filename().string()),
                                 ec ? PlainSystemText(ec.value()) : std::string("it is gone"))};
    }
    return success();
}

}  // namespace quorvel
