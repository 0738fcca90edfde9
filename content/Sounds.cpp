/*
 * Loads effects whole and music as streams through one cache keyed by file path, so a repeated
 * request returns the clip already held.
 */
#include "content/Sounds.h"

#include <map>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace bk {
namespace {
// Clips never change once loaded, so every engine in the process may share them.
ClipPtr cached(const std::string& file, const std::string& name, bool stream, Log& log) {
    static std::map<std::string, ClipPtr> clips;
    if (auto it = clips.find(file); it != clips.end()) return it->second;
    std::string error;
    ClipPtr c = AudioClip::load(assetPath(file), stream, &error);
    if (!c) {
        log.warning("sound " + name + " could not be loaded (" + error + "); it stays silent");
        c = AudioClip::silent(name, 1);
    }
    // A silent clip is stored too, so a broken file is tried and logged once, not at each request.
    clips[file] = c;
    return c;
}
}  // namespace

ClipPtr soundClip(const std::string& name, Log& log) { return cached("sounds/" + name + ".ogg", name, false, log); }
ClipPtr musicClip(const std::string& name, Log& log) { return cached("music/" + name + ".ogg", name, true, log); }

}  // namespace bk
