/*
 * Quotes words for a POSIX shell and runs command lines through popen, collecting what they print.
 */
#pragma once

#include <array>
#include <cstdio>
#include <string>

namespace quorvel::test {

inline std::string ShellQuote(const std::string& word)
{
    std::string quoted = "'";
    for (const char c : word) {
        // A quote closes the string, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// The standard output of a shell command.
inline std::string Shell(const std::string& command)
{
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r"); pipe != nullptr) {
        std::array<char, 4096> buffer{};
        std::size_t n = 0;
        while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
            out.append(buffer.data(), n);
        }
        ::pclose(pipe);
    }
    return out;
}

}  // namespace quorvel::test
