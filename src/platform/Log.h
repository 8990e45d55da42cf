#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ka {

enum class LogLevel { Debug, Info, Warning, Error };

// The diagnostic log. The game's lines are written with their exact text; each goes to stderr
// (unless muted) and is kept so that tests and the run report can read them back.
class Log {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    static void write(LogLevel level, std::string_view text);
    static void debug(std::string_view text) { write(LogLevel::Debug, text); }
    static void info(std::string_view text) { write(LogLevel::Info, text); }
    static void warning(std::string_view text) { write(LogLevel::Warning, text); }
    static void error(std::string_view text) { write(LogLevel::Error, text); }

    // Lines written since the last clear(), oldest first (the most recent kKept are kept).
    static const std::vector<Line>& lines();
    static std::size_t count();
    static bool contains(std::string_view text);
    static std::size_t countOf(std::string_view text);
    static void clear();
    // Stderr output below this level is dropped; lines are still kept.
    static void setEchoLevel(LogLevel level);
    static void setEcho(bool on);

    // The text with every control character written as \xHH, for messages that quote input: a
    // quoted line can then neither break the log into forged lines nor drive the terminal.
    static std::string escape(std::string_view text);

    static constexpr std::size_t kKept = 20000;
};

}  // namespace ka
