/*
 * Turns text into line conditions one NAME=NUMBER part at a time, and gives up at the first bad
 * part with error set. Each value's range is checked as it is read, but jitter and delay are
 * compared after the loop, since they may come in either order. Empty text gives perfect
 * conditions.
 */
#include "platform/net/NetConditions.h"

#include <cmath>
#include "platform/NumberText.h"

namespace ka {
namespace {

bool number(std::string_view text, double& value) {
    std::optional<double> read = NumberText::parse<double>(text);
    if (read) value = *read;
    // NaN compares false both ways and would slip through the range tests in parse(), so it has to
    // be stopped here.
    return read && std::isfinite(*read);
}

}  // namespace

std::optional<NetConditions> NetConditions::parse(std::string_view text, std::string& error) {
    NetConditions conditions;
    while (!text.empty()) {
        std::size_t comma = text.find(',');
        std::string_view part = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
        std::size_t equals = part.find('=');
        std::string_view key = part.substr(0, equals);
        double value = 0;
        // The test for a missing '=' must come first: npos + 1 wraps to 0, and a bare "5" would be
        // read as its own value.
        if (equals == std::string_view::npos || !number(part.substr(equals + 1), value)) {
            error = "'" + std::string(part) + "' is not NAME=NUMBER (delay=MS,jitter=MS,loss=P)";
            return std::nullopt;
        }
        if (key == "delay" || key == "jitter") {
            if (value < 0 || value > kMaxDelayMs) {
                error = std::string(key) + " must lie within 0..2000 ms";
                return std::nullopt;
            }
            (key == "delay" ? conditions.delayMs : conditions.jitterMs) = value;
        } else if (key == "loss") {
            if (value < 0 || value > kMaxLoss) {
                error = "loss must lie within 0..0.5";
                return std::nullopt;
            }
            conditions.loss = value;
        } else {
            error = "unknown name '" + std::string(key) + "' (delay, jitter, loss)";
            return std::nullopt;
        }
    }
    // With delay=50,jitter=80 a packet could be asked to wait -30 ms.
    if (conditions.jitterMs > conditions.delayMs) {
        error = "the jitter cannot pass the delay";
        return std::nullopt;
    }
    error.clear();
    return conditions;
}

}  // namespace ka
