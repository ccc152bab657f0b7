#pragma once

#include <string>
#include <utility>
#include <variant>

namespace quorvel {

// What went wrong, with the text the user is shown (the same text a window's message box shows).
enum class ErrorCode {
    Refused,       // a rule of the program says no ("Maximum Players Reached")
    InvalidInput,  // a typed value or a name that cannot be used
    NotFound,      // a file, record or player that is not there
    Io,            // reading or writing a file failed
    Corrupt,       // a file whose content cannot be sound
    Locked,        // another copy of the program holds the data folder
};

// The particular cause beside the class: windows and commands that answer one cause differently
// from another decide by it, never by the text.
enum class Reason {
    Unspecified,
    // Files and folders
    DiskFull,          // no space left on the disk (or the file-size limit)
    ReadOnlyFolder,    // the folder (or its disk) cannot take new files
    ReadOnlyFile,      // a data file without write permission
    PermissionDenied,  // the system refused access
    DiskError,         // the disk reported an input/output error
    PathNotFound,      // the folder or a file is not there
    FileInUse,         // another program holds the file
    NotACompetition,   // a file that is not a competition of the data folder
    Busy,              // another command is using the data folder
    AlreadyActivated,  // the desktop program has the data folder open
    // Rules of the program a window answers in its own way
    FilenameInUse,
    NameRefused,
    SelectPlayer,
    NoGameOnRow,
    MaximumCourses,
    NoCompetitionFile,
};

struct Error {
    ErrorCode code = ErrorCode::Refused;
    std::string message;
    Reason reason = Reason::Unspecified;
};

inline Error refused(std::string message, Reason reason = Reason::Unspecified)
{
    return {ErrorCode::Refused, std::move(message), reason};
}

// Either a value or an Error. Operations that can fail return one of these; nothing throws across
// module boundaries.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::move(value)) {}
    Result(Error error) : state_(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(state_); }
    explicit operator bool() const { return ok(); }

    T& value() & { return std::get<T>(state_); }
    const T& value() const& { return std::get<T>(state_); }
    T&& value() && { return std::get<T>(std::move(state_)); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }

    const Error& error() const { return std::get<Error>(state_); }

private:
    std::variant<T, Error> state_;
};

struct Ok {};

// For operations that return nothing but can fail.
using Status = Result<Ok>;

inline Status success()
{
    return Ok{};
}

}  // namespace quorvel
