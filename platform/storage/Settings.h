#pragma once
#include <map>
#include <string>
#include <variant>

namespace bk {

/// The persistent key/value store of integers and floats. A key never written reads 0.
/// Writes are kept in memory and committed at the end of the frame in which something changed.
class Settings {
public:
    virtual ~Settings() = default;

    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;
    bool hasKey(const std::string& key) const { return values_.count(key) > 0; }
    void setInt(const std::string& key, int v);
    void setFloat(const std::string& key, float v);
    void deleteKey(const std::string& key);
    /// Every key and value (for scripts and the settings file).
    using Value = std::variant<int, float>;
    const std::map<std::string, Value>& values() const { return values_; }

    /// Writes pending changes to the backing store, if any (the engine calls this every frame).
    void commit();
    bool dirty() const { return dirty_; }

protected:
    /// Stores every value; returns false (after logging why) when it could not.
    virtual bool write(const std::map<std::string, Value>&) { return true; }
    /// Asks for the values to be written at the next commit.
    void markDirty() { dirty_ = true; }
    std::map<std::string, Value> values_;

private:
    bool dirty_ = false;
};

/// Settings that live only as long as the process (tests, headless runs without a file).
class MemorySettings final : public Settings {};

}  // namespace bk
