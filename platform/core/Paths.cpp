/*
 * Finds the asset folder by building a list of candidates from the executable's location and the
 * environment, then taking the first that passes holdsAssets(). assetDir() keeps the answer for
 * the life of the process, and assetPath() builds on it.
 */
#include "platform/core/Paths.h"

#include <cstdlib>
#include <filesystem>

namespace bk {
namespace {
namespace fs = std::filesystem;

std::string exeDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

const char* assetsEnv() { return std::getenv("BOWKEEP_ASSETS"); }
}  // namespace

std::vector<std::string> assetCandidates(const std::string& exeDir, const char* env) {
    std::vector<std::string> dirs;
    if (!exeDir.empty()) {
        fs::path here(exeDir);
        // For /opt/game/bin this gives /opt/game/share/bowkeep, then /opt/game/bin/assets.
        dirs.push_back((here.parent_path() / "share" / "bowkeep").string());
        dirs.push_back((here / "assets").string());
    }
    if (env && *env) {
        std::error_code ec;
        // A relative value is resolved against the working directory, so the message shows a full
        // path.
        fs::path p = fs::absolute(env, ec);
        dirs.push_back(ec ? std::string(env) : p.lexically_normal().string());
    }
    return dirs;
}

bool holdsAssets(const std::string& dir) {
    std::error_code ec;
    return fs::is_directory(fs::path(dir) / "sounds", ec);
}

const std::string& assetDir() {
    // The search runs once, on the first call. An empty result is kept too, so later changes to
    // the environment or the disk have no effect.
    static const std::string dir = [] {
        for (const std::string& d : assetCandidates(exeDir(), assetsEnv()))
            if (holdsAssets(d)) return d;
        return std::string();
    }();
    return dir;
}

std::string assetSearchDescription() {
    std::string list;
    for (const std::string& d : assetCandidates(exeDir(), assetsEnv())) list += (list.empty() ? "" : ", ") + d;
    const char* env = assetsEnv();
    if (!env || !*env) list += std::string(list.empty() ? "" : " ") + "(BOWKEEP_ASSETS not set)";
    return list;
}

std::string assetPath(const std::string& relative) {
    // No folder found: an empty path fails to load instead of reading from the working directory.
    return assetDir().empty() ? std::string() : assetDir() + "/" + relative;
}

}  // namespace bk
