#include "platform/storage/FileSettings.h"

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/Log.h"

namespace bk {

namespace fs = std::filesystem;

namespace {

/// A name beside `path` that no file has yet: "settings.json.damaged", then ".damaged-2", ...
std::string asideName(const std::string& path) {
    std::string base = path + ".damaged";
    std::error_code ec;
    if (!fs::exists(base, ec)) return base;
    for (int i = 2;; ++i) {
        std::string candidate = base + "-" + std::to_string(i);
        if (!fs::exists(candidate, ec)) return candidate;
    }
}

/// A float as the double that prints the same shortest text ("0.8", not "0.800000011920929").
double shortestDouble(float v) { return std::strtod(floatText(v).c_str(), nullptr); }

}  // namespace

FileSettings::FileSettings(std::string path, Log& log) : path_(std::move(path)), log_(log) { load(); }

void FileSettings::load() {
    std::error_code ec;
    if (!fs::exists(path_, ec) && !ec) return;  // first run: nothing stored yet

    std::string problem;
    std::ifstream in(path_, std::ios::binary);
    std::string text;
    if (!in) {
        problem = std::string("it could not be read (") + std::strerror(errno) + ")";
    } else {
        std::stringstream ss;
        ss << in.rdbuf();
        text = ss.str();
    }

    if (problem.empty()) {
        nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
        if (doc.is_discarded()) {
            problem = "it is not valid JSON";
        } else if (!doc.is_object()) {
            problem = "it does not hold a JSON object";
        } else {
            int skipped = 0;
            for (auto& [key, v] : doc.items()) {
                if (v.is_number_integer()) {
                    auto i = v.get<int64_t>();
                    if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max()) {
                        values_[key] = static_cast<int>(i);
                        continue;
                    }
                } else if (v.is_number_float()) {
                    double d = v.get<double>();
                    if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max()) {
                        values_[key] = static_cast<float>(d);
                        continue;
                    }
                }
                ++skipped;
            }
            if (skipped > 0) problem = std::to_string(skipped) + " value(s) in it are not numbers the game can use";
        }
    }
    if (problem.empty()) return;

    // Keep the damaged file for whoever wants to look at it; the next write starts a fresh one.
    std::string aside = asideName(path_);
    fs::rename(path_, aside, ec);
    if (ec) {
        writable_ = false;
        log_.warning("settings file " + path_ + " is damaged: " + problem + "; it could not be moved to " + aside +
                     " (" + ec.message() + "), so changes in this session will not be saved");
        return;
    }
    log_.warning("settings file " + path_ + " is damaged: " + problem + "; kept it as " + aside + " and started with " +
                 std::to_string(values_.size()) + " setting(s) that could be read");
}

bool FileSettings::write(const std::map<std::string, Value>& values) {
    if (!writable_) return false;
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [key, v] : values) {
        if (auto* i = std::get_if<int>(&v)) doc[key] = *i;
        else {
            float f = std::get<float>(v);
            doc[key] = std::isfinite(f) ? shortestDouble(f) : 0.0;
        }
    }
    std::string text = doc.dump(2) + "\n";

    auto fail = [&](const std::string& why) {
        if (!lastWriteFailed_) log_.error("could not save settings to " + path_ + ": " + why);
        lastWriteFailed_ = true;
        return false;
    };

    std::error_code ec;
    fs::path dir = fs::path(path_).parent_path();
    if (!dir.empty()) fs::create_directories(dir, ec);
    if (ec) return fail("cannot create " + dir.string() + " (" + ec.message() + ")");

    std::string tmp = path_ + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return fail(std::string("cannot create ") + tmp + " (" + std::strerror(errno) + ")");
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = std::fflush(f) == 0 && ok;
    ok = ::fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok) {
        std::string why = std::strerror(errno);
        fs::remove(tmp, ec);
        return fail("writing " + tmp + " failed (" + why + ")");
    }
    fs::rename(tmp, path_, ec);
    if (ec) {
        fs::remove(tmp, ec);
        return fail("cannot rename " + tmp + " (" + ec.message() + ")");
    }
    if (lastWriteFailed_) log_.info("settings saved to " + path_ + " again");
    lastWriteFailed_ = false;
    return true;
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
