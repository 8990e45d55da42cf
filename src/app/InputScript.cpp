/*
 * Converts between script text and a list of changes, with an optional seed and field settings in
 * front. load reads a file and hands its bytes to parse, which splits each line into words and
 * leaves their checking largely to small helpers. A helper that refuses a word throws, and parse
 * turns that into one error message and an empty script. text goes the other way and writes a
 * single change.
 */
#include "app/InputScript.h"

#include <cmath>
#include <sstream>
#include "fighter/TouchJoystick.h"
#include "platform/Log.h"
#include "platform/NumberText.h"
#include "platform/RegularFile.h"
#include "platform/input/Keys.h"

namespace ka {
namespace {

// Thrown by parse and its helpers and caught in parse, which adds the file name and line number,
// so helpers need to know neither.
struct BadLine {
    std::string message;
};

// Without a '#', find gives npos and substr keeps the whole line. "10 blue-move up # go" gives
// three words, and a line holding just a comment gives none.
std::vector<std::string> words(std::string_view line) {
    std::istringstream in{std::string(line.substr(0, line.find('#')))};
    std::vector<std::string> out;
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

// On failure the value is left as it was.
template <class Number>
bool parseNumber(const std::string& text, Number& value) {
    std::optional<Number> read = NumberText::parse<Number>(text);
    if (read) value = *read;
    return read.has_value();
}

InputScript::Stick stickNamed(const std::string& text) {
    for (InputScript::Stick stick : InputScript::kSticks) {
        if (InputScript::name(stick) == text) return stick;
    }
    throw BadLine{"unknown stick '" + text + "' (blue-move, blue-weapon, red-move, red-weapon)"};
}

// Infinity and NaN are refused here because later range checks would not stop a NaN: it compares
// false with both bounds.
float coordinate(const std::string& text) {
    float value = 0;
    if (!parseNumber(text, value) || !std::isfinite(value)) throw BadLine{"'" + text + "' is not a number"};
    return value;
}

// The length decides: up to the cap the value stays as written, up to kLengthTolerance beyond it
// is scaled back along its own direction, and further out the line is refused.
Vec2 stickValue(const std::string& xText, const std::string& yText) {
    Vec2 value{coordinate(xText), coordinate(yText)};
    float cap = TouchJoystick::kMaxInput;
    if (value.length() > cap + InputScript::kLengthTolerance) {
        std::ostringstream message;
        message << "the value (" << xText << ", " << yText << ") is longer than the stick's " << cap;
        throw BadLine{message.str()};
    }
    return value.length() > cap ? value.normalized() * cap : value;
}

Vec2 screenFraction(const std::string& xText, const std::string& yText) {
    Vec2 at{coordinate(xText), coordinate(yText)};
    if (at.x < 0 || at.x > 1 || at.y < 0 || at.y > 1) {
        throw BadLine{"the point (" + xText + ", " + yText + ") is off the screen (fractions 0 to 1)"};
    }
    return at;
}

// "back" is accepted without a lookup in Keys. The word itself is stored, not a key code, so text
// can write it out again.
std::string keyName(const std::string& text) {
    if (text == "back" || Keys::fromName(text) != Keys::kNone) return text;
    throw BadLine{"'" + text + "' names no key (back, or a key such as P or F1)"};
}

// What follows the step on a press, release or key line.
void readPressLine(const std::vector<std::string>& w, InputScript::Change& change) {
    // parse has already made sure of three or four words, with press, release or key as the
    // second. Hence w[2] exists, and what is neither key nor press must be release.
    if (w[1] == "key") {
        if (w.size() != 3) throw BadLine{"expected 'STEP key NAME'"};
        change.kind = InputScript::Kind::Key;
        change.key = keyName(w[2]);
        return;
    }
    if (w.size() != 4) throw BadLine{"expected 'STEP " + w[1] + " X Y'"};
    change.kind = w[1] == "press" ? InputScript::Kind::Press : InputScript::Kind::Release;
    change.at = screenFraction(w[2], w[3]);
}

}  // namespace

// A stick change leaves the switch and is written below it, where a missing value becomes "up", as
// in "blue-move up".
std::string InputScript::text(const Change& change) {
    switch (change.kind) {
        case Kind::Press: return "press " + NumberText::exact(change.at.x) + " " + NumberText::exact(change.at.y);
        case Kind::Release: return "release " + NumberText::exact(change.at.x) + " " + NumberText::exact(change.at.y);
        case Kind::Key: return "key " + change.key;
        case Kind::Stick: break;
    }
    std::string line(name(change.stick));
    if (!change.value) return line + " up";
    return line + " " + NumberText::exact(change.value->x) + " " + NumberText::exact(change.value->y);
}

// These words are also part of the key settings' names in DesktopSticks, so changing one would
// orphan stored bindings as well as old scripts.
std::string_view InputScript::name(Stick stick) {
    switch (stick) {
        case Stick::BlueMove: return "blue-move";
        case Stick::BlueWeapon: return "blue-weapon";
        case Stick::RedMove: return "red-move";
        case Stick::RedWeapon: return "red-weapon";
    }
    return "";
}

// Stops at the first bad line and drops what was read before it. Empty text also gives an empty
// script, so callers must look at error to tell the two apart.
InputScript InputScript::parse(std::string_view text, const std::string& fileName, std::string& error) {
    InputScript script;
    std::istringstream in{std::string(text)};
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        try {
            std::vector<std::string> w = words(line);
            if (w.empty()) continue;
            if (w[0] == "seed" || w[0] == "set") {
                // A repeated seed replaces the earlier one, while repeated set lines are all kept
                // in file order.
                if (!script.changes_.empty()) throw BadLine{"'" + w[0] + "' belongs before the first change"};
                if (w.size() != 2) throw BadLine{"expected '" + w[0] + (w[0] == "seed" ? " S'" : " FIELD=VALUE'")};
                if (w[0] == "seed") {
                    std::uint64_t seed = 0;
                    if (!parseNumber(w[1], seed)) throw BadLine{"seed '" + w[1] + "' is not an unsigned integer"};
                    script.seed_ = seed;
                } else {
                    // The first '=' splits the word, so "a=b=c" sets a to "b=c" and "a=" gives an
                    // empty value. Whether the field exists is not checked here.
                    size_t equals = w[1].find('=');
                    if (equals == 0 || equals == std::string::npos) throw BadLine{"'" + w[1] + "' is not FIELD=VALUE"};
                    script.fields_.emplace_back(w[1].substr(0, equals), w[1].substr(equals + 1));
                }
                continue;
            }
            if (w.size() < 3 || w.size() > 4) {
                throw BadLine{"expected 'STEP STICK X Y', 'STEP STICK up', 'STEP press X Y', 'STEP release X Y' or "
                              "'STEP key NAME'"};
            }
            Change change;
            if (!parseNumber(w[0], change.step) || change.step < 0) {
                throw BadLine{"step '" + w[0] + "' is not a whole number (0 or more)"};
            }
            std::vector<Change>& changes = script.changes_;
            // Comparing with the last change is enough, as the list is already in order. Equal
            // steps are allowed and keep their file order.
            if (!changes.empty() && change.step < changes.back().step) {
                throw BadLine{"step " + w[0] + " comes after step " + std::to_string(changes.back().step)};
            }
            if (w[1] == "press" || w[1] == "release" || w[1] == "key") {
                readPressLine(w, change);
                changes.push_back(change);
                continue;
            }
            change.stick = stickNamed(w[1]);
            // "5 red-move up" passes with its value left empty, which is what marks a lifted
            // finger.
            if (w.size() == 3 && w[2] != "up") throw BadLine{"'" + w[2] + "' is neither 'up' nor an X Y pair"};
            if (w.size() == 4) change.value = stickValue(w[2], w[3]);
            changes.push_back(change);
        } catch (const BadLine& bad) {
            // The message quotes the script's own words: escaped, they cannot drive the terminal.
            error = Log::escape(fileName + ":" + std::to_string(lineNumber) + ": " + bad.message);
            return {};
        }
    }
    error.clear();
    return script;
}

InputScript InputScript::load(const std::filesystem::path& file, std::string& error) {
    RegularFile::Contents contents = RegularFile::read(file, kMaxFileBytes);
    if (contents.status != RegularFile::Status::Read) {
        error = Log::escape(file.string()) + ": cannot be read (" + contents.problem + ")";
        return {};
    }
    // The file name goes in unescaped because parse escapes its whole message.
    return parse(contents.bytes, file.string(), error);
}

}  // namespace ka
