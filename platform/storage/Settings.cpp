#include "platform/storage/Settings.h"

namespace bk {

int Settings::getInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    // A float setting read as an integer: one outside the int range (or not finite) is no
    // usable whole number, so it reads as never written.
    float f = std::get<float>(it->second);
    if (!(f >= -2147483648.0f && f < 2147483648.0f)) return fallback;
    return static_cast<int>(f);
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
