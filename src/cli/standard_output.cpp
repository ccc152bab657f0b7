#include "cli/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <iostream>

namespace quorvel::cli {
namespace {

int firstOutputError = 0;

void NoteOutputError()
{
    if (firstOutputError == 0) {
        firstOutputError = errno != 0 ? errno : EIO;
    }
}

}  // namespace

void WriteOut(std::string_view text)
{
    std::cout.flush();
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) {
        NoteOutputError();
    }
}

int FinishOutput()
{
    errno = 0;
    std::cout.flush();
    if (std::fflush(stdout) != 0 || !std::cout.good()) {
        NoteOutputError();
    }
    if (std::ferror(stdout) != 0 && firstOutputError == 0) {
        firstOutputError = EIO;
    }
    return firstOutputError;
}

}  // namespace quorvel::cli
