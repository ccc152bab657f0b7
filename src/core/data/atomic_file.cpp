#include "core/data/atomic_file.h"

#include <fcntl.h>

#include <cerrno>
#include <csignal>
#include <utility>

#include "core/data/file_change.h"
#include "core/data/file_errors.h"
#include "core/data/file_steps.h"

namespace quorvel {

namespace {

WriteStepHook& Hook()
{
    static WriteStepHook hook;
    return hook;
}

}  // namespace

void SetWriteStepHook(WriteStepHook hook)
{
    Hook() = std::move(hook);
}

int RunStep(WriteStep step, const std::filesystem::path& file)
{
    const auto& hook = Hook();
    return hook ? hook(step, file) : 0;
}

int WriteAll(int fd, const std::uint8_t* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (written == 0) {
            return ENOSPC;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

Status WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes)
{
    FileChange change;
    change.Put(path, Bytes(bytes.begin(), bytes.end()));
    return change.Commit(path.has_parent_path() ? path.parent_path() : ".");
}

Result<Bytes> ReadWholeFile(const std::filesystem::path& path)
{
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT) {
            return Bytes{};
        }
        return ReadError(path, errno);
    }
    Bytes content;
    std::uint8_t buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return ReadError(path, errno);
        }
        if (got == 0) {
            break;
        }
        content.insert(content.end(), buffer, buffer + got);
    }
    return content;
}

Status EnsureFileExists(const std::filesystem::path& path)
{
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        return success();
    }
    return WriteFileAtomically(path, {});
}

void IgnoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace quorvel
