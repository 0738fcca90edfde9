// Fuzz target: the settings file's reader. Any text must read without a crash or undefined
// behaviour, and what it keeps must write out and read back as exactly the same values.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/storage/Settings.h"
#include "platform/storage/SettingsText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace bk;
    SettingsText read = parseSettingsText(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!read.problem.empty() && (!read.values.empty() || !read.damaged.empty())) std::abort();

    SettingsText again = parseSettingsText(settingsText(read.values));
    if (!again.problem.empty() || !again.damaged.empty() || again.values != read.values) std::abort();

    // Every kept value can be read as either type, as the game's readers do.
    MemorySettings settings;
    for (auto& [key, value] : read.values) {
        if (auto* i = std::get_if<int>(&value)) settings.setInt(key, *i);
        else settings.setFloat(key, std::get<float>(value));
        (void)settings.getInt(key);
        (void)settings.getFloat(key);
    }
    return 0;
}
