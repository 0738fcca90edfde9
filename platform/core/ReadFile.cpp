/*
 * Loads a whole regular file into memory under a size cap and reports failure as an outcome with a
 * reason. The path is opened once, and the type check, size check and reading all use that
 * descriptor, so they concern the same file even if the path is replaced meanwhile. Text gathered
 * before a failure is dropped.
 */
#include "platform/core/ReadFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace bk {

namespace {

const char* kindOf(mode_t m) {
    if (S_ISDIR(m)) return "a folder";
    if (S_ISFIFO(m)) return "a FIFO";
    if (S_ISCHR(m) || S_ISBLK(m)) return "a device";
    if (S_ISSOCK(m)) return "a socket";
    return "not a regular file";
}

std::string sizeText(size_t bytes) {
    // 1048576 gives "1 MiB", 1500 gives "1500 bytes".
    if (bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace

FileRead readRegularFile(const std::string& path, size_t maxBytes, bool followLink) {
    FileRead r;
    auto unreadable = [&](int err) {
        r.outcome = FileRead::Outcome::Unreadable;
        r.error = err;
        r.why = std::strerror(err);
        r.text.clear();
        return r;
    };
    // O_NONBLOCK lets the open of a FIFO without a writer return at once, so the type check below
    // can refuse it.
    int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW);
    int fd = ::open(path.c_str(), flags);
    if (fd < 0) {
        // With followLink true, ELOOP comes from a circular or overlong chain of links and counts
        // as unreadable.
        if (errno == ELOOP && !followLink) {
            r.outcome = FileRead::Outcome::NotRegular;
            r.why = "it is a link that cannot be followed";
            return r;
        }
        return unreadable(errno);
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        // Saved first, since close may overwrite errno.
        int err = errno;
        ::close(fd);
        return unreadable(err);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        r.outcome = FileRead::Outcome::NotRegular;
        r.why = std::string("it is ") + kindOf(st.st_mode) + ", not a regular file";
        return r;
    }
    r.mode = st.st_mode & 07777;
    bool tooLarge = static_cast<unsigned long long>(st.st_size) > maxBytes;
    char buf[65536];
    while (!tooLarge) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int err = errno;
            ::close(fd);
            return unreadable(err);
        }
        if (n == 0) break;
        r.text.append(buf, static_cast<size_t>(n));
        // The file may grow while it is read; the cap holds whatever fstat said.
        tooLarge = r.text.size() > maxBytes;
    }
    ::close(fd);
    if (tooLarge) {
        r.outcome = FileRead::Outcome::TooLarge;
        r.why = "it is larger than " + sizeText(maxBytes);
        r.text.clear();
        return r;
    }
    r.outcome = FileRead::Outcome::Read;
    return r;
}

}  // namespace bk
