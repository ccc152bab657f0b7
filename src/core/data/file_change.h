#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/common/result.h"
#include "core/data/byte_layout.h"
#include "core/data/file_edit.h"

namespace quorvel {

// The name of the file that says which new files a change of several files is putting in place.
inline constexpr std::string_view kIntentFileName = ".quorvel.intent";

// New contents for one or more files, put in place together: after a crash at any moment the files
// hold all their old contents or all their new ones.
//
// Each new content is written to a temporary file beside its target and flushed to disk. A change of
// one file is then renamed into place. A change of several files first writes the intent file (in
// the data folder) naming every temporary file, its target and a check of its bytes; once that is on
// disk, the change is made: the temporary files are renamed into place and the intent file removed.
// A start that finds an intent file finishes the renames (see RecoverInterruptedChange).
//
// A file that would get the bytes it holds is left alone. A data file without write permission is
// refused before anything is written. A file that is a symbolic link is changed where the link
// points; the link stays. New files get the permissions the process umask allows.
class FileChange {
public:
    // The whole new content of `path`; a file that holds these bytes already is left alone.
    void Put(std::filesystem::path path, Bytes bytes);
    // New content told from the present one (see FileEdit), written as told: an edit is made only of
    // what changes.
    void PutEdit(std::filesystem::path path, FileEdit edit);
    // `path` gets the content `of` has now, `of` being replaced in the same change (the previous file
    // kept as a .bak): the present file itself takes the name `path` where the folder allows a file
    // two names, else it is copied.
    void PutPrevious(std::filesystem::path path, std::filesystem::path of);
    // `path` keeps the content it has: checked as a file that changes (a read-only one is refused),
    // then left alone.
    void PutAsItIs(std::filesystem::path path);
    bool empty() const { return puts_.empty(); }

    // `journalFolder` holds the intent file: the data folder. Failures before the change is made leave
    // every file as it was; what fails after it is a disk warning (see ReportDiskWarning).
    Status Commit(const std::filesystem::path& journalFolder) const;

private:
    struct PutFile {
        std::filesystem::path path;
        FileEdit content;
        bool compare = false;              // left alone when it holds the content already
        bool asItIs = false;               // left alone
        std::filesystem::path previousOf;  // set: the content this file has now is the new one
    };
    std::vector<PutFile> puts_;
};

// What the start of a program does with the data folder held alone: a change that a crash left
// half made is finished when its intent file names only sound new files (else its temporary files
// are discarded), and temporary files of this program left without an intent file are removed.
// Returns what the user is told once, or nothing when nothing was interrupted.
std::optional<std::string> RecoverInterruptedChange(const std::filesystem::path& folder);

// Whether the folder holds an intent file or temporary files of this program.
bool HasInterruptedChange(const std::filesystem::path& folder);

}  // namespace quorvel
