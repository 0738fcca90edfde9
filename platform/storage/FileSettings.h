#pragma once
#include <memory>
#include <string>

#include "platform/storage/Settings.h"

namespace bk {

class Log;

/// Settings kept in a JSON file (an object of key -> number; integers written without a point,
/// floats always with one). The file is read once when opened and rewritten atomically (a temporary
/// file beside it, flushed, then renamed over it) whenever the engine commits a change.
/// A damaged or unreadable file is moved aside under a new name, a warning names both files, and the
/// game goes on with whatever could be read; nothing is ever silently overwritten.
class FileSettings final : public Settings {
public:
    /// Opens `path` (the file need not exist yet; its folder is created on the first write).
    FileSettings(std::string path, Log& log);

    /// The file these settings are stored in.
    const std::string& path() const { return path_; }

private:
    bool write(const std::map<std::string, Value>& values) override;
    void load();

    std::string path_;
    Log& log_;
    bool writable_ = true;         ///< false when a damaged file could not be moved aside
    bool lastWriteFailed_ = false; ///< the last write failed (reported once, not every frame)
};

/// The default settings file: $XDG_DATA_HOME/bowkeep/settings.json, else
/// ~/.local/share/bowkeep/settings.json; empty when neither variable is set.
std::string defaultSettingsPath();

/// The settings a backend runs with: a file at `pathOrEmpty`, or at the default place when it is
/// empty (memory settings, with a warning, when there is no home folder to keep them in).
std::unique_ptr<Settings> openSettings(const std::string& pathOrEmpty, Log& log);

}  // namespace bk
