#include "platform/storage/FileSettings.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/core/ReadFile.h"
#include "platform/storage/SettingsText.h"

namespace bk {

namespace fs = std::filesystem;

namespace {

std::string errorText(int err) { return std::strerror(err); }

/// True when nothing (not even a dangling link) has this name.
bool nameIsFree(const std::string& p) {
    struct stat st;
    return ::lstat(p.c_str(), &st) != 0 && errno == ENOENT;
}

/// A name beside `path` that nothing has yet: "settings.json.damaged", then ".damaged-2", ...
std::string asideName(const std::string& path) {
    std::string base = path + ".damaged";
    if (nameIsFree(base)) return base;
    for (int i = 2;; ++i) {
        std::string candidate = base + "-" + std::to_string(i);
        if (nameIsFree(candidate)) return candidate;
    }
}

/// The path with the links of its last part followed (a link to a link, ...), even when the
/// final target does not exist yet; the path itself when it is no link.
std::string followLinks(std::string p) {
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(p, ec))) return p;
        fs::path to = fs::read_symlink(p, ec);
        if (ec) return p;
        p = to.is_absolute() ? to.string() : (fs::path(p).parent_path() / to).string();
    }
    return p;
}

const char* kindOf(mode_t m) {
    if (S_ISDIR(m)) return "a folder";
    if (S_ISFIFO(m)) return "a FIFO";
    if (S_ISCHR(m) || S_ISBLK(m)) return "a device";
    if (S_ISSOCK(m)) return "a socket";
    if (S_ISLNK(m)) return "a link that leads nowhere usable";
    return "not a regular file";
}

/// Writes all of `text` to fd; returns 0 or the error number.
int writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? errno : EIO;
        done += static_cast<size_t>(n);
    }
    return 0;
}

/// What reading the file found.
struct Read {
    std::string text;
    std::string problem;     ///< why the file as a whole is damaged (too large)
    std::string unreadable;  ///< why it could not be read (permission, I/O): not damage, left as it is
    std::string refusal;     ///< why the file must not be touched at all (not a regular file)
};

/// Reads a regular file without blocking, without following a link and without reading more
/// than kMaxBytes + 1 bytes.
Read readSettingsFile(const std::string& path, unsigned& mode) {
    FileRead f = readRegularFile(path, FileSettings::kMaxBytes, false);
    Read r;
    switch (f.outcome) {
        case FileRead::Outcome::Read:
            r.text = std::move(f.text);
            mode = f.mode;
            break;
        case FileRead::Outcome::NotRegular: r.refusal = f.why; break;
        case FileRead::Outcome::Unreadable: r.unreadable = f.why; break;
        case FileRead::Outcome::TooLarge:
            r.problem = f.why;
            mode = f.mode;
            break;
    }
    return r;
}

/// Copies the file `from` to the new name `to` (created exclusively, never through a link) and
/// flushes it; returns 0 or the error number. Used where the folder takes no hard links.
int copyFile(const std::string& from, const std::string& to, unsigned mode) {
    int in = ::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (in < 0) return errno;
    int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (out < 0) {
        int err = errno;
        ::close(in);
        return err;
    }
    int err = 0;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(in, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) err = errno;
        if (n <= 0) break;
        if ((err = writeAll(out, std::string(buf, static_cast<size_t>(n)))) != 0) break;
    }
    if (err == 0 && ::fsync(out) != 0) err = errno;
    if (::close(out) != 0 && err == 0) err = errno;
    ::close(in);
    if (err != 0) ::unlink(to.c_str());
    return err;
}

/// Flushes the folder of `file`, so renames and new names in it reach the disk.
void syncFolderOf(const std::string& file) {
    fs::path dir = fs::path(file).parent_path();
    if (int d = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); d >= 0) {
        ::fsync(d);
        ::close(d);
    }
}

/// True for the name of a temporary file that a write beside `target` makes: the target's own
/// name, ".tmp-" and the six characters mkostemp puts in place of XXXXXX.
bool isOwnTemporary(const std::string& name, const std::string& targetName) {
    const std::string prefix = targetName + ".tmp-";
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) return false;
    for (size_t i = prefix.size(); i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

/// "the values of "coins" (…) and "bow1" (…)", listing at most a few keys.
std::string damagedValues(const std::vector<std::pair<std::string, std::string>>& damaged) {
    constexpr size_t kListed = 5;
    std::string s = damaged.size() == 1 ? "the value of " : "the values of ";
    for (size_t i = 0; i < damaged.size() && i < kListed; ++i) {
        if (i > 0) s += i + 1 == damaged.size() ? " and " : ", ";
        s += "\"" + damaged[i].first + "\" (" + damaged[i].second + ")";
    }
    if (damaged.size() > kListed) s += " and " + std::to_string(damaged.size() - kListed) + " more";
    return s + " cannot be used";
}

}  // namespace

FileSettings::FileSettings(std::string path, Log& log) : path_(std::move(path)), target_(followLinks(path_)), log_(log) {
    load();
}

FileSettings::~FileSettings() {
    if (lockFd_ >= 0) ::close(lockFd_);
}

std::string FileSettings::lock() {
    if (lockFd_ >= 0) return {};
    std::error_code ec;
    fs::path dir = fs::path(target_).parent_path();
    if (!dir.empty()) fs::create_directories(dir, ec);
    if (ec) return "cannot create " + dir.string() + " (" + ec.message() + ")";
    std::string name = target_ + ".lock";
    int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return "cannot open the lock " + name + " (" + errorText(errno) + ")";
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return "the lock " + name + " is not a regular file";
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) otherGame_ = true;
        return "cannot lock " + name + " (" + errorText(err) + ")";
    }
    lockFd_ = fd;
    return {};
}

void FileSettings::load() {
    struct stat st;
    if (::lstat(target_.c_str(), &st) != 0) {
        int err = errno;
        if (err == ENOENT || err == ENOTDIR) {  // first run: nothing stored yet
            lock();
            removeLeftTemporaries();
            if (otherGame_) {
                writable_ = false;
                log_.warning("another game is using the settings file " + path_ + "; this one keeps its settings in memory");
            }
            return;
        }
        writable_ = false;
        log_.warning("settings file " + path_ + " cannot be read (" + errorText(err) +
                     "); the game keeps its settings in memory in this session");
        return;
    }
    if (!S_ISREG(st.st_mode)) {
        writable_ = false;
        log_.warning("settings file " + path_ + " is " + kindOf(st.st_mode) +
                     ", not a regular file; left it alone, and the game keeps its settings in memory in this session");
        return;
    }
    lock();
    removeLeftTemporaries();
    if (otherGame_) {
        writable_ = false;
        log_.warning("another game is using the settings file " + path_ +
                     "; this one reads it but keeps its own changes in memory");
    }

    Read r = readSettingsFile(target_, mode_);
    if (!r.refusal.empty()) {
        writable_ = false;
        log_.warning("settings file " + path_ + ": " + r.refusal +
                     "; left it alone, and the game keeps its settings in memory in this session");
        return;
    }
    // A file the game may not read (or a disk that fails) is no damaged file: what it holds may
    // be sound, so nothing is moved or written over it.
    if (!r.unreadable.empty()) {
        writable_ = false;
        log_.warning("settings file " + path_ + " cannot be read (" + r.unreadable +
                     "); left it as it is, and the game keeps its settings in memory in this session");
        return;
    }
    SettingsText parsed;
    if (r.problem.empty()) parsed = parseSettingsText(r.text);
    else parsed.problem = r.problem;
    values_ = std::move(parsed.values);
    std::string problem = !parsed.problem.empty() ? parsed.problem : parsed.damaged.empty() ? "" : damagedValues(parsed.damaged);
    if (problem.empty()) return;

    std::string damaged = "settings file " + path_ + " is damaged: " + problem;
    if (otherGame_) {
        log_.warning(damaged + "; the other game keeps it, and this one starts with " + std::to_string(values_.size()) +
                     " setting(s) that could be read");
        return;
    }
    // Keep the damaged text for whoever wants to look at it, and save what could be read at once,
    // so the next start finds it even when nothing changes in this session. At no moment is there
    // no settings file with every value read here: the fresh file is written under a name of its
    // own first, the damaged one gets a second name (a hard link, or a copy where the folder takes
    // none), and only then does the fresh file replace it. A game stopped at any step finds
    // either the damaged file again (and recovers it again) or the fresh one.
    std::string tmp;
    if (std::string why = writeTemporary(values_, tmp); !why.empty()) {
        writable_ = false;
        log_.warning(damaged + "; left it as it is, since the values read could not be saved (" + why +
                     "), and changes in this session will not be saved");
        return;
    }
    std::string aside = asideName(target_);
    int err = ::link(target_.c_str(), aside.c_str()) == 0 ? 0 : errno;
    if (err != 0 && err != EEXIST) err = copyFile(target_, aside, mode_);
    if (err != 0) {
        ::unlink(tmp.c_str());
        writable_ = false;
        log_.warning(damaged + "; it could not be kept as " + aside + " (" + errorText(err) +
                     "), so it is left as it is and changes in this session will not be saved");
        return;
    }
    if (::rename(tmp.c_str(), target_.c_str()) != 0) {
        err = errno;
        ::unlink(tmp.c_str());
        writable_ = false;
        log_.warning(damaged + "; kept it as " + aside + ", but what could be read cannot replace it (" +
                     errorText(err) + "), so changes in this session will not be saved");
        return;
    }
    syncFolderOf(target_);
    log_.warning(damaged + "; kept it as " + aside + " and started with " + std::to_string(values_.size()) +
                 " setting(s) that could be read");
}

void FileSettings::removeLeftTemporaries() {
    // Only the game holding the lock writes temporary files beside the target, so while this
    // one holds it, every one of them was left by a game stopped in the middle of a write.
    if (lockFd_ < 0) return;
    fs::path target(target_);
    fs::path dir = target.parent_path();
    const std::string own = target.filename().string();
    std::error_code ec;
    for (fs::directory_iterator it(dir.empty() ? fs::path(".") : dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!isOwnTemporary(name, own)) continue;
        struct stat st;
        if (::lstat(it->path().c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(it->path().c_str());
    }
}

bool FileSettings::fail(const std::string& why) {
    if (!lastWriteFailed_) log_.error("could not save settings to " + path_ + ": " + why);
    lastWriteFailed_ = true;
    return false;
}

bool FileSettings::write(const std::map<std::string, Value>& values) {
    if (!writable_) return false;
    if (std::string why = lock(); !why.empty()) {
        if (otherGame_) {
            writable_ = false;
            log_.warning("another game is using the settings file " + path_ + "; this one keeps its changes in memory");
            return false;
        }
        return fail(why);
    }
    std::string tmp;
    if (std::string why = writeTemporary(values, tmp); !why.empty()) return fail(why);
    if (::rename(tmp.c_str(), target_.c_str()) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        return fail("cannot rename " + tmp + " to " + target_ + " (" + errorText(err) + ")");
    }
    // The rename itself reaches the disk with the folder.
    syncFolderOf(target_);
    if (lastWriteFailed_) log_.info("settings saved to " + path_ + " again");
    lastWriteFailed_ = false;
    return true;
}

std::string FileSettings::writeTemporary(const std::map<std::string, Value>& values, std::string& tmp) {
    // A name of its own for every write, created exclusively: O_EXCL never follows a link that
    // someone planted there, and two writers never share one temporary file.
    tmp = target_ + ".tmp-XXXXXX";
    int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) return "cannot create a temporary file beside " + target_ + " (" + errorText(errno) + ")";
    int err = writeAll(fd, settingsText(values));
    if (err == 0 && ::fchmod(fd, mode_) != 0) err = errno;
    if (err == 0 && ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err != 0) {
        ::unlink(tmp.c_str());
        return "writing " + tmp + " failed (" + errorText(err) + ")";
    }
    return {};
}

std::string defaultSettingsPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return (fs::path(xdg) / "bowkeep" / "settings.json").string();
    const char* home = std::getenv("HOME");
    if (home && *home) return (fs::path(home) / ".local" / "share" / "bowkeep" / "settings.json").string();
    return {};
}

std::unique_ptr<Settings> openSettings(const std::string& pathOrEmpty, Log& log) {
    std::string path = pathOrEmpty.empty() ? defaultSettingsPath() : pathOrEmpty;
    if (path.empty()) {
        log.warning("neither XDG_DATA_HOME nor HOME is set; settings will not be saved in this session");
        return std::make_unique<MemorySettings>();
    }
    return std::make_unique<FileSettings>(path, log);
}

}  // namespace bk
