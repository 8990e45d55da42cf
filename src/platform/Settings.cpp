#include "platform/Settings.h"

#include <SDL.h>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <system_error>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>
#include "platform/Log.h"
#include "platform/RegularFile.h"
#include "platform/SettingsText.h"

namespace ka {
namespace {

std::string systemError() { return std::strerror(errno); }

// Writes all of data to a new file and flushes it to the disk. False with the reason on failure.
// The file is created exclusively and never through a link, so that a link planted at its name
// cannot turn the save into a write to the link's target; a stale file left there by a crash
// (or such a link) is removed first, which removes the name and never what a link points to.
bool writeDurably(const std::filesystem::path& file, const std::string& data, std::string& reason) {
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(file.c_str(), kFlags, 0644);
    if (fd < 0 && errno == EEXIST && ::unlink(file.c_str()) == 0) fd = ::open(file.c_str(), kFlags, 0644);
    if (fd < 0) {
        reason = systemError();
        return false;
    }
    std::size_t written = 0;
    while (written < data.size()) {
        ssize_t n = ::write(fd, data.data() + written, data.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            reason = systemError();
            ::close(fd);
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    bool ok = ::fsync(fd) == 0;
    if (!ok) reason = systemError();
    if (::close(fd) != 0 && ok) {
        reason = systemError();
        ok = false;
    }
    return ok;
}

// The rename is only durable once the folder's entry list reaches the disk.
void syncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Moves the file to a free name next to it (settings.txt.unreadable-<n>), never over an existing
// one: a hard link takes the new name only while it is free, then the old name goes. The new
// name, or nothing with the reason when no free name could be taken.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file, std::string& reason) {
    constexpr int kNames = 1000;
    for (int n = 1; n <= kNames; ++n) {
        std::filesystem::path candidate = file;
        candidate += ".unreadable-" + std::to_string(n);
        int moved = ::link(file.c_str(), candidate.c_str());
        if (moved == 0) {
            if (::unlink(file.c_str()) == 0) return candidate;
            reason = systemError();
            ::unlink(candidate.c_str());
            return std::nullopt;
        }
        if (errno != EEXIST) {
            // A file system without hard links (the browser's): look, then rename.
            struct stat taken {};
            if (::lstat(candidate.c_str(), &taken) == 0) continue;
            moved = errno == ENOENT ? ::rename(file.c_str(), candidate.c_str()) : -1;
        }
        if (moved == 0) return candidate;
        if (errno != EEXIST) {
            reason = systemError();
            return std::nullopt;
        }
    }
    reason = "no free name among " + std::to_string(kNames);
    return std::nullopt;
}

// The store only ever replaces a regular file (or nothing): a link, a folder or a device at its
// name is left as it is.
bool replaceable(const std::filesystem::path& file, std::string& reason) {
    struct stat status {};
    if (::lstat(file.c_str(), &status) != 0) {
        if (errno == ENOENT) return true;
        reason = systemError();
        return false;
    }
    if (S_ISREG(status.st_mode)) return true;
    reason = "it is not a regular file";
    return false;
}

}  // namespace

Settings::Settings(std::filesystem::path file) : file_(std::move(file)) { load(); }

int Settings::getInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<int>(it->second)) return fallback;
    return std::get<int>(it->second);
}
float Settings::getFloat(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<float>(it->second)) return fallback;
    return std::get<float>(it->second);
}
std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) return std::string(fallback);
    return std::get<std::string>(it->second);
}
bool Settings::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }
void Settings::setInt(std::string_view key, int value) { values_[std::string(key)] = value; save(); }
void Settings::setFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::warning("Setting " + Log::escape(key) + " not stored: its value is not finite");
        return;
    }
    values_[std::string(key)] = value;
    save();
}
void Settings::setString(std::string_view key, std::string_view value) { values_[std::string(key)] = std::string(value); save(); }
void Settings::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
    save();
}
void Settings::deleteAll() { values_.clear(); save(); }

std::filesystem::path Settings::defaultFolder() {
    char* path = SDL_GetPrefPath("", "knockabout");
    if (!path) {
        Log::warning(std::string("No preference folder (") + SDL_GetError() + "); settings are kept in the current folder");
        return ".";
    }
    std::filesystem::path folder(path);
    SDL_free(path);
    return folder;
}

void Settings::load() {
    const std::string name = Log::escape(file_.string());
    RegularFile::Contents contents = RegularFile::read(file_, kMaxFileBytes, /*followLinks=*/false);
    switch (contents.status) {
        case RegularFile::Status::Missing:
            return;
        case RegularFile::Status::Failed:
            Log::warning("Settings file " + name + " cannot be read (" + contents.problem + "); using defaults");
            return;
        case RegularFile::Status::NotRegular:
        case RegularFile::Status::TooLarge: {
            std::string reason;
            std::optional<std::filesystem::path> aside = moveAside(file_, reason);
            Log::warning("Settings file " + name + " " + contents.problem + "; " +
                         (aside ? "moved it to " + Log::escape(aside->string()) : "could not move it aside (" + reason + ")") +
                         "; using defaults");
            return;
        }
        case RegularFile::Status::Read:
            break;
    }

    // A damaged line is skipped on its own; the original file is then kept aside.
    SettingsText::Parsed parsed = SettingsText::parse(contents.bytes);
    values_ = std::move(parsed.values);
    for (const std::string& problem : parsed.problems) Log::warning("Settings file " + name + " " + problem);
    const int skipped = parsed.skipped;
    if (skipped == 0) return;

    // The original stays aside untouched; the store keeps only what it could read.
    std::string reason;
    std::optional<std::filesystem::path> aside = moveAside(file_, reason);
    Log::warning("Settings file " + name + ": " + std::to_string(skipped) + " line" + (skipped == 1 ? "" : "s") +
                 " skipped; " +
                 (aside ? "the original is kept at " + Log::escape(aside->string()) : "could not keep the original aside (" + reason + ")"));
    if (aside) save();
}

// Atomic: the new contents go to a temporary file in the same folder, reach the disk, then replace
// the old file in one rename, so a crash leaves either the old or the new values.
void Settings::save() const {
    std::string data = SettingsText::format(values_);

    std::string reason;
    if (data.size() > kMaxFileBytes) {
        reason = "the store would pass " + std::to_string(kMaxFileBytes) + " bytes";
    } else if (replaceable(file_, reason)) {
        std::filesystem::path folder = file_.parent_path();
        std::error_code ec;
        if (!folder.empty()) std::filesystem::create_directories(folder, ec);
        std::filesystem::path temporary = file_;
        temporary += ".tmp";
        if (writeDurably(temporary, data, reason)) {
            std::filesystem::rename(temporary, file_, ec);
            if (!ec) {
                syncFolder(folder);
                saveFailing_ = false;
                return;
            }
            reason = ec.message();
        }
        ::unlink(temporary.c_str());
    }
    // Warned once until a save succeeds again: a store that cannot be written is not news each time.
    if (!saveFailing_) Log::warning("Settings not saved to " + Log::escape(file_.string()) + ": " + reason);
    saveFailing_ = true;
}

}  // namespace ka
