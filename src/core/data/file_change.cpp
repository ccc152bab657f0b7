#include "core/data/file_change.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <random>
#include <set>

#include "core/data/atomic_file.h"
#include "core/data/content_checksum.h"
#include "core/data/disk_warnings.h"
#include "core/data/file_errors.h"
#include "core/data/file_steps.h"

namespace quorvel {

namespace fs = std::filesystem;

namespace {

mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// One file of the change, checked and ready to be written.
struct Planned {
    fs::path shown;   // the name the user knows
    fs::path target;  // where the bytes go (a link's destination)
    // The new content; none: the whole of `source`.
    const FileEdit* content = nullptr;
    fs::path source;  // the file whose kept runs are copied
    std::uint64_t size = 0;
    bool mayLinkSource = false;  // the new content is `source` as it is, and `source` is being replaced
    mode_t mode = 0644;
    fs::path temp;
    std::uint64_t checksum = 0;
};

// Where a write of `path` goes: the file itself, or the end of its chain of links.
Result<fs::path> WriteTarget(const fs::path& path)
{
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec))) {
        return path;
    }
    const fs::path target = fs::canonical(path, ec);
    if (ec) {
        return Error{ErrorCode::NotFound,
                     fmt::format("{} is a link to a file that is not there", path.filename().string()),
                     Reason::PathNotFound};
    }
    return target;
}

Error NotAFile(const fs::path& shown)
{
    return Error{ErrorCode::Io,
                 fmt::format("{} is not a file: it cannot be saved", shown.filename().string()),
                 Reason::PathNotFound};
}

Error ChangedMeanwhile(const fs::path& shown)
{
    return Error{
        ErrorCode::Io,
        fmt::format("{} changed while it was being saved: it was not changed", shown.filename().string()),
        Reason::DiskError};
}

std::uint64_t ContentSize(const FileEdit& content)
{
    std::uint64_t size = 0;
    for (const auto& piece : content.pieces()) {
        size += piece.length;
    }
    return size;
}

// Whether the new bytes of an edit that holds nothing else are those of the file already.
Result<bool> AlreadyHolds(const Planned& planned, std::uint64_t fileSize)
{
    if (fileSize != planned.size) {
        return false;
    }
    const auto& pieces = planned.content->pieces();
    if (pieces.empty()) {
        return true;
    }
    FileDescriptor fd(::open(planned.target.c_str(), O_RDONLY | O_CLOEXEC));
    bool same = false;
    const int err = fd.get() < 0 ? errno : HoldsBytes(fd.get(), pieces.front().bytes, same);
    if (err != 0) {
        return ReadError(planned.shown, err);
    }
    return same;
}

Result<std::optional<Planned>> Plan(const fs::path& shown, const FileEdit& content, bool compare, bool asItIs,
                                    const fs::path& previousOf)
{
    auto target = WriteTarget(shown);
    if (!target) {
        return target.error();
    }
    Planned planned{shown, *target, &content, *target, ContentSize(content), false, NewFileMode(), {}, 0};
    if (!previousOf.empty()) {
        auto source = WriteTarget(previousOf);
        if (!source) {
            return source.error();
        }
        struct stat of {};
        if (::stat(source->c_str(), &of) != 0) {
            return ReadError(previousOf, errno);
        }
        if (!S_ISREG(of.st_mode)) {
            return NotAFile(previousOf);
        }
        planned.content = nullptr;
        planned.source = *source;
        planned.size = static_cast<std::uint64_t>(of.st_size);
    }
    std::uint64_t keptUpTo = 0;
    if (planned.content != nullptr) {
        for (const auto& piece : planned.content->pieces()) {
            keptUpTo = piece.kept ? std::max(keptUpTo, piece.offset + piece.length) : keptUpTo;
        }
    }
    struct stat old {};
    if (::stat(target->c_str(), &old) != 0) {
        if (errno != ENOENT) {
            return WriteError(shown, errno);
        }
        if (keptUpTo > 0) {
            return ChangedMeanwhile(shown);
        }
        return asItIs ? std::optional<Planned>() : std::optional<Planned>(planned);
    }
    if (!S_ISREG(old.st_mode)) {
        return NotAFile(shown);
    }
    if ((old.st_mode & 0222) == 0 || ::access(target->c_str(), W_OK) != 0) {
        return ReadOnlyFileError(shown);
    }
    if (keptUpTo > static_cast<std::uint64_t>(old.st_size)) {
        return ChangedMeanwhile(shown);
    }
    if (asItIs) {
        return std::optional<Planned>();
    }
    if (compare) {
        auto holds = AlreadyHolds(planned, static_cast<std::uint64_t>(old.st_size));
        if (!holds) {
            return holds.error();
        }
        if (*holds) {
            return std::optional<Planned>();  // nothing to write
        }
    }
    planned.mode = old.st_mode & 07777;
    return std::optional<Planned>(planned);
}

fs::path FolderOf(const fs::path& file)
{
    return file.parent_path().empty() ? fs::path(".") : file.parent_path();
}

// Writes the new content into `fd`: new bytes as they are, kept runs copied from the source file.
int WriteContent(const Planned& planned, int fd)
{
    const bool copies = planned.content == nullptr || !planned.content->AllNew();
    FileDescriptor source(copies ? ::open(planned.source.c_str(), O_RDONLY | O_CLOEXEC) : -1);
    if (copies && source.get() < 0) {
        return errno;
    }
    if (planned.content == nullptr) {
        return CopyRange(source.get(), 0, planned.size, fd);
    }
    for (const auto& piece : planned.content->pieces()) {
        const int err = piece.kept ? CopyRange(source.get(), piece.offset, piece.length, fd)
                                   : WriteAll(fd, piece.bytes.data(), piece.bytes.size());
        if (err != 0) {
            return err;
        }
    }
    return 0;
}

// Flushes and closes a staged temporary file; returns 0 or the errno.
int SyncAndClose(const Planned& planned, FileDescriptor& fd)
{
    int err = RunStep(WriteStep::Sync, planned.temp);
    if (err == 0 && ::fsync(fd.get()) != 0) {
        err = errno;
    }
    if (err == 0) {
        err = RunStep(WriteStep::Close, planned.temp);
    }
    if (err == 0 && ::close(fd.release()) != 0) {
        err = errno;
    }
    return err;
}

std::string TempPattern(const Planned& planned)
{
    return (FolderOf(planned.target) / ("." + planned.target.filename().string() + ".tmp-XXXXXX")).string();
}

// Gives the source file a second name, a temporary one beside the target, so that it becomes the
// target without a byte copied. Returns 0, or the errno (EXDEV, EPERM ... where the folder does not
// allow it).
int LinkSource(Planned& planned)
{
    static std::mt19937 pick{std::random_device{}()};
    static constexpr std::string_view kLetters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string name = TempPattern(planned);
    for (int attempt = 0; attempt < 100; ++attempt) {
        for (std::size_t i = name.size() - 6; i < name.size(); ++i) {
            name[i] = kLetters[std::uniform_int_distribution<std::size_t>(0, kLetters.size() - 1)(pick)];
        }
        // The content is on disk already; the new name is, once the folder is flushed with the
        // intent file.
        if (::link(planned.source.c_str(), name.c_str()) == 0) {
            planned.temp = name;
            return 0;
        }
        if (errno != EEXIST) {
            return errno;
        }
    }
    return EEXIST;
}

// The errors by which a folder refuses a second name for a file.
bool NoSecondName(int err)
{
    return err == EXDEV || err == EPERM || err == EOPNOTSUPP || err == EMLINK || err == ENOSYS;
}

// Writes a temporary file beside `planned.target` and flushes it; returns 0 or the errno.
int Stage(Planned& planned)
{
    if (const int err = RunStep(WriteStep::CreateTemp, planned.target); err != 0) {
        return err;
    }
    if (planned.mayLinkSource) {
        const int err = LinkSource(planned);
        if (err == 0 || !NoSecondName(err)) {
            return err;
        }
    }
    std::string name = TempPattern(planned);
    FileDescriptor fd(::mkstemp(name.data()));
    if (fd.get() < 0) {
        return errno;
    }
    planned.temp = name;
    ::fchmod(fd.get(), planned.mode);
    int err = RunStep(WriteStep::Write, planned.temp);
    if (err == 0) {
        err = WriteContent(planned, fd.get());
    }
    return err == 0 ? SyncAndClose(planned, fd) : err;
}

// Sets the check of a staged file that the intent file carries; returns 0 or the errno.
int SetChecksum(Planned& planned)
{
    if (planned.content != nullptr && planned.content->AllNew()) {
        ContentChecksum checksum;
        for (const auto& piece : planned.content->pieces()) {
            checksum.Add(piece.bytes);
        }
        planned.checksum = checksum.Value();
        return 0;
    }
    errno = 0;
    const auto checksum = ChecksumOfFile(planned.temp, ChecksumKind::Lanes);
    if (!checksum) {
        return errno != 0 ? errno : EIO;
    }
    planned.checksum = *checksum;
    return 0;
}

void Discard(const std::vector<Planned>& planned)
{
    for (const auto& file : planned) {
        if (!file.temp.empty()) {
            ::unlink(file.temp.c_str());
        }
    }
}

void WarnUnconfirmed(const fs::path& shown, int err)
{
    ReportDiskWarning(fmt::format("{} was saved, but the disk reported an error: {}",
                                  shown.filename().string(), PlainSystemText(err)));
}

std::string IntentText(const std::vector<Planned>& planned)
{
    std::string text = std::string(kIntentHeader) + "\n";
    for (const auto& file : planned) {
        text += fmt::format("{}\t{}\t{}\t{:016x}\n", file.temp.string(), file.target.string(), file.size,
                            file.checksum);
    }
    return text + std::string(kIntentEnd) + "\n";
}

// Before temporary files go into a folder other than the journal's, the intent file names their
// targets, so that a crash while writing them leaves nothing behind there either.
std::string StagingText(const std::vector<Planned>& planned)
{
    std::string text = std::string(kIntentHeader) + "\n" + std::string(kStaging) + "\n";
    for (const auto& file : planned) {
        text += file.target.string() + "\n";
    }
    return text + std::string(kIntentEnd) + "\n";
}

// Writes `text` as the intent file, atomically and flushed; returns 0 or the errno.
int WriteIntent(const fs::path& journalFolder, const std::string& text)
{
    FileEdit content;
    content.Add(Bytes(text.begin(), text.end()));
    const fs::path intentPath = journalFolder / std::string(kIntentFileName);
    Planned intent{intentPath, intentPath, &content, intentPath, text.size(), false, 0644, {}, 0};
    int err = Stage(intent);
    if (err == 0) {
        err = RunStep(WriteStep::WriteIntent, intentPath);
    }
    if (err == 0 && ::rename(intent.temp.c_str(), intentPath.c_str()) != 0) {
        err = errno;
    }
    if (err == 0) {
        err = SyncFolder(journalFolder);
        if (err != 0) {
            ::unlink(intentPath.c_str());
        }
    }
    if (err != 0) {
        Discard({intent});
    }
    return err;
}

int RenameIntoPlace(const Planned& file)
{
    if (const int err = RunStep(WriteStep::Rename, file.target); err != 0) {
        return err;
    }
    return ::rename(file.temp.c_str(), file.target.c_str()) == 0 ? 0 : errno;
}

Status CommitOne(Planned& file)
{
    if (const int err = Stage(file); err != 0) {
        Discard({file});
        return WriteError(file.shown, err, file.temp.empty());
    }
    if (const int err = RenameIntoPlace(file); err != 0) {
        Discard({file});
        return WriteError(file.shown, err);
    }
    if (const int err = SyncFolder(file.target.parent_path()); err != 0) {
        WarnUnconfirmed(file.shown, err);
    }
    return success();
}

Status CommitSeveral(std::vector<Planned>& planned, const fs::path& journalFolder)
{
    for (const auto& file : planned) {
        if (file.temp.string().find_first_of("\t\n") != std::string::npos ||
            file.target.string().find_first_of("\t\n") != std::string::npos) {
            return Error{
                ErrorCode::InvalidInput,
                fmt::format("{} lies in a folder whose name cannot be written down", file.shown.string())};
        }
    }
    const fs::path intentPath = journalFolder / std::string(kIntentFileName);
    const bool elsewhere = std::any_of(planned.begin(), planned.end(), [&](const Planned& file) {
        return file.target.parent_path() != journalFolder;
    });
    if (elsewhere) {
        if (const int err = WriteIntent(journalFolder, StagingText(planned)); err != 0) {
            return WriteError(planned.front().shown, err);
        }
    }
    const auto abandon = [&](const Planned& file, int err) {
        Discard(planned);
        if (elsewhere) {
            ::unlink(intentPath.c_str());
        }
        return WriteError(file.shown, err, file.temp.empty());
    };
    for (auto& file : planned) {
        if (const int err = Stage(file); err != 0) {
            return abandon(file, err);
        }
        if (const int err = SetChecksum(file); err != 0) {
            return abandon(file, err);
        }
    }
    // Once the intent file naming every new file is on disk, the change is made.
    if (const int err = WriteIntent(journalFolder, IntentText(planned)); err != 0) {
        return abandon(planned.front(), err);
    }

    int err = 0;
    bool allInPlace = true;
    std::set<fs::path> folders;
    for (const auto& file : planned) {
        if (const int renameError = RenameIntoPlace(file); renameError != 0) {
            allInPlace = false;
            ReportDiskWarning(
                fmt::format("{} is saved but could not be put in place ({}); the next start "
                            "of the program finishes it",
                            file.shown.filename().string(), PlainSystemText(renameError)));
        }
        folders.insert(file.target.parent_path());
    }
    for (const auto& folder : folders) {
        if (const int syncError = SyncFolder(folder); syncError != 0) {
            WarnUnconfirmed(planned.front().shown, syncError);
        }
    }
    if (allInPlace) {
        err = RunStep(WriteStep::RemoveIntent, intentPath);
        if (err == 0 && ::unlink(intentPath.c_str()) != 0) {
            err = errno;
        }
        if (err != 0) {
            ReportDiskWarning(fmt::format("The note of a finished change ({}) could not be removed: {}",
                                          kIntentFileName, PlainSystemText(err)));
        } else {
            (void)SyncFolder(journalFolder);
        }
    }
    return success();
}

}  // namespace

// Flushes a folder so that renames in it are kept; returns 0 or the errno.
int SyncFolder(const fs::path& folder)
{
    if (const int err = RunStep(WriteStep::SyncFolder, folder); err != 0) {
        return err;
    }
    FileDescriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0) {
        return errno;
    }
    if (::fsync(dir.get()) != 0 && errno != EINVAL) {
        return errno;
    }
    return 0;
}

void FileChange::Put(fs::path path, Bytes bytes)
{
    FileEdit content;
    content.Add(std::move(bytes));
    puts_.push_back({std::move(path), std::move(content), true, false, {}});
}

void FileChange::PutEdit(fs::path path, FileEdit edit)
{
    puts_.push_back({std::move(path), std::move(edit), false, false, {}});
}

void FileChange::PutPrevious(fs::path path, fs::path of)
{
    puts_.push_back({std::move(path), {}, false, false, std::move(of)});
}

void FileChange::PutAsItIs(fs::path path)
{
    puts_.push_back({std::move(path), {}, false, true, {}});
}

Status FileChange::Commit(const fs::path& journalFolder) const
{
    std::vector<Planned> planned;
    for (const auto& put : puts_) {
        auto checked = Plan(put.path, put.content, put.compare, put.asItIs, put.previousOf);
        if (!checked) {
            return checked.error();
        }
        if (checked->has_value()) {
            planned.push_back(std::move(**checked));
        }
    }
    if (planned.empty()) {
        return success();
    }
    for (auto& file : planned) {
        file.mayLinkSource =
            file.content == nullptr && std::any_of(planned.begin(), planned.end(), [&](const Planned& other) {
                return &other != &file && other.target == file.source;
            });
    }
    // A file outside the journal's folder goes through the intent file even alone, so that a crash
    // leaves no temporary file there.
    if (planned.size() == 1 && planned.front().target.parent_path() == journalFolder) {
        return CommitOne(planned.front());
    }
    return CommitSeveral(planned, journalFolder);
}

}  // namespace quorvel
