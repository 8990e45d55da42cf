/*
 * Turns a field name and a text value into a call of the setter registered under that name.
 * check() and set() share parseAndStore(), which finds the field, parses the text by the type its
 * variant holds and calls the setter only when given an engine. An empty string means the value
 * was accepted, anything else is the reason for refusal. A name has to be registered before it is
 * looked up, or it is answered as unknown.
 */
#include "platform/GameFieldRegistry.h"

#include <cmath>
#include <optional>
#include <type_traits>
#include "platform/Log.h"
#include "platform/NumberText.h"

namespace ka {
namespace {

template <class T>
std::optional<T> parseValue(std::string_view text);

template <>
std::optional<bool> parseValue<bool>(std::string_view text) {
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

template <>
std::optional<int> parseValue<int>(std::string_view text) { return NumberText::parse<int>(text); }
template <>
std::optional<float> parseValue<float>(std::string_view text) {
    std::optional<float> value = NumberText::parse<float>(text);
    // Infinities and NaN count as no value, so parseAndStore() refuses them before a float setter
    // is called.
    if (value && !std::isfinite(*value)) return std::nullopt;
    return value;
}

// Recovers T from a stored setter's type. The primary template stays undefined, so a new variant
// alternative that is neither IntField nor such a setter fails to compile in parseAndStore().
template <class Setter>
struct SetterValue;
template <class T>
struct SetterValue<std::function<void(Engine&, T)>> {
    using type = T;
};

template <class T>
constexpr const char* kindName() {
    if constexpr (std::is_same_v<T, bool>) return "a boolean (true, false, 1 or 0)";
    else if constexpr (std::is_same_v<T, int>) return "an integer";
    else return "a finite number";
}

}  // namespace

void GameFieldRegistry::addBool(std::string name, Setter<bool> set) { fields_[std::move(name)] = std::move(set); }
void GameFieldRegistry::addInt(std::string name, Setter<int> set, int lowest, int highest) {
    fields_[std::move(name)] = IntField{std::move(set), lowest, highest};
}
void GameFieldRegistry::addFloat(std::string name, Setter<float> set) { fields_[std::move(name)] = std::move(set); }

std::string GameFieldRegistry::check(std::string_view name, std::string_view value) const {
    return parseAndStore(nullptr, name, value);
}

std::string GameFieldRegistry::set(Engine& engine, std::string_view name, std::string_view value) const {
    return parseAndStore(&engine, name, value);
}

std::string GameFieldRegistry::parseAndStore(Engine* engine, std::string_view name, std::string_view value) const {
    auto it = fields_.find(name);
    // The answer quotes what was given: escaped, so that it stays one plain line.
    if (it == fields_.end()) return "unknown field " + Log::escape(name);
    auto refused = [&](const std::string& what) {
        return "field " + std::string(name) + ": '" + Log::escape(value) + "' is not " + what;
    };
    return std::visit(
        [&](const auto& field) -> std::string {
            using Field = std::decay_t<decltype(field)>;
            if constexpr (std::is_same_v<Field, IntField>) {
                std::optional<int> parsed = parseValue<int>(value);
                if (!parsed) return refused(kindName<int>());
                // Both bounds are allowed: with 0..3, "3" passes, while "4" is answered with "is
                // not in 0..3".
                if (*parsed < field.lowest || *parsed > field.highest) {
                    return refused("in " + std::to_string(field.lowest) + ".." + std::to_string(field.highest));
                }
                // Reached only after parsing and the range test, so a refused value never touches
                // the game.
                if (engine) field.set(*engine, *parsed);
            } else {
                using Value = typename SetterValue<Field>::type;
                std::optional<Value> parsed = parseValue<Value>(value);
                if (!parsed) return refused(kindName<Value>());
                if (engine) field(*engine, *parsed);
            }
            return {};
        },
        it->second);
}

// Built on the first call, so code that registers fields during static initialisation finds it
// ready.
GameFieldRegistry& GameFieldRegistry::game() {
    static GameFieldRegistry registry;
    return registry;
}

}  // namespace ka
