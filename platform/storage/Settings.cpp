#include "platform/storage/Settings.h"

namespace bk {

int Settings::getInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return static_cast<int>(std::get<float>(it->second));
}

float Settings::getFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return static_cast<float>(std::get<int>(it->second));
}

void Settings::setInt(const std::string& key, int v) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second == Value(v)) return;
    values_[key] = v;
    dirty_ = true;
}

void Settings::setFloat(const std::string& key, float v) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second == Value(v)) return;
    values_[key] = v;
    dirty_ = true;
}

void Settings::deleteKey(const std::string& key) {
    if (values_.erase(key)) dirty_ = true;
}

void Settings::commit() {
    if (!dirty_) return;
    if (write(values_)) dirty_ = false;
}

}  // namespace bk
