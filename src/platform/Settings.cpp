#include "platform/Settings.h"

#include <SDL.h>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <system_error>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#include "platform/Log.h"
#include "platform/RegularFile.h"
#include "platform/SettingsText.h"

namespace ka {
namespace {

std::string systemError() { return std::strerror(errno); }

// Writes all of data to a file created for it and flushes it to the disk; errno EEXIST when the
// name is taken. False with the reason on failure. The file is created exclusively and never
// through a link, so that a link planted at its name cannot turn the write into one to its target.
bool writeNew(const std::filesystem::path& file, const std::string& data, std::string& reason) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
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
            int failure = errno;
            ::close(fd);
            ::unlink(file.c_str());
            errno = failure;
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
    if (!ok) {
        int failure = errno;
        ::unlink(file.c_str());
        errno = failure;
    }
    return ok;
}

// writeNew at a name where a stale file left by a crash (or a planted link) may sit: it is removed
// first, which removes the name and never what a link points to.
bool writeDurably(const std::filesystem::path& file, const std::string& data, std::string& reason) {
    if (writeNew(file, data, reason)) return true;
    return errno == EEXIST && ::unlink(file.c_str()) == 0 && writeNew(file, data, reason);
}

// The rename is only durable once the folder's entry list reaches the disk. In a browser page the
// disk is IndexedDB (web/pre.js mounts it): every file changed since the last time is stored in
// one transaction, so the page keeps the old store or the new one, never a part.
void syncFolder(const std::filesystem::path& folder) {
#ifdef __EMSCRIPTEN__
    (void)folder;
    EM_ASM({ if (Module.storeSettings) Module.storeSettings(); });
#else
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
#endif
}

// Puts the file (or a copy) at the first free name next to it, settings.txt.unreadable-<n>, never
// over an existing one: `place` returns 0, or -1 with errno EEXIST for a name that is taken. The
// name used, or nothing with the reason.
std::optional<std::filesystem::path> placeAside(const std::filesystem::path& file,
                                                const std::function<int(const std::filesystem::path&)>& place,
                                                std::string& reason) {
    constexpr int kNames = 1000;
    for (int n = 1; n <= kNames; ++n) {
        std::filesystem::path candidate = file;
        candidate += ".unreadable-" + std::to_string(n);
        if (place(candidate) == 0) return candidate;
        if (errno != EEXIST) {
            reason = systemError();
            return std::nullopt;
        }
    }
    reason = "no free name among " + std::to_string(kNames);
    return std::nullopt;
}

// Moves what is no store out of the way.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file, std::string& reason) {
    return placeAside(file, [&](const std::filesystem::path& candidate) {
        // A second name taken only while it is free, then the old name dropped: a move that never
        // replaces, on any POSIX system.
        if (::link(file.c_str(), candidate.c_str()) == 0) {
            if (::unlink(file.c_str()) == 0) return 0;
            int failure = errno;
            ::unlink(candidate.c_str());
            errno = failure;
            return -1;
        }
        if (errno == EEXIST) return -1;
        // A file system without such names (the browser's): look, then rename.
        struct stat taken {};
        if (::lstat(candidate.c_str(), &taken) == 0) {
            errno = EEXIST;
            return -1;
        }
        return errno == ENOENT ? ::rename(file.c_str(), candidate.c_str()) : -1;
    }, reason);
}

// Keeps the original of a damaged store aside while it still stands under its own name, so that
// there is no moment without a readable store: a second name for the same file, or where the
// file system has no such names, a copy of the bytes read.
std::optional<std::filesystem::path> keepAside(const std::filesystem::path& file, const std::string& bytes,
                                               std::string& reason) {
    return placeAside(file, [&](const std::filesystem::path& candidate) {
        if (::link(file.c_str(), candidate.c_str()) == 0) return 0;
        if (errno == EEXIST) return -1;
        std::string ignored;
        return writeNew(candidate, bytes, ignored) ? 0 : -1;
    }, reason);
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

std::optional<std::filesystem::path> Settings::defaultFolder() {
    char* path = SDL_GetPrefPath("", "knockabout");
    if (!path) {
        // Never some other folder instead (the current one may be anything, shared or read-only).
        Log::warning(std::string("No preference folder (") + SDL_GetError() + "); settings are kept for this run only");
        return std::nullopt;
    }
    std::filesystem::path folder(path);
    SDL_free(path);
    return folder;
}

void Settings::load() {
    if (file_.empty()) return;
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

    // The original is kept aside untouched, and stays readable under its own name until the
    // cleaned store replaces it in one rename; the store keeps only what it could read.
    std::string reason;
    std::optional<std::filesystem::path> aside = keepAside(file_, contents.bytes, reason);
    Log::warning("Settings file " + name + ": " + std::to_string(skipped) + " line" + (skipped == 1 ? "" : "s") +
                 " skipped; " +
                 (aside ? "the original is kept at " + Log::escape(aside->string()) : "could not keep the original aside (" + reason + ")"));
    if (aside) save();
}

// Atomic: the new contents go to a temporary file in the same folder, reach the disk, then replace
// the old file in one rename, so a crash leaves either the old or the new values.
void Settings::save() const {
    if (file_.empty()) return;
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
