/*
 * Keeps the program's diagnostic lines in memory and echoes them to stderr. The state sits in one
 * function-local static, built on first use, so logging works even during static initialisation.
 * write() adds to it and the other methods read it back or change it. Nothing here takes a lock
 * while the kept lines are used. escape() stands apart: callers apply it themselves, since write()
 * stores text as given.
 */
#include "platform/Log.h"

#include <algorithm>
#include <cstdio>

namespace ka {
namespace {

struct LogState {
    std::vector<Log::Line> lines;
    std::size_t count = 0;
    LogLevel echoLevel = LogLevel::Info;
    bool echo = true;
};

// The kept lines' room is taken once, so that a game logging as it plays does not grow it.
LogState& state() {
    static LogState s = [] {
        LogState fresh;
        fresh.lines.reserve(Log::kKept);
        return fresh;
    }();
    return s;
}

const char* levelName(LogLevel l) {
    switch (l) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "";
}

}  // namespace

void Log::write(LogLevel level, std::string_view text) {
    LogState& s = state();
    ++s.count;
    // A full store drops its older half in one go: at 20000 lines, 10000 go, so the costly shift
    // happens once per 10000 writes. The count is not lowered, so it can exceed lines().size().
    if (s.lines.size() >= kKept) s.lines.erase(s.lines.begin(), s.lines.begin() + kKept / 2);
    s.lines.push_back({level, std::string(text)});
    if (s.echo && level >= s.echoLevel) {
        // The length is passed as the precision because a string_view need not end in a null.
        std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(text.size()), text.data());
    }
}

const std::vector<Log::Line>& Log::lines() { return state().lines; }
std::size_t Log::count() { return state().count; }

bool Log::contains(std::string_view text) { return countOf(text) > 0; }

std::size_t Log::countOf(std::string_view text) {
    const auto& l = state().lines;
    // Matches whole lines exactly, not parts of them, and only among those still kept.
    return static_cast<std::size_t>(std::count_if(l.begin(), l.end(), [&](const Line& x) { return x.text == text; }));
}

void Log::clear() {
    state().lines.clear();
    state().count = 0;
}

std::string Log::escape(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    auto hex = [&](unsigned char c) {
        out += "\\x";
        out += kHex[c >> 4];
        out += kHex[c & 0xf];
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        // C1 controls (U+0080..U+009F, in UTF-8 0xC2 0x80..0x9F) drive some terminals too.
        auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        // U+0085, bytes c2 85, comes out as \xc2\x85 and both bytes are consumed; c2 a9 is
        // printable and passes through unchanged.
        if (c == 0xc2 && next >= 0x80 && next <= 0x9f) {
            hex(c);
            hex(next);
            ++i;
        } else if (c < 0x20 || c == 0x7f) {
            hex(c);
        } else {
            out += text[i];
        }
    }
    return out;
}

void Log::setEchoLevel(LogLevel level) { state().echoLevel = level; }
void Log::setEcho(bool on) { state().echo = on; }

}  // namespace ka
