#include "platform/Settings.h"

#include <SDL.h>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>
#include <unistd.h>
#include "platform/Log.h"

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
        if (auto v = parseNumber<float>(*text)) return Entry{*key, *v};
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
bool writeDurably(const std::filesystem::path& file, const std::string& data, std::string& reason) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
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

// A free name next to the file for keeping an unreadable copy: settings.txt.unreadable-<n>.
std::filesystem::path asideName(const std::filesystem::path& file) {
    for (int n = 1;; ++n) {
        std::filesystem::path candidate = file;
        candidate += ".unreadable-" + std::to_string(n);
        std::error_code ec;
        if (!std::filesystem::exists(candidate, ec) && !ec) return candidate;
    }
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
void Settings::setFloat(std::string_view key, float value) { values_[std::string(key)] = value; save(); }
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
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec) && !ec) return;

    std::ifstream in(file_, std::ios::binary);
    std::stringstream contents;
    contents << in.rdbuf();
    std::string problem;
    if (!in || ec) {
        problem = "it cannot be read";
    } else {
        std::string line;
        for (int number = 1; problem.empty() && std::getline(contents, line); ++number) {
            if (line.empty() || line.front() == '#') continue;
            if (std::optional<Entry> entry = parseLine(line)) {
                values_[std::move(entry->key)] = std::move(entry->value);
            } else {
                problem = "line " + std::to_string(number) + " is not an entry";
            }
        }
    }
    if (problem.empty()) return;

    values_.clear();
    std::filesystem::path aside = asideName(file_);
    std::filesystem::rename(file_, aside, ec);
    Log::warning("Settings file " + file_.string() + " is unreadable (" + problem + "); " +
                 (ec ? "could not move it aside (" + ec.message() + ")" : "moved it to " + aside.string()) +
                 "; using defaults");
}

// Atomic: the new contents go to a temporary file in the same folder, reach the disk, then replace
// the old file in one rename, so a crash leaves either the old or the new values.
void Settings::save() const {
    std::string data = std::string(kHeader) + "\n";
    for (const auto& [key, value] : values_) data += formatLine(key, value);

    std::filesystem::path folder = file_.parent_path();
    std::error_code ec;
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    std::filesystem::path temporary = file_;
    temporary += ".tmp";
    std::string reason;
    if (!writeDurably(temporary, data, reason)) {
        std::filesystem::remove(temporary, ec);
        Log::warning("Settings not saved to " + file_.string() + ": " + reason);
        return;
    }
    std::filesystem::rename(temporary, file_, ec);
    if (ec) {
        reason = ec.message();
        std::filesystem::remove(temporary, ec);
        Log::warning("Settings not saved to " + file_.string() + ": " + reason);
        return;
    }
    syncFolder(folder);
}

}  // namespace ka
