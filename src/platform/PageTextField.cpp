/*
 * Bridges the game to the page's text field through three C functions implemented in JavaScript;
 * other builds get stubs whose take() reports no change.
 */
#include "platform/PageTextField.h"

#ifdef __EMSCRIPTEN__

#include <array>

// web/page_field.js
extern "C" {
void ka_page_field_open(const char* text, const char* placeholder, int most);
void ka_page_field_close();
int ka_page_field_take(char* buffer, int capacity, int* submitted);
}

namespace ka {

void PageTextField::open(const std::string& text, const std::string& placeholder) {
    ka_page_field_open(text.c_str(), placeholder.c_str(), static_cast<int>(kMostCharacters));
}

void PageTextField::close() { ka_page_field_close(); }

std::optional<PageTextField::Typed> PageTextField::take() {
    // Room for the most characters in UTF-8, and the end.
    std::array<char, kMostCharacters * 4 + 1> buffer{};
    int submitted = 0;
    // The script fills the buffer and returns the byte length, which must fit the capacity passed.
    // A negative length means nothing to report, while 0 is a real result: the field is now empty.
    int length = ka_page_field_take(buffer.data(), static_cast<int>(buffer.size()), &submitted);
    if (length < 0) return std::nullopt;
    return Typed{std::string(buffer.data(), static_cast<std::size_t>(length)), submitted != 0};
}

}  // namespace ka

#else

namespace ka {

void PageTextField::open(const std::string&, const std::string&) {}
void PageTextField::close() {}
std::optional<PageTextField::Typed> PageTextField::take() { return std::nullopt; }

}  // namespace ka

#endif
