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

struct Error {
    ErrorCode code = ErrorCode::Refused;
    std::string message;
};

inline Error refused(std::string message)
{
    return {ErrorCode::Refused, std::move(message)};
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
