/*
 * Reads and writes whole files through POSIX calls and reports failures as values with a short
 * reason. read() checks the path, opens it, then checks the opened descriptor again before
 * collecting bytes up to the bound. write() loops until all bytes are handed over. Both retry
 * calls interrupted by a signal.
 */
#include "platform/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ka {
namespace {

// Completes a sentence about the file. The link case arises only from lstat, since stat reports
// what the link points to.
std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "is a directory";
    if (S_ISLNK(mode)) return "is a symbolic link";
    if (S_ISFIFO(mode)) return "is a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device";
    if (S_ISSOCK(mode)) return "is a socket";
    return "is not a regular file";
}

std::string sizeBound(std::size_t maxBytes) { return "is larger than " + std::to_string(maxBytes) + " bytes"; }

RegularFile::Contents failure(RegularFile::Status status, std::string problem) {
    return {status, {}, std::move(problem)};
}

}  // namespace

// O_NONBLOCK keeps the open from waiting for a writer if the path has become a FIFO since the
// first check; it has no effect on reading a regular file.
RegularFile::Contents RegularFile::read(const std::filesystem::path& file, std::size_t maxBytes, bool followLinks) {
    // Look before opening: opening a device or a FIFO can block or have effects of its own.
    struct stat before {};
    if ((followLinks ? ::stat(file.c_str(), &before) : ::lstat(file.c_str(), &before)) != 0) {
        if (errno == ENOENT) return failure(Status::Missing, "does not exist");
        return failure(Status::Failed, std::strerror(errno));
    }
    if (!S_ISREG(before.st_mode)) return failure(Status::NotRegular, kindOf(before.st_mode));
    if (static_cast<std::size_t>(before.st_size) > maxBytes) return failure(Status::TooLarge, sizeBound(maxBytes));

    // The path may have been swapped since: the opened file is checked again.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | (followLinks ? 0 : O_NOFOLLOW));
    if (fd < 0) {
        // With O_NOFOLLOW, open fails with ELOOP when the last part of the path is a link, so this
        // gives the same answer as the lstat check.
        if (errno == ELOOP && !followLinks) return failure(Status::NotRegular, "is a symbolic link");
        if (errno == ENOENT) return failure(Status::Missing, "does not exist");
        return failure(Status::Failed, std::strerror(errno));
    }
    Contents contents{Status::Read, {}, {}};
    struct stat opened {};
    if (::fstat(fd, &opened) != 0) {
        contents = failure(Status::Failed, std::strerror(errno));
    } else if (!S_ISREG(opened.st_mode)) {
        contents = failure(Status::NotRegular, kindOf(opened.st_mode));
    } else {
        // Read one byte past the bound so that a file that grew since is still refused.
        char buffer[64 * 1024];
        // A failure replaces contents as a whole, so bytes gathered earlier are dropped and the
        // changed status ends the loop. With a bound of 100, a file of exactly 100 bytes is
        // accepted and one of 101 is refused.
        while (contents.status == Status::Read) {
            ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                contents = failure(Status::Failed, std::strerror(errno));
            } else if (n == 0) {
                break;
            } else if (contents.bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
                contents = failure(Status::TooLarge, sizeBound(maxBytes));
            } else {
                contents.bytes.append(buffer, static_cast<std::size_t>(n));
            }
        }
    }
    ::close(fd);
    return contents;
}

// An existing file is emptied at the open, so a later failure leaves only what was written up to
// then.
std::string RegularFile::write(const std::filesystem::path& file, std::string_view bytes) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    std::string problem;
    std::size_t written = 0;
    while (written < bytes.size() && problem.empty()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        // A write may take only part of the bytes, and the next turn goes on from there. A result
        // of 0 counts as a failure, or the loop could spin forever.
        if (n <= 0) problem = n < 0 ? std::strerror(errno) : "nothing more could be written";
        else written += static_cast<std::size_t>(n);
    }
    // Some write errors show up only at close; an earlier problem is kept as the more telling one.
    if (::close(fd) != 0 && problem.empty()) problem = std::strerror(errno);
    return problem;
}

}  // namespace ka
