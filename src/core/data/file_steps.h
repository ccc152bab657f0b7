#pragma once

// The low-level pieces of writing files, shared by the file layer's own sources.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "core/data/atomic_file.h"

namespace quorvel {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    int release()
    {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

// Writes every byte; returns 0 or the errno (a write that makes no progress counts as a full disk).
int WriteAll(int fd, const std::uint8_t* data, std::size_t size);

// Asks the test hook about `step`; returns 0 to go on or the errno to fail with.
int RunStep(WriteStep step, const std::filesystem::path& file);

}  // namespace quorvel
