/*
 * Sends built-up text to stdout and keeps the first write error, which FinishOutput returns, so
 * that call belongs after the last output.
 */
#include "cli/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <iostream>

#include "core/common/cp1252.h"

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
    // Text already streamed must go out first, and errno is cleared so that an older error is not
    // noted.
    std::cout.flush();
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) {
        NoteOutputError();
    }
}

void WriteOutRecordText(std::string_view cp1252)
{
    constexpr std::size_t kBlockBytes = 64 * 1024;
    std::string block;
    block.reserve(2 * kBlockBytes);  // room for a block that is all accented letters
    // Windows-1252 has one byte per character, so a block can end anywhere without splitting one.
    for (std::size_t start = 0; start < cp1252.size(); start += kBlockBytes) {
        block.clear();
        AppendCp1252AsUtf8(block, cp1252.substr(start, kBlockBytes));
        WriteOut(block);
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
