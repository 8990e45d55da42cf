#pragma once
#include <string>
#include <string_view>

namespace ka {

// The relay's room codes: six of the letters and digits that cannot be mistaken for each other.
// The relay draws them; a player types one, in either case.
class RoomCode {
public:
    static constexpr std::string_view kLetters = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    static constexpr std::size_t kLength = 6;

    // The code as the relay knows it (upper case), or empty when the text is not one.
    static std::string read(std::string_view text) {
        if (text.size() != kLength) return {};
        std::string code(text);
        for (char& letter : code) {
            if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
            if (kLetters.find(letter) == std::string_view::npos) return {};
        }
        return code;
    }
};

}  // namespace ka
