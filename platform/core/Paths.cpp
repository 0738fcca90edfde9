#include "platform/core/Paths.h"

#include <cstdlib>
#include <filesystem>

namespace bk {

const std::string& assetDir() {
    static const std::string dir = [] {
        namespace fs = std::filesystem;
        if (const char* env = std::getenv("BOWKEEP_ASSETS"); env && *env) return std::string(env);
        std::error_code ec;
        fs::path exe = fs::read_symlink("/proc/self/exe", ec);
        if (!ec)
            for (fs::path p = exe.parent_path(); !p.empty() && p != p.root_path(); p = p.parent_path())
                if (fs::is_directory(p / "assets" / "sounds", ec)) return (p / "assets").string();
#ifdef BOWKEEP_SOURCE_ASSETS
        return std::string(BOWKEEP_SOURCE_ASSETS);
#else
        return std::string("assets");
#endif
    }();
    return dir;
}

std::string assetPath(const std::string& relative) { return assetDir() + "/" + relative; }

}  // namespace bk
