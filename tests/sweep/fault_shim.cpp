// A library that quorvel-cli is started with (LD_PRELOAD) to make one of its file operations fail,
// end short, find the disk full, or kill the process there. The fault sweep drives it by environment:
//   QUORVEL_FAULT_AT    the operation (1 = the first) to strike; absent or 0: none
//   QUORVEL_FAULT_KIND  fail | short | full | kill
//   QUORVEL_FAULT_COUNT a file that receives the number of operations when the program ends
// The operations counted are those that change files: creating a temporary file, opening a file for
// writing, writing to a file or copying into it, flushing it, giving it a second name, renaming and
// removing. Writes to the terminal and the
// folder's lock file are not counted.

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

enum class Kind { None, Fail, Short, Full, Kill };

struct Plan {
    long at = 0;
    Kind kind = Kind::None;
    const char* countFile = nullptr;
};

Plan& ThePlan()
{
    static Plan plan = [] {
        Plan p;
        if (const char* at = std::getenv("QUORVEL_FAULT_AT")) {
            p.at = std::atol(at);
        }
        if (const char* kind = std::getenv("QUORVEL_FAULT_KIND")) {
            p.kind = std::strcmp(kind, "fail") == 0    ? Kind::Fail
                     : std::strcmp(kind, "short") == 0 ? Kind::Short
                     : std::strcmp(kind, "full") == 0  ? Kind::Full
                     : std::strcmp(kind, "kill") == 0  ? Kind::Kill
                                                       : Kind::None;
        }
        p.countFile = std::getenv("QUORVEL_FAULT_COUNT");
        return p;
    }();
    return plan;
}

std::atomic<long> operations{0};
std::atomic<bool> diskFull{false};
std::atomic<int> shortFd{-1};

template <class Fn>
Fn Next(const char* name)
{
    return reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, name));
}

// What the counted operation about to happen must do: 0 go on, else the errno to fail with.
// `isWrite` lets a short write through in part.
int Strike(bool isWrite, bool& writeShort)
{
    writeShort = false;
    const long number = ++operations;
    const Plan& plan = ThePlan();
    if (diskFull && isWrite) {
        return ENOSPC;
    }
    if (plan.at != number) {
        return 0;
    }
    switch (plan.kind) {
        case Kind::Kill:
            std::raise(SIGKILL);
            return 0;
        case Kind::Full:
            diskFull = true;
            return isWrite ? ENOSPC : 0;
        case Kind::Short:
            if (isWrite) {
                writeShort = true;
                return 0;
            }
            return EIO;
        case Kind::Fail:
            return EIO;
        case Kind::None:
            return 0;
    }
    return 0;
}

int Strike()
{
    bool unused = false;
    return Strike(false, unused);
}

bool IsLockFile(const char* path)
{
    const char* name = std::strrchr(path, '/');
    return std::strcmp(name != nullptr ? name + 1 : path, ".quorvel.lock") == 0;
}

struct CountAtExit {
    ~CountAtExit()
    {
        if (const char* file = ThePlan().countFile) {
            if (FILE* out = std::fopen(file, "w")) {
                std::fprintf(out, "%ld\n", operations.load());
                std::fclose(out);
            }
        }
    }
} countAtExit;

// The real call after the counted operation's fault, if it has one.
template <class Fn, class... Args>
int StrikeThen(Fn real, Args... args)
{
    if (const int err = Strike(); err != 0) {
        errno = err;
        return -1;
    }
    return real(args...);
}

int OpenCounted(int (*real)(const char*, int, ...), const char* path, int flags, mode_t mode)
{
    const bool writes = (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0;
    if (writes && !IsLockFile(path)) {
        if (const int err = Strike(); err != 0) {
            errno = err;
            return -1;
        }
    }
    return real(path, flags, mode);
}

// A counted write of `size` bytes into `fd` by `write(part)`: a short write lets half through and
// makes the next write into the same file find the disk full.
template <class Write>
ssize_t WriteCounted(int fd, size_t size, Write write)
{
    if (shortFd == fd) {
        shortFd = -1;
        errno = ENOSPC;
        return -1;
    }
    bool writeShort = false;
    if (const int err = Strike(true, writeShort); err != 0) {
        errno = err;
        return -1;
    }
    if (writeShort && size > 1) {
        shortFd = fd;
        return write(size / 2);
    }
    return write(size);
}

}  // namespace

extern "C" {

ssize_t write(int fd, const void* data, size_t size)
{
    static auto real = Next<ssize_t (*)(int, const void*, size_t)>("write");
    if (fd <= STDERR_FILENO) {
        return real(fd, data, size);
    }
    return WriteCounted(fd, size, [&](size_t part) { return real(fd, data, part); });
}

ssize_t copy_file_range(int in, off64_t* inOffset, int out, off64_t* outOffset, size_t size, unsigned flags)
{
    static auto real = Next<ssize_t (*)(int, off64_t*, int, off64_t*, size_t, unsigned)>("copy_file_range");
    return WriteCounted(out, size,
                        [&](size_t part) { return real(in, inOffset, out, outOffset, part, flags); });
}

int link(const char* from, const char* to)
{
    static auto real = Next<int (*)(const char*, const char*)>("link");
    return StrikeThen(real, from, to);
}

int fsync(int fd)
{
    static auto real = Next<int (*)(int)>("fsync");
    return StrikeThen(real, fd);
}

int rename(const char* from, const char* to)
{
    static auto real = Next<int (*)(const char*, const char*)>("rename");
    return StrikeThen(real, from, to);
}

int unlink(const char* path)
{
    static auto real = Next<int (*)(const char*)>("unlink");
    return StrikeThen(real, path);
}

int remove(const char* path)
{
    static auto real = Next<int (*)(const char*)>("remove");
    return StrikeThen(real, path);
}

int mkstemp(char* pattern)
{
    static auto real = Next<int (*)(char*)>("mkstemp");
    return StrikeThen(real, pattern);
}

int mkstemp64(char* pattern)
{
    static auto real = Next<int (*)(char*)>("mkstemp64");
    return StrikeThen(real, pattern);
}

int open(const char* path, int flags, ...)
{
    static auto real = Next<int (*)(const char*, int, ...)>("open");
    va_list args;
    va_start(args, flags);
    const mode_t mode = (flags & O_CREAT) != 0 ? static_cast<mode_t>(va_arg(args, int)) : 0;
    va_end(args);
    return OpenCounted(real, path, flags, mode);
}

int open64(const char* path, int flags, ...)
{
    static auto real = Next<int (*)(const char*, int, ...)>("open64");
    va_list args;
    va_start(args, flags);
    const mode_t mode = (flags & O_CREAT) != 0 ? static_cast<mode_t>(va_arg(args, int)) : 0;
    va_end(args);
    return OpenCounted(real, path, flags, mode);
}

}  // extern "C"
