#pragma once
#include <cstddef>
#include <string>

namespace bk {

/// What reading a small file found.
struct FileRead {
    /// How the reading went.
    enum class Outcome {
        Read,         ///< `text` holds the whole file
        NotRegular,   ///< a folder, FIFO, device, socket or a link that may not be followed: not opened for reading
        Unreadable,   ///< it could not be opened or read (missing, no permission, an I/O error)
        TooLarge,     ///< it holds more than the bytes allowed
    };
    /// How the reading went.
    Outcome outcome = Outcome::Unreadable;
    /// The whole file when it was read, else empty.
    std::string text;
    std::string why;     ///< empty when read: "it is a FIFO, not a regular file", "Permission denied", "it is larger than 1 MiB"
    int error = 0;       ///< the error number when unreadable
    unsigned mode = 0;   ///< the file's permission bits when it is a regular file
};

/// Reads a regular file of at most `maxBytes` without ever blocking (a FIFO is not waited on)
/// and without reading more than maxBytes + 1 bytes, however large the file is or grows.
/// `followLink` false refuses a path whose last part is a symbolic link.
FileRead readRegularFile(const std::string& path, size_t maxBytes, bool followLink = true);

}  // namespace bk
