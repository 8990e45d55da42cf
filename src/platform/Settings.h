#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include "platform/SettingsText.h"

namespace ka {

// Stored key/value settings: integers, floats and strings by key, read with a default and written
// to disk at once. Keys are arbitrary byte strings; floats are always finite.
class Settings {
public:
    // Opens (or starts) the settings file at this path. A file that is not a regular file or is too
    // large is moved aside; damaged lines are skipped and logged, the original kept aside. An empty
    // path is no file at all: the values last for this run only.
    explicit Settings(std::filesystem::path file);

    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0.0f) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    bool hasKey(std::string_view key) const;

    void setInt(std::string_view key, int value);
    // A value that is not finite is refused (logged; the key keeps its value).
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void deleteKey(std::string_view key);
    void deleteAll();

    const std::filesystem::path& file() const { return file_; }

    // The default folder for the settings file: the platform's preference folder for the game;
    // nothing (logged) when there is no usable one.
    static std::optional<std::filesystem::path> defaultFolder();

    // The largest store read or written; a file past it is not a store.
    static constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;

private:
    void load();
    void save() const;

    std::filesystem::path file_;
    SettingsText::Values values_;
    mutable bool saveFailing_ = false;
};

}  // namespace ka
