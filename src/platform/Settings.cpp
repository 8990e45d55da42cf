#include "platform/Settings.h"

#include <SDL.h>
#include <cerrno>
#include <charconv>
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

// The file is one entry a line, "<type> <key>=<value>" with type int, float or string, e.g.
//   int LockFace3=1
//   string playerName=Ana
// Bytes that would break a line apart (controls, '\', DEL, and '=' inside a key) are written as
// \xHH, so any byte string survives while ordinary keys stay readable. Floats are written in the
// shortest form that reads back to the same value.

namespace ka {
namespace {

constexpr std::string_view kHeader = "# Knockabout settings: <type> <key>=<value>; unusual bytes as \\xHH";

bool needsEscape(unsigned char c, bool inKey) {
    return c < 0x20 || c == 0x7f || c == '\\' || (inKey && c == '=');
}

std::string escape(std::string_view text, bool inKey) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if (needsEscape(c, inKey)) {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xf];
        } else {
            out += ch;
        }
    }
    return out;
}

std::optional<std::string> unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (i + 4 > text.size() || text[i + 1] != 'x') return std::nullopt;
        unsigned value = 0;
        auto [end, ec] = std::from_chars(text.data() + i + 2, text.data() + i + 4, value, 16);
        if (ec != std::errc() || end != text.data() + i + 4) return std::nullopt;
        out += static_cast<char>(value);
        i += 3;
    }
    return out;
}

template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

template <class Number>
std::string formatNumber(Number value) {
    char buffer[64];
    std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

struct Entry {
    std::string key;
    std::variant<int, float, std::string> value;
};

// One line of the file; nothing when it is not a well-formed entry.
std::optional<Entry> parseLine(std::string_view line) {
    std::size_t space = line.find(' ');
    std::size_t equals = line.find('=', space == std::string_view::npos ? 0 : space);
    if (space == std::string_view::npos || equals == std::string_view::npos) return std::nullopt;
    std::string_view type = line.substr(0, space);
    std::optional<std::string> key = unescape(line.substr(space + 1, equals - space - 1));
    std::optional<std::string> text = unescape(line.substr(equals + 1));
    if (!key || !text) return std::nullopt;
    if (type == "int") {
        if (auto v = parseNumber<int>(*text)) return Entry{*key, *v};
    } else if (type == "float") {
        // A non-finite value is damage: a best score of NaN could never be beaten.
        if (auto v = parseNumber<float>(*text); v && std::isfinite(*v)) return Entry{*key, *v};
    } else if (type == "string") {
        return Entry{*key, *text};
    }
    return std::nullopt;
}

std::string formatLine(const std::string& key, const std::variant<int, float, std::string>& value) {
    std::string line;
    if (auto* i = std::get_if<int>(&value)) {
        line = "int " + escape(key, true) + "=" + formatNumber(*i);
    } else if (auto* f = std::get_if<float>(&value)) {
        line = "float " + escape(key, true) + "=" + formatNumber(*f);
    } else {
        line = "string " + escape(key, true) + "=" + escape(std::get<std::string>(value), false);
    }
    return line + "\n";
}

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
// one. The new name, or nothing with the reason when no free name could be taken.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file, std::string& reason) {
    constexpr int kNames = 1000;
    for (int n = 1; n <= kNames; ++n) {
        std::filesystem::path candidate = file;
        candidate += ".unreadable-" + std::to_string(n);
        int moved = ::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, candidate.c_str(), RENAME_NOREPLACE);
        if (moved != 0 && errno == EINVAL) {
            // A file system without the no-replace rename: look, then rename.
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

    // Every well-formed line counts; a damaged one is skipped on its own, so one bad line never
    // costs the player the rest of the store.
    std::string_view text = contents.bytes;
    int skipped = 0;
    for (int number = 1; !text.empty(); ++number) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);  // saved with Windows line ends
        if (line.empty() || line.front() == '#') continue;
        if (std::optional<Entry> entry = parseLine(line)) {
            values_[std::move(entry->key)] = std::move(entry->value);
            continue;
        }
        if (++skipped <= kLoggedSkippedLines) {
            Log::warning("Settings file " + name + " line " + std::to_string(number) + " skipped, not an entry: " +
                         Log::escape(line.substr(0, kQuotedLineBytes)));
        }
    }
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
    std::string data = std::string(kHeader) + "\n";
    for (const auto& [key, value] : values_) data += formatLine(key, value);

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
