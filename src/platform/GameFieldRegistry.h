#pragma once
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace ka {

class Engine;

// Game-state fields that can be set from outside the game by name (the --set option of the
// command line), each with the setter that stores a parsed value.
class GameFieldRegistry {
public:
    template <class T>
    using Setter = std::function<void(Engine&, T)>;

    // Registers (or replaces) a field. Booleans are written true/false/1/0.
    void addBool(std::string name, Setter<bool> set);
    // An integer field takes only lowest..highest.
    void addInt(std::string name, Setter<int> set, int lowest = std::numeric_limits<int>::min(),
                int highest = std::numeric_limits<int>::max());
    void addFloat(std::string name, Setter<float> set);

    // Empty when the text is a valid value of the field; otherwise the reason, in one line.
    std::string check(std::string_view name, std::string_view value) const;
    // Parses and stores the value; the same answer as check().
    std::string set(Engine& engine, std::string_view name, std::string_view value) const;

    // The fields the game registers (filled in by the content layer at start-up).
    static GameFieldRegistry& game();

private:
    struct IntField {
        Setter<int> set;
        int lowest;
        int highest;
    };
    using AnySetter = std::variant<Setter<bool>, IntField, Setter<float>>;
    // Parses the value for the field and, given an engine, stores it.
    std::string parseAndStore(Engine* engine, std::string_view name, std::string_view value) const;

    std::map<std::string, AnySetter, std::less<>> fields_;
};

}  // namespace ka
