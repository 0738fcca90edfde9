#pragma once
#include <memory>
#include <string>

#include "platform/storage/Settings.h"

namespace bk {

class Log;

/// Settings kept in a JSON file (an object of key -> number; integers written without a point,
/// floats in their shortest form that reads back the same; see SettingsText.h).
///
/// The rules that keep the file safe:
/// - Only a regular file is read, kept aside or replaced; anything else at the path (a folder, a
///   FIFO, a device) is refused with a warning and the game keeps its settings in memory. A
///   settings file that is a symbolic link is followed: the file it points at is the one read
///   and replaced. Reads never block and stop at kMaxBytes (a larger file is damaged).
/// - One game at a time writes a file: it holds a lock on "NAME.lock" beside it for as long as it
///   runs; a second game reads the file, says so, and keeps its changes in memory.
/// - Every write goes to a new temporary file of its own beside the target (created exclusively,
///   never through a link), is flushed to disk, and is renamed over the target.
/// - A damaged file, or one with values the game cannot use, is kept under a new name
///   ("NAME.damaged", "NAME.damaged-2", ...; a hard link, or a copy), and the values that could be
///   read replace it at once through a temporary file, so there is never a moment without a
///   settings file holding them; one warning names both files and every dropped key. A UTF-8
///   byte-order mark at the start is no damage.
/// - A file that cannot be read (no permission, an I/O error) is not damaged: it is left as it is,
///   one warning says why, and the game keeps its settings in memory without writing over it.
/// - Temporary files of a write that was stopped ("NAME.tmp-XXXXXX") are removed at start by the
///   game that takes the lock, as no running game can still be writing them.
class FileSettings final : public Settings {
public:
    /// A settings file is a few hundred bytes; one larger than this is damaged.
    static constexpr size_t kMaxBytes = 1 << 20;

    /// Opens `path` (the file need not exist yet; its folder is created when it is first locked).
    FileSettings(std::string path, Log& log);
    /// Lets the file's lock go (pending changes are written by commit(), not here).
    ~FileSettings() override;
    FileSettings(const FileSettings&) = delete;
    FileSettings& operator=(const FileSettings&) = delete;

    /// The file these settings are stored in.
    const std::string& path() const { return path_; }

private:
    bool write(const std::map<std::string, Value>& values) override;
    void load();
    /// Takes the lock beside the file; returns "" or why it could not (otherGame_ when another
    /// game holds it).
    std::string lock();
    bool fail(const std::string& why);
    /// Writes `values` to a new temporary file beside the target, flushed to disk; returns "" (and
    /// its name in `tmp`) or why it could not.
    std::string writeTemporary(const std::map<std::string, Value>& values, std::string& tmp);
    /// Removes the temporary files that stopped writes left beside the target (lock held only).
    void removeLeftTemporaries();

    std::string path_;
    std::string target_;            ///< path_ with its links followed: the file read and replaced
    Log& log_;
    int lockFd_ = -1;
    unsigned mode_ = 0644;          ///< permission bits of the file, kept by every rewrite
    bool writable_ = true;          ///< false when this game must never write the file
    bool otherGame_ = false;        ///< another game holds the lock
    bool lastWriteFailed_ = false;  ///< the last write failed (reported once, not every frame)
};

/// The default settings file: $XDG_DATA_HOME/bowkeep/settings.json, else
/// ~/.local/share/bowkeep/settings.json; empty when neither variable is set.
std::string defaultSettingsPath();

/// The settings a backend runs with: a file at `pathOrEmpty`, or at the default place when it is
/// empty (memory settings, with a warning, when there is no home folder to keep them in).
std::unique_ptr<Settings> openSettings(const std::string& pathOrEmpty, Log& log);

}  // namespace bk
