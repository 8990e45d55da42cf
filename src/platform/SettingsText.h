#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ka {

// The text of the settings file, read and written without touching a file: one entry a line,
// "<type> <key>=<value>" with type int, float or string. Reading skips every damaged line on its
// own and says which, so that one bad line never costs the rest of the store.
class SettingsText {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    struct Parsed {
        Values values;  // every float finite
        int skipped = 0;  // damaged lines
        // One plain line for each of the first kReportedLines damaged lines, quoting it escaped.
        std::vector<std::string> problems;
    };

    static Parsed parse(std::string_view text);
    // The whole file: a header line, then one line per entry in key order.
    static std::string format(const Values& values);

    static constexpr int kReportedLines = 100;
    static constexpr std::size_t kQuotedLineBytes = 120;
};

}  // namespace ka
