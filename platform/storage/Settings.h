#pragma once
#include <map>
#include <string>
#include <variant>

namespace bk {

/// The persistent key/value store of integers and floats. A key never written reads 0.
/// Writes are kept in memory and committed at the end of the frame in which something changed.
class Settings {
public:
    /// A store of its own kind (file, memory) goes with its owner.
    virtual ~Settings() = default;

    /// An integer setting (a float one cut towards zero), or fallback when not stored or out of range.
    int getInt(const std::string& key, int fallback = 0) const;
    /// A float setting (an integer one converted), or fallback when not stored.
    float getFloat(const std::string& key, float fallback = 0) const;
    /// Whether the key is stored.
    bool hasKey(const std::string& key) const { return values_.count(key) > 0; }
    /// Stores an integer; written at the next commit.
    void setInt(const std::string& key, int v);
    /// Stores a float; written at the next commit.
    void setFloat(const std::string& key, float v);
    /// Forgets a key; written at the next commit.
    void deleteKey(const std::string& key);
    /// Every key and value (for scripts and the settings file).
    using Value = std::variant<int, float>;
    /// Every stored key and value.
    const std::map<std::string, Value>& values() const { return values_; }

    /// Writes pending changes to the backing store, if any (the engine calls this every frame).
    void commit();
    /// Whether something changed since the last commit.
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
