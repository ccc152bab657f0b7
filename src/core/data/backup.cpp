/*
 * Saves a competition together with the course and settings files to a removable disk or a folder,
 * and restores the three from there. RunBackup trims and checks the competition's name, then hands
 * over to saving or restoring. Both gather the contents in memory and put them into one change,
 * which is committed at the end. Failures are turned into a class and a text for the user, and the
 * class decides whether the command ends or the user is asked to go on. Once a name has been
 * given, the data files are opened again whatever the outcome, so that the caller gets their
 * present state.
 */
#include "core/data/backup.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "core/common/cp1252.h"
#include "core/data/atomic_file.h"
#include "core/data/competition_file.h"
#include "core/data/competition_files.h"
#include "core/data/data_files.h"
#include "core/data/file_change.h"
#include "core/data/file_errors.h"

namespace quorvel {

namespace fs = std::filesystem;

namespace {

// Names of the copies in the backup folder.
constexpr std::string_view kCoursesCopyName = "courses.qvl";
constexpr std::string_view kSettingsCopyName = "settings.qvl";

// The class steers HandleProblem: some classes ask the user whether to go on, the others end the
// command.
struct CopyProblem {
    CopyFailure failure = CopyFailure::Other;
    std::string detail;  // in plain words; the message shown when the failure ends the command
};

// "Disk Not Ready! No removable disk is mounted in /run/media/pat, /media/pat or /media".
CopyProblem NoDisk(const MediaPlaces& places, const std::vector<fs::path>& media)
{
    // Called when the wanted drive has no medium, so the list holds none, or just one when drive B
    // was asked for. That is why the second text can speak of a single disk and name the first
    // entry.
    const std::string where = MediaFoldersText(places);
    return {CopyFailure::DiskNotReady,
            media.empty()
                ? fmt::format("Disk Not Ready! No removable disk is mounted in {}", where)
                : fmt::format("Disk Not Ready! Only one removable disk is mounted in {}: {} is the A: Drive",
                              where, media.front().string())};
}

// The folder the copies go to or come from; a missing medium is a disk that is not ready.
Result<fs::path> TargetFolder(const BackupRequest& request, CopyProblem& problem)
{
    if (request.drive == BackupDrive::Other) {
        // Blanks around the typed folder are dropped: "  /mnt/x " has its first character at 2 and
        // its last at 7, which gives the 6 characters "/mnt/x". A blank entry is refused here, so
        // the second search always finds something.
        const auto first = request.otherPath.find_first_not_of(' ');
        if (first == std::string::npos) {
            problem = {CopyFailure::PathNotFound, "No folder was entered"};
            return Error{ErrorCode::InvalidInput, problem.detail};
        }
        const auto last = request.otherPath.find_last_not_of(' ');
        return fs::path(request.otherPath.substr(first, last - first + 1));
    }
    const auto media = MountedMedia(request.media);
    // The letters are places in the list of mounted media: A is the first and B the second. With a
    // single disk mounted, B is index 1 of a list of size 1 and counts as not ready.
    const std::size_t index = request.drive == BackupDrive::A ? 0 : 1;
    if (index >= media.size()) {
        problem = NoDisk(request.media, media);
        return Error{ErrorCode::NotFound, problem.detail};
    }
    return media[index];
}

// A folder that is there to take the copies, or why not.
std::optional<CopyProblem> CheckFolder(const fs::path& target)
{
    // The error code form is used so that an unreachable path comes back as a value instead of an
    // exception.
    std::error_code ec;
    const auto status = fs::status(target, ec);
    if (!ec && fs::is_directory(status)) {
        return std::nullopt;
    }
    // A path that exists but is no folder gives no system error, so ENOTDIR stands in for it. It
    // falls into the same class as a missing path, PathNotFound.
    const int err = ec ? ec.value() : ENOTDIR;
    const CopyFailure failure = ClassifyCopyError(err);
    const std::string reached =
        fmt::format("{} cannot be reached: {}", target.string(), PlainSystemText(err));
    return CopyProblem{failure,
                       failure == CopyFailure::DiskNotReady ? "Disk Not Ready! " + reached : reached};
}

// What a failed read or write of a file in `folder` tells the user, decided by the reason; `name` is
// the file read.
CopyProblem FileProblem(const Error& error, const fs::path& folder, std::string_view name, bool writing)
{
    // The same reason reads differently by direction: a refused write concerns the folder, a
    // refused read just the one file. None of the classes returned here leads to a question in
    // HandleProblem, so a failure passed through this function ends the command.
    switch (error.reason) {
        case Reason::ReadOnlyFolder:
        case Reason::PermissionDenied:
            return writing ? CopyProblem{CopyFailure::ReadOnlyFolder,
                                         fmt::format("The folder {} cannot be written: it is read-only, or "
                                                     "your account may not write in it",
                                                     folder.string())}
                           : CopyProblem{CopyFailure::Other,
                                         fmt::format("{} in {} cannot be read: your account may not read it",
                                                     FileNameAsUtf8(name), folder.string())};
        case Reason::FileInUse:
            return {CopyFailure::FileInUse, kFileNetworkedMessage};
        case Reason::DiskFull:
            return {CopyFailure::Other, fmt::format("The disk of {} is full", folder.string())};
        case Reason::DiskError:
            return {CopyFailure::Other,
                    writing ? fmt::format("The disk of {} failed to write; check the disk and try again",
                                          folder.string())
                            : fmt::format("The disk of {} failed to read {}; check the disk and try again",
                                          folder.string(), FileNameAsUtf8(name))};
        // Reasons without a text of their own keep the message they came with.
        default:
            return {CopyFailure::Other, error.message};
    }
}

// Reads a file that must be there.
Result<Bytes> ReadPresent(const fs::path& path)
{
    const std::string name = FileNameAsUtf8(path.filename().string());
    const fs::path folder = path.parent_path();
    std::error_code ec;
    const auto status = fs::status(path, ec);
    // ENOENT is let through to the next check, which reports the file as missing; other errors
    // mean that its state could not be found out.
    if (ec && ec.value() != ENOENT) {
        return Error{ErrorCode::Io, fmt::format("{} in {} cannot be read: {}", name, folder.string(),
                                                PlainSystemText(ec.value()))};
    }
    // This check is needed because ReadWholeFile reads a missing file as empty: without it, a
    // missing file would be copied as an empty one. A folder of that name counts as missing too.
    if (!fs::is_regular_file(status)) {
        return Error{ErrorCode::NotFound, fmt::format("{} is missing from {}", name, folder.string()),
                     Reason::PathNotFound};
    }
    auto bytes = ReadWholeFile(path);
    if (!bytes) {
        // The text is put in plain words, but the reason is kept for callers that decide by it.
        return Error{ErrorCode::Io, FileProblem(bytes.error(), folder, name, false).detail,
                     bytes.error().reason};
    }
    return bytes;
}

// How each class of failure ends or goes on: true goes on with the next file.
bool HandleProblem(const CopyProblem& problem, const std::string& name, const BackupAsk& ask,
                   BackupOutcome& outcome)
{
    std::string question;
    // The first three classes set a question, which is asked after the switch. The others store an
    // error and return false at once, without asking.
    switch (problem.failure) {
        case CopyFailure::DeviceUnavailable:
            question = kDeviceUnavailableQuestion;
            break;
        case CopyFailure::DiskNotReady:
            // The question says where the disk was looked for.
            question = problem.detail.empty() ? kDiskNotReadyQuestion : problem.detail + ". Continue?";
            break;
        case CopyFailure::PathNotFound:
            question = kDriveUnavailableQuestion;
            break;
        case CopyFailure::BadFileName:
            outcome.error = Error{ErrorCode::InvalidInput, kNoTournamentFileSelectedMessage};
            return false;
        case CopyFailure::FileInUse:
            outcome.error = Error{ErrorCode::Io, kFileNetworkedMessage, Reason::FileInUse};
            return false;
        case CopyFailure::ReadOnlyFolder:
            outcome.error = Error{ErrorCode::Io, problem.detail, Reason::ReadOnlyFolder};
            return false;
        case CopyFailure::Other:
            outcome.error = Error{ErrorCode::Io, problem.detail};
            return false;
    }
    // Yes notes the file as skipped and goes on; no marks the command as cancelled, which is not
    // an error.
    if (ask(BackupQuestion{question, ""})) {
        outcome.skipped.push_back(name);
        return true;
    }
    outcome.cancelled = true;
    return false;
}

// What a copy has to look like before it may replace a data file.
struct SourceFile {
    std::string name;
    std::size_t recordLength = 0;
    bool atLeastOneRecord = false;  // the settings file holds its one record
};

// Returns the complaint, or nothing if the length fits. The settings file needs at least one full
// record and may be longer; the others must be an exact multiple. With records of 100 bytes, 300
// bytes pass and 250 do not. An empty file passes as zero records, so a competition without
// players can be restored.
std::optional<std::string> UnsoundLength(const SourceFile& file, const fs::path& path, std::size_t size)
{
    if (file.atLeastOneRecord ? size < file.recordLength : size % file.recordLength != 0) {
        return fmt::format("{} is {} bytes long, which cannot be a whole {} of {}-byte records",
                           path.string(), size, file.atLeastOneRecord ? "file" : "number", file.recordLength);
    }
    return std::nullopt;
}

void SaveFiles(const DataFolder& folder, const BackupRequest& request, const BackupAsk& ask,
               BackupOutcome& outcome)
{
    // A missing target does not end the command here. The loop raises the problem for each file in
    // turn, so a user who answers yes is asked again for the next one.
    CopyProblem folderProblem;
    const auto target = TargetFolder(request, folderProblem);
    const std::array<std::pair<std::string, std::string>, 3> steps = {{
        {std::string(kCoursesFileName), std::string(kCoursesCopyName)},
        {std::string(kSettingsFileName), std::string(kSettingsCopyName)},
        {request.compFileName, request.compFileName},
    }};
    // The copies are made in one change, so that the backup folder never holds a course file of one
    // day beside a competition of another.
    FileChange change;
    // Handed to the outcome after the commit, so a failed or cancelled save reports no copies.
    std::vector<fs::path> copies;
    for (const auto& [source, copyName] : steps) {
        std::optional<CopyProblem> problem;
        // The order of the tests matters: the target has to be known before CheckFolder may use
        // it. A source file that cannot be read is classed as Other, which ends the save instead
        // of offering to skip the file.
        if (!target) {
            problem = folderProblem;
        } else if (auto bytes = ReadPresent(folder.Resolve(source)); !bytes) {
            problem = CopyProblem{CopyFailure::Other, bytes.error().message};  // no question of the drive
        } else if (problem = CheckFolder(*target); !problem) {
            const fs::path copy = DataFolder(*target).Resolve(copyName);
            change.Put(copy, std::move(bytes.value()));
            copies.push_back(copy);
        }
        // Returning here leaves out the commit, also for the files already put into the change.
        if (problem && !HandleProblem(*problem, source, ask, outcome)) {
            return;
        }
    }
    if (auto written = change.Commit(folder.root()); !written) {
        // The result can be ignored: a FileProblem stores an error and does not ask.
        HandleProblem(FileProblem(written.error(), *target, request.compFileName, true), request.compFileName,
                      ask, outcome);
        return;
    }
    outcome.copied = std::move(copies);
}

void RestoreFiles(const DataFolder& folder, const BackupRequest& request, const BackupAsk& ask,
                  BackupOutcome& outcome)
{
    // Both questions need a yes before anything is read; a no to the first leaves the second
    // unasked.
    if (!ask(BackupQuestion{kOverprintQuestion, "Warning!"}) ||
        !ask(BackupQuestion{kAreYouSureQuestion, "Attention"})) {
        outcome.cancelled = true;
        return;
    }
    // Used for failures found before the commit, while the data folder's files are still
    // untouched.
    const auto nothingRestored = [&outcome](const std::string& what) {
        outcome.error = Error{ErrorCode::NotFound, what + ". Nothing was restored."};
    };
    CopyProblem folderProblem;
    const auto source = TargetFolder(request, folderProblem);
    // Unlike a save, a restore offers no way to go on without a file: a missing folder or file
    // ends it.
    if (!source) {
        nothingRestored(folderProblem.detail);
        return;
    }
    if (auto problem = CheckFolder(*source)) {
        nothingRestored(problem->failure == CopyFailure::PathNotFound
                            ? fmt::format("Drive Unavailable! {} is not an existing folder", source->string())
                            : problem->detail);
        return;
    }

    // Every file is read and checked before the first one is replaced.
    const std::array<SourceFile, 3> files = {{
        {request.compFileName, kPlayerRecordLength, false},
        {std::string(kCoursesCopyName), kCourseRecordLength, false},
        {std::string(kSettingsCopyName), kSettingsRecordLength, true},
    }};
    // contents[i] belongs to files[i] and later goes to targets[i], so the three arrays must keep
    // the same order.
    std::array<Bytes, 3> contents;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const fs::path path = DataFolder(*source).Resolve(files[i].name);
        auto bytes = ReadPresent(path);
        if (!bytes) {
            nothingRestored(bytes.error().message);
            return;
        }
        // A length that cannot be right stops the restore while the old files are still in place.
        if (auto unsound = UnsoundLength(files[i], path, bytes->size())) {
            nothingRestored(*unsound);
            return;
        }
        contents[i] = std::move(bytes.value());
    }

    // Competition, courses, settings, as in files above. The index alone pairs them, so a
    // different order here would write one file's bytes over another.
    const std::array<fs::path, 3> targets = {folder.Resolve(request.compFileName),
                                             folder.Resolve(kCoursesFileName),
                                             folder.Resolve(kSettingsFileName)};
    // The competition, the courses and the settings are replaced in one change, so that they still
    // belong together after a failure or a crash at any point.
    FileChange change;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        change.Put(targets[i], std::move(contents[i]));
    }
    if (auto written = change.Commit(folder.root()); !written) {
        CopyProblem problem = FileProblem(written.error(), folder.root(), request.compFileName, true);
        // HandleProblem uses a fixed message for a file in use and ignores the detail, so the
        // addition is made just for the other classes.
        if (problem.failure != CopyFailure::FileInUse) {
            problem.detail += ". Nothing was restored.";
        }
        HandleProblem(problem, request.compFileName, ask, outcome);
        return;
    }
    outcome.copied.assign(targets.begin(), targets.end());
}

// Only a competition is saved or restored with the course and settings files: a file of the data
// folder that is one, or for a restore a name that can be one (the copy's length is checked with the
// others). A missing competition is left to the copy, which says which file is missing where.
Status CompetitionToCopy(const DataFolder& folder, const BackupRequest& request)
{
    auto found = FindCompetitionFile(folder, request.compFileName);
    // A missing name ending in .rec, in any case, passes here: "OPEN.REC" goes on to the copy,
    // while a missing "notes.txt" is refused below. The found test has to come first, as there is
    // an error to look at only when it fails.
    if (found || (found.error().reason == Reason::PathNotFound &&
                  EqualsIgnoreCase(fs::path(request.compFileName).extension().string(), ".rec"))) {
        return success();
    }
    if (found.error().reason == Reason::PathNotFound) {
        return Error{
            ErrorCode::InvalidInput,
            fmt::format("{} is not a competition file (*.REC)", FileNameAsUtf8(request.compFileName)),
            Reason::NotACompetition};
    }
    // Any other failure to look the competition up is passed on as it is.
    return found.error();
}

}  // namespace

std::string BackupCaption(BackupMode mode)
{
    return mode == BackupMode::Restore ? "Restore Files" : "Backup Files";
}

// Sorts system error numbers by what the user can do about them, since the class decides in
// HandleProblem between a question and an error. EIO counts as a disk that is not ready, because
// it can come from a medium that does not respond. Numbers not listed, such as ENOSPC, become
// Other and end the command.
CopyFailure ClassifyCopyError(int errorNumber)
{
    switch (errorNumber) {
        case ENODEV:
        case ENXIO:
            return CopyFailure::DeviceUnavailable;
        case EACCES:
        case EPERM:
        case EROFS:
            return CopyFailure::ReadOnlyFolder;
        case EBUSY:
        case ETXTBSY:
            return CopyFailure::FileInUse;
        case ENOMEDIUM:
        case EIO:
            return CopyFailure::DiskNotReady;
        case ENOENT:
        case ENOTDIR:
            return CopyFailure::PathNotFound;
        case ENAMETOOLONG:
        case EINVAL:
            return CopyFailure::BadFileName;
        default:
            return CopyFailure::Other;
    }
}

Result<ReopenedData> ReopenAfterBackup(const DataFolder& folder, std::string_view compFileName)
{
    auto opened = OpenDataFiles(folder);
    // Failing to open the data files is the one error returned. A competition or course that
    // cannot be read leaves its fields at their defaults.
    if (!opened) {
        return opened.error();
    }
    ReopenedData data;
    data.settings = opened->settings;
    data.courseCount = opened->courseCount;
    if (auto summary = ReadCompetitionSummary(folder, compFileName)) {
        data.playerCount = summary->playerCount;
        data.compCourseNo = summary->courseNo;
    }
    // Course numbers run from 1 to courseCount. With 20 courses, a competition that names course
    // 25 keeps that number, but no course is read for it.
    if (data.compCourseNo >= 1 && data.compCourseNo <= data.courseCount) {
        if (auto course = OpenCourseFile(folder).Read(data.compCourseNo)) {
            data.courseRec = *course;
        }
    }
    return data;
}

BackupOutcome RunBackup(const DataFolder& folder, const BackupRequest& typedRequest, const BackupAsk& ask)
{
    BackupOutcome outcome;
    BackupRequest request = typedRequest;
    // The trimmed name goes into a copy of the request, which the later steps use. A name of
    // blanks becomes empty and is refused just below.
    const auto first = request.compFileName.find_first_not_of(' ');
    if (first == std::string::npos) {
        request.compFileName.clear();
    } else {
        request.compFileName =
            request.compFileName.substr(first, request.compFileName.find_last_not_of(' ') - first + 1);
    }
    // This is a comparison of text, not of numbers. An empty name and names that begin with a
    // character below '1' are refused, such as "0OPEN.REC", while "1" and "OPEN.REC" pass. The
    // return comes before the reopening, so the outcome then carries no reopened data.
    if (request.compFileName < "1") {
        outcome.error = refused(kNoCompetitionFileMessage, Reason::NoCompetitionFile);
        return outcome;
    }
    // Checked before the name is joined to the data folder or to the backup folder.
    if (!ValidateBareName(request.compFileName)) {
        outcome.error = Error{ErrorCode::InvalidInput, kNoTournamentFileSelectedMessage};
    } else if (auto competition = CompetitionToCopy(folder, request); !competition) {
        outcome.error = competition.error();
    } else if (request.mode == BackupMode::Save) {
        SaveFiles(folder, request, ask, outcome);
    } else {
        RestoreFiles(folder, request, ask, outcome);
    }
    // Reached after success, failure and cancelling alike, as a restore may have replaced the
    // files the caller has loaded.
    auto reopened = ReopenAfterBackup(folder, request.compFileName);
    if (reopened) {
        outcome.reopened = std::move(reopened.value());
    } else if (!outcome.error) {
        outcome.error = reopened.error();
    }
    return outcome;
}

}  // namespace quorvel
