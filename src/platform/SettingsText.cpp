#include "platform/SettingsText.h"

#include <charconv>
#include <cmath>
#include <optional>
#include "platform/Log.h"
#include "platform/NumberText.h"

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

struct Entry {
    std::string key;
    SettingsText::Value value;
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
        if (auto v = NumberText::parse<int>(*text)) return Entry{*key, *v};
    } else if (type == "float") {
        // A non-finite value is damage: a best score of NaN could never be beaten.
        if (auto v = NumberText::parse<float>(*text); v && std::isfinite(*v)) return Entry{*key, *v};
    } else if (type == "string") {
        return Entry{*key, *text};
    }
    return std::nullopt;
}

std::string formatLine(const std::string& key, const SettingsText::Value& value) {
    std::string line;
    if (auto* i = std::get_if<int>(&value)) {
        line = "int " + escape(key, true) + "=" + NumberText::exact(*i);
    } else if (auto* f = std::get_if<float>(&value)) {
        line = "float " + escape(key, true) + "=" + NumberText::exact(*f);
    } else {
        line = "string " + escape(key, true) + "=" + escape(std::get<std::string>(value), false);
    }
    return line + "\n";
}

}  // namespace

SettingsText::Parsed SettingsText::parse(std::string_view text) {
    Parsed parsed;
    for (int number = 1; !text.empty(); ++number) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);  // saved with Windows line ends
        if (line.empty() || line.front() == '#') continue;
        if (std::optional<Entry> entry = parseLine(line)) {
            parsed.values[std::move(entry->key)] = std::move(entry->value);
            continue;
        }
        if (++parsed.skipped <= kReportedLines) {
            parsed.problems.push_back("line " + std::to_string(number) + " skipped, not an entry: " +
                                      Log::escape(line.substr(0, kQuotedLineBytes)));
        }
    }
    return parsed;
}

std::string SettingsText::format(const Values& values) {
    std::string text = std::string(kHeader) + "\n";
    for (const auto& [key, value] : values) text += formatLine(key, value);
    return text;
}

}  // namespace ka
