/*
 * Reads XML string tables into one key-to-text map and answers lookups from it. A load picks a
 * table by language code, resolves the backslash escapes as it stores each entry, then may fill in
 * the composites, whose references take the texts held at that moment. Tables overwrite each other
 * key by key, so the default one has to be loaded before the language's. A lookup turns positional
 * marks such as "%1$s" into "{0}", and the arguments are put in after that. A malformed table or
 * entry is logged and left out.
 */
#include "text/StringResourceManager.h"

#include <algorithm>
#include <cctype>
#include <pugixml.hpp>
#include "platform/Log.h"
#include "platform/services/Services.h"

namespace ka {
namespace {

constexpr std::string_view kDefaultTable = "Strings/strings";
constexpr std::string_view kLanguageTablePrefix = "Strings/strings-";
constexpr std::string_view kCompositesTable = "Strings/composites";

// Indexed by SystemLanguage, written as the resource qualifiers write them.
constexpr std::array<std::string_view, 43> kIsoCodes{
    "af", "ar", "eu", "by", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi", "fr",
    "de", "el", "iw", "hu", "is", "in", "it", "ja", "ko", "lv", "lt", "no", "pl", "pt", "ro",
    "ru", "sh", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi", "zh", "zh-rTW", "en"};

// What the platform reports (ISO 639-1) for the languages whose table code is an older one.
struct PlatformCode {
    std::string_view iso;
    SystemLanguage language;
};
constexpr PlatformCode kPlatformCodes[] = {
    {"be", SystemLanguage::Belarusian},   {"he", SystemLanguage::Hebrew},
    {"id", SystemLanguage::Indonesian},   {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian},
    {"nb", SystemLanguage::Norwegian},    {"nn", SystemLanguage::Norwegian},
};
// Regions that make "zh" traditional Chinese; with another region, or none, it counts as
// simplified.
constexpr std::string_view kTraditionalChineseRegions[] = {"TW", "HK", "MO"};

// One occurrence of a pattern in a text: where it starts and ends, and the part it names.
struct Found {
    size_t begin;
    size_t end;
    std::string_view inner;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The first "%<digits>$<any character but a line end>" at or after `from`. The strings are
// scanned in one pass, never with a matcher that recurses once per character: a table entry of
// any length is read in constant stack.
std::optional<Found> nextPlaceHolder(std::string_view text, size_t from) {
    for (size_t at = text.find('%', from); at != std::string_view::npos; at = text.find('%', at + 1)) {
        size_t digitsEnd = at + 1;
        while (digitsEnd < text.size() && isDigit(text[digitsEnd])) ++digitsEnd;
        // One more character must follow the "$": "%1$s" gives begin 0, end 4 and inner "1", while
        // "100%" or a final "%1$" gives nothing. After a failure the search resumes one character
        // on, so "%%1$s" still matches from its second "%".
        bool formed = digitsEnd > at + 1 && digitsEnd + 1 < text.size() && text[digitsEnd] == '$' &&
                      text[digitsEnd + 1] != '\n' && text[digitsEnd + 1] != '\r';
        if (formed) return Found{at, digitsEnd + 2, text.substr(at + 1, digitsEnd - at - 1)};
    }
    return std::nullopt;
}

// The first "{{<name without a closing brace>}}" at or after `from`, in one pass: the closing
// brace that decides each opening is found once and kept while the openings pass below it.
class CompositeReferences {
public:
    explicit CompositeReferences(std::string_view text) : text_(text) {}

    // Calls on one object must move forward, as passing the last match's end does: after a step
    // back, the kept brace could hide an earlier one.
    std::optional<Found> next(size_t from) {
        for (size_t at = text_.find("{{", from); at != std::string_view::npos; at = text_.find("{{", at + 1)) {
            // The kept brace serves until an opening passes it. In "{{a} {{b}}" the brace at 3
            // fails the opening at 0, and lies below the name of the opening at 5, so a new search
            // finds the one at 8.
            if (close_ == std::string_view::npos || close_ < at + 2) close_ = text_.find('}', at + 2);
            // With no closing brace left, no later opening can be closed either.
            if (close_ == std::string_view::npos) return std::nullopt;
            // An empty name is refused, so "{{}}" stays plain text.
            if (close_ > at + 2 && close_ + 1 < text_.size() && text_[close_ + 1] == '}') {
                return Found{at, close_ + 2, text_.substr(at + 2, close_ - at - 2)};
            }
        }
        return std::nullopt;
    }

private:
    std::string_view text_;
    size_t close_ = std::string_view::npos;
};

// Writes one to three bytes: 0xE9 becomes 0xC3 0xA9. There is no four-byte form, as the escapes
// that call this give at most 0xFFFF.
void appendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The value of `digits` hex digits at text[at], or -1.
int hexNumber(std::string_view text, size_t at, size_t digits) {
    // An escape cut short by the end of the text counts as malformed, and nothing past the end is
    // read.
    if (at + digits > text.size()) return -1;
    int value = 0;
    for (size_t i = 0; i < digits; ++i) {
        int d = hexValue(text[at + i]);
        if (d < 0) return -1;
        value = value * 16 + d;
    }
    return value;
}

bool isWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

char simpleEscape(char c) {
    switch (c) {
        case 'n': return '\n';
        case 'r': return '\r';
        case 't': return '\t';
        case 'f': return '\f';
        case 'v': return '\v';
        case 'a': return '\a';
        case 'b': return '\b';
        case 'e': return '\x1b';
        // Zero can mean "no such escape" because none of the cases above yields it; "\0" is read
        // as an octal escape instead.
        default: return 0;
    }
}

// The document's root element, or none (logged) when the text is not a well-formed document.
std::optional<pugi::xml_node> parseTable(pugi::xml_document& document, const std::string& text,
                                         std::string_view path) {
    // The root returned is only a handle into `document`, so the caller must keep the document
    // alive while it walks the entries.
    pugi::xml_parse_result parsed = document.load_string(text.c_str());
    if (!parsed || !document.document_element()) {
        Log::warning("Malformed string table " + std::string(path) + ": " + parsed.description());
        return std::nullopt;
    }
    return document.document_element();
}

// The entry's key, or none (logged) for a node the tables may not hold.
std::optional<std::string> entryKey(const pugi::xml_node& node, std::string_view path) {
    // pugixml's default parse drops comments and blank text, so neither causes this warning.
    if (node.type() != pugi::node_element) {
        Log::warning("String table " + std::string(path) + " holds text outside an entry; skipped");
        return std::nullopt;
    }
    pugi::xml_attribute name = node.attribute("name");
    if (!name) {
        Log::warning("String table " + std::string(path) + " has an entry without a name; skipped");
        return std::nullopt;
    }
    return std::string(name.value());
}

}  // namespace

const std::array<std::string, StringResourceManager::kPlaceHolders>& StringResourceManager::placeHolderGroups() {
    // Built once, at the first call. The index is the written position less one: "%1$s" uses entry
    // 0, "{0}".
    static const auto groups = [] {
        std::array<std::string, kPlaceHolders> g;
        for (int i = 0; i < kPlaceHolders; ++i) g[static_cast<size_t>(i)] = "{" + std::to_string(i) + "}";
        return g;
    }();
    return groups;
}

StringResourceManager::StringResourceManager(const Services& services) : services_(services) {}

std::string StringResourceManager::tablePath(std::string_view code) {
    return code.empty() ? std::string(kDefaultTable) : std::string(kLanguageTablePrefix) + std::string(code);
}

// Lays a table over the strings already held. When no table is found or the document is malformed
// it returns false and leaves strings and keys unchanged.
bool StringResourceManager::LoadStrings(std::string_view langIsoCode, bool loadComposites) {
    std::string code(langIsoCode);
    std::optional<std::string> text = services_.textResource(tablePath(code));
    while (!text) {
        size_t dash = code.rfind('-');
        if (code.empty() || dash == std::string::npos) return false;
        // Cuts the last qualifier and tries again: "zh-rTW" falls back to "zh". A code without a
        // dash has nothing left to cut and fails.
        code.resize(dash);
        // A fallback loads the composites even if the caller asked for none.
        loadComposites = true;
        text = services_.textResource(tablePath(code));
    }
    std::string path = tablePath(code);
    pugi::xml_document document;
    std::optional<pugi::xml_node> root = parseTable(document, *text, path);
    if (!root) return false;

    std::vector<std::string> keys;
    for (pugi::xml_node node : root->children()) {
        std::optional<std::string> key = entryKey(node, path);
        if (!key) continue;
        strings[*key] = Unescape(node.text().get());
        keys.push_back(std::move(*key));
    }
    // Only the keys of the table loaded last, not those of earlier tables or of the composites; a
    // key repeated in the table is listed twice, though its last text wins.
    stringKeys = std::move(keys);
    if (loadComposites) LoadComposites();
    return true;
}

// Has to run again after each table laid over the strings: a composite is stored with its
// references already replaced, so it would otherwise keep the earlier language's words.
void StringResourceManager::LoadComposites() {
    std::optional<std::string> text = services_.textResource(kCompositesTable);
    if (!text) return;
    pugi::xml_document document;
    std::optional<pugi::xml_node> root = parseTable(document, *text, kCompositesTable);
    if (!root) return;
    for (pugi::xml_node node : root->children()) {
        std::optional<std::string> key = entryKey(node, kCompositesTable);
        if (!key) continue;
        // Escapes are resolved before references are sought, so braces written as escapes can form
        // a reference too.
        const std::string value = Unescape(node.text().get());
        const std::string_view text = value;
        std::string resolved;
        size_t last = 0;
        CompositeReferences references(text);
        for (std::optional<Found> m = references.next(0); m; m = references.next(m->end)) {
            resolved.append(text.substr(last, m->begin - last));
            auto found = strings.find(m->inner);
            if (found != strings.end()) {
                // The inserted text is not scanned again. A composite can still build on another
                // one placed before it in the table, since each is stored in `strings` as soon as
                // it is resolved.
                resolved += found->second;
            } else {
                Log::warning("Composite " + Log::escape(*key) + " refers to the unknown string " + Log::escape(m->inner));
                // An unknown reference stays visible in the text, braces included.
                resolved.append(text.substr(m->begin, m->end - m->begin));
            }
            last = m->end;
        }
        resolved.append(text.substr(last));
        strings[*key] = std::move(resolved);
    }
}

void StringResourceManager::ClearStrings() {
    strings.clear();
    stringKeys.reset();
}

bool StringResourceManager::ContainsString(std::string_view key) const { return strings.contains(key); }

std::string StringResourceManager::GetString(std::string_view key) const {
    auto found = strings.find(key);
    if (found == strings.end()) return "[" + std::string(key) + "]";
    return ConvertPlaceHolders(found->second);
}

std::string StringResourceManager::GetString(std::string_view key, const std::vector<std::string>& args) const {
    return Format(GetString(key), args);
}

std::string StringResourceManager::ConvertPlaceHolders(std::string_view text) {
    std::string out;
    size_t last = 0;
    for (std::optional<Found> m = nextPlaceHolder(text, 0); m; m = nextPlaceHolder(text, m->end)) {
        out.append(text.substr(last, m->begin - last));
        std::string_view digits = m->inner;
        // Longer digit runs count as 0, which is out of range, so std::stoi never meets a number
        // too large for an int.
        int position = digits.size() <= 2 ? std::stoi(std::string(digits)) : 0;
        std::string_view written = text.substr(m->begin, m->end - m->begin);
        if (position >= 1 && position <= kPlaceHolders) {
            out += placeHolderGroups()[static_cast<size_t>(position - 1)];
        } else {
            Log::warning("Placeholder position out of 1..20 kept as written: " + Log::escape(written));
            out.append(written);
        }
        last = m->end;
    }
    out.append(text.substr(last));
    return out;
}

std::string StringResourceManager::Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (i + 1 == text.size()) {
            Log::warning("String ends in a lone backslash, kept");
            out += '\\';
            break;
        }
        char c = text[i + 1];
        // `i` stands on the backslash. Each branch that takes the whole escape adds its length
        // less one, and the loop adds the last: "\x41" is four characters, hence the 3 below.
        if (char simple = simpleEscape(c)) {
            out += simple;
            ++i;
        } else if (c == 'x' && hexNumber(text, i + 2, 2) >= 0) {
            appendUtf8(out, static_cast<unsigned>(hexNumber(text, i + 2, 2)));
            i += 3;
        } else if (c == 'u' && hexNumber(text, i + 2, 4) >= 0) {
            appendUtf8(out, static_cast<unsigned>(hexNumber(text, i + 2, 4)));
            i += 5;
        } else if (c == 'c' && i + 2 < text.size() && std::isalpha(static_cast<unsigned char>(text[i + 2]))) {
            // The low five bits give the control character whatever the letter's case: "\cA" and
            // "\ca" both give 1.
            out += static_cast<char>(text[i + 2] & 0x1F);
            i += 2;
        } else if (c >= '0' && c <= '7') {
            // Takes up to three octal digits: "\101" is 64 + 1 = 65, "A". The largest, 0777 or
            // 511, takes two bytes in UTF-8.
            unsigned value = 0;
            size_t digits = 0;
            while (digits < 3 && i + 1 + digits < text.size() && text[i + 1 + digits] >= '0' &&
                   text[i + 1 + digits] <= '7') {
                value = value * 8 + static_cast<unsigned>(text[i + 1 + digits] - '0');
                ++digits;
            }
            appendUtf8(out, value);
            i += digits;
        } else if (!isWordCharacter(c)) {
            out += c;
            ++i;
        } else {
            Log::warning(std::string("Unknown escape \\") + c + " kept as written");
            // Only the backslash is written here; the next turn of the loop copies the character
            // after it.
            out += '\\';
        }
    }
    return out;
}

std::string StringResourceManager::Format(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        size_t close = format[i] == '{' ? format.find('}', i + 1) : std::string_view::npos;
        // One or two digits fit between the braces. In "{{0}}" the first brace fails this reading
        // and is copied, the inner "{0}" is replaced and the last brace is copied, so doubled
        // braces do not protect a mark.
        if (close != std::string_view::npos && close > i + 1 && close - i <= 3) {
            std::string_view digits = format.substr(i + 1, close - i - 1);
            if (std::all_of(digits.begin(), digits.end(), [](char d) { return d >= '0' && d <= '9'; })) {
                size_t index = std::stoul(std::string(digits));
                if (index < args.size()) {
                    // The argument goes straight to the output, so braces inside it are never
                    // taken for marks. A mark without an argument is copied as written.
                    out += args[index];
                    i = close;
                    continue;
                }
            }
        }
        out += format[i];
    }
    return out;
}

std::vector<std::string> StringResourceManager::GetProvidedIsoCodes() {
    if (!providedIsoCodes.empty()) return providedIsoCodes;
    // The empty code stands for the default table, listed without a check. It also keeps the list
    // from being empty, so the search for tables runs once.
    providedIsoCodes.emplace_back();
    for (std::string_view code : kIsoCodes) {
        std::string c(code);
        // "zh" and "en" each stand twice in kIsoCodes.
        if (std::find(providedIsoCodes.begin(), providedIsoCodes.end(), c) != providedIsoCodes.end()) continue;
        if (services_.textResource(tablePath(c))) providedIsoCodes.push_back(std::move(c));
    }
    return providedIsoCodes;
}

std::string StringResourceManager::GetISOCodeFromSystemLanguage() const {
    return GetISOCodeFromLanguage(languageOf(services_.languageCode(), services_.regionCode()));
}

std::string StringResourceManager::GetISOCodeFromLanguage(SystemLanguage language) {
    auto index = static_cast<size_t>(language);
    // A value outside the table reads as its last entry, "en".
    return std::string(index < kIsoCodes.size() ? kIsoCodes[index] : kIsoCodes.back());
}

SystemLanguage StringResourceManager::languageOf(std::string_view isoCode, std::string_view region) {
    // Decided before the general search, which would find the plain "zh" entry and ignore the
    // region.
    if (isoCode == "zh") {
        bool traditional = std::find(std::begin(kTraditionalChineseRegions), std::end(kTraditionalChineseRegions),
                                     region) != std::end(kTraditionalChineseRegions);
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    // Maps to the language, whose table code may differ: "he" gives Hebrew, which
    // GetISOCodeFromLanguage turns into "iw".
    for (const PlatformCode& p : kPlatformCodes) {
        if (p.iso == isoCode) return p.language;
    }
    // Stops short of the entries that need a region or stand for no known language.
    for (size_t i = 0; i < static_cast<size_t>(SystemLanguage::ChineseSimplified); ++i) {
        if (kIsoCodes[i] == isoCode) return static_cast<SystemLanguage>(i);
    }
    return SystemLanguage::Unknown;
}

}  // namespace ka
