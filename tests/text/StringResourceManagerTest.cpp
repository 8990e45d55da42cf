/*
 * Checks how string tables become the texts a player reads: escapes are decoded, Android positions
 * turn into numbered placeholders, and composites are filled from other entries. Most tests build
 * small XML tables in memory, load the default table first and a language over it, then look keys
 * up, so a value shows which table won. The log is cleared before a step whose warnings matter,
 * because it is shared by all tests. The final test reads the shipped tables instead and goes
 * through the scene component.
 */
#include "text/StringResourceManager.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include "Harness.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/services/SilentServices.h"
#include "text/ResourceManager.h"

namespace ka {
namespace {

// Builds a table in the order given and keeps repeated keys, which one test relies on. Keys and
// values go into the XML unescaped, so an ampersand or an opening angle bracket in them would
// break the document.
std::string table(std::initializer_list<std::pair<const char*, const char*>> entries) {
    std::string xml = "<resources>";
    for (const auto& [key, value] : entries) xml += std::string("<string name=\"") + key + "\">" + value + "</string>";
    return xml + "</resources>";
}

// Counts the lines of Warning level alone, over everything logged since the last Log::clear();
// other levels are left out.
size_t warnings() {
    return static_cast<size_t>(std::count_if(Log::lines().begin(), Log::lines().end(),
                                             [](const Log::Line& l) { return l.level == LogLevel::Warning; }));
}

// A device with only the tables a case gives (the shipped ones stay out of the way).
struct Device {
    SilentServices services;
    Device() { services.assets.reset(); }
};

struct EscapeCase {
    const char* name;
    const char* written;
    // A std::string, because one expected value has a zero character in the middle: the Octal case
    // gives its length, 3, or the text would end after the A.
    std::string read;
    bool logged;
};

class StringEscapeTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(StringEscapeTest, ValuesAreUnescapedOnce) {
    const EscapeCase& c = GetParam();
    Log::clear();
    EXPECT_EQ(StringResourceManager::Unescape(c.written), c.read);
    EXPECT_EQ(Log::count() > 0, c.logged);
}

// The doubled backslashes are C++ spelling: the parser sees \1012, takes three octal digits (101
// is 65, the letter A) and leaves the 2 as text. \cA and \cz count letters whatever their case,
// giving 1 and 26. An escape that is unknown or too short stays as written and is logged. The
// names become part of the test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Table, StringEscapeTest,
    ::testing::Values(EscapeCase{"Newline", "a\\nb", "a\nb", false},
                      EscapeCase{"Controls", "\\r\\t\\f\\v\\a\\b\\e", "\r\t\f\v\a\b\x1b", false},
                      EscapeCase{"Hex", "\\x41\\x7e", "A~", false},
                      EscapeCase{"Unicode", "caf\\u00e9 \\u221e", "café ∞", false},
                      EscapeCase{"Control", "\\cA\\cz", "\x01\x1a", false},
                      EscapeCase{"Octal", "\\101\\0\\7", std::string("A\0\a", 3), false},
                      EscapeCase{"OctalStopsAtThreeDigits", "\\1012", "A2", false},
                      EscapeCase{"Backslash", "a\\\\b", "a\\b", false},
                      EscapeCase{"Quote", "\\\"hi\\'", "\"hi'", false},
                      EscapeCase{"UnknownLetter", "\\q", "\\q", true},
                      EscapeCase{"DigitEight", "\\8", "\\8", true},
                      EscapeCase{"ShortHex", "\\x4", "\\x4", true},
                      EscapeCase{"Underscore", "\\_", "\\_", true},
                      EscapeCase{"LoneBackslash", "end\\", "end\\", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StringPlaceholders, AndroidPositionsBecomeFormatterPlaceholders) {
    struct Case {
        const char* value;
        std::vector<std::string> args;
        const char* converted;
        const char* formatted;
    };
    // Position n becomes {n-1}, for n from 1 to 20; %0$ and %21$ lie outside and stay untouched.
    // In %1$.2f the dot is the eaten character, so {0}2f remains and the argument 3 gives 32f.
    // Braces around anything but a number are plain text, and so is a percent sign with no
    // position after it.
    const Case cases[] = {
        {"%1$s of %2$s", {"5", "7"}, "{0} of {1}", "5 of 7"},
        {"%2$s of %1$s", {"5", "7"}, "{1} of {0}", "7 of 5"},
        {"%1$.2f", {"3"}, "{0}2f", "32f"},  // the character after the dollar is eaten, whatever it is
        {"%20$d", {}, "{19}", "{19}"},      // a missing argument leaves its placeholder
        {"%21$d and %0$d", {"x"}, "%21$d and %0$d", "%21$d and %0$d"},
        {"{ not a placeholder } {0}", {"ok"}, "{ not a placeholder } {0}", "{ not a placeholder } ok"},
        {"100%", {}, "100%", "100%"},
    };
    for (const Case& c : cases) {
        std::string converted = StringResourceManager::ConvertPlaceHolders(c.value);
        EXPECT_EQ(converted, c.converted) << c.value;
        // Format gets the converted text, not the original: it fills {n} and knows nothing of the
        // Android form.
        EXPECT_EQ(StringResourceManager::Format(converted, c.args), c.formatted) << c.value;
    }
}

TEST(StringTables, LanguageTableOverridesTheDefaultAndCompositesFollowIt) {
    Device device;
    device.services.texts = {
        {"Strings/strings", table({{"a", "x"}, {"b", "y"}, {"count", "%1$s of %2$s"}, {"b", "y2"}})},
        {"Strings/strings-fr", table({{"b", "z"}})},
        {"Strings/composites", table({{"ab", "{{a}} - {{b}}"}, {"again", "[{{ab}}]"}, {"bad", "{{nope}}!"}})},
    };
    StringResourceManager strings(device.services);
    ASSERT_TRUE(strings.LoadStrings("", true));
    EXPECT_EQ(strings.GetString("b"), "y2") << "a repeated key keeps its last value";
    EXPECT_EQ(strings.GetString("ab"), "x - y2");
    // The French table replaces b alone, so a keeps its default x. The composite has to be worked
    // out again after this load, or ab would still read x - y2.
    ASSERT_TRUE(strings.LoadStrings("fr", true));
    EXPECT_EQ(strings.GetString("ab"), "x - z");
    EXPECT_EQ(strings.GetString("again"), "[x - z]") << "earlier composites of the file are usable";
    EXPECT_EQ(strings.GetString("bad"), "{{nope}}!") << "an unknown reference stays as written";
    EXPECT_EQ(strings.GetString("count", 5, 7), "5 of 7");
    // A key found nowhere comes back in square brackets, with or without arguments.
    EXPECT_EQ(strings.GetString("abc"), "[abc]");
    EXPECT_EQ(strings.GetString("abc", 1), "[abc]");
    ASSERT_TRUE(strings.GetStringKeys());
    EXPECT_EQ(*strings.GetStringKeys(), std::vector<std::string>{"b"}) << "the last table's keys, no composites";
    strings.ClearStrings();
    EXPECT_FALSE(strings.GetStringKeys());
    EXPECT_FALSE(strings.ContainsString("a"));
}

// Entries of any length are scanned in one pass: a matcher that recursed once per character ran
// out of stack on a composite or a placeholder of 50,000 characters.
TEST(StringTables, LongEntriesAreReadWhateverTheirLength) {
    const std::string name(200'000, 'n');
    const std::string digits(200'000, '7');
    const std::string braces(200'000, '{');
    Device device;
    // table() takes bare pointers, so the c_str() results of the joined strings are good only
    // because those temporaries live until this whole statement ends. Storing the pairs first and
    // calling table() later would leave them dangling.
    device.services.texts = {
        {"Strings/strings", table({{name.c_str(), "long name"}, {"digits", ("%" + digits + "$s").c_str()},
                                   {"openings", (braces + "}x").c_str()}, {"first", "%1$s"}})},
        {"Strings/composites", table({{"named", ("({{" + name + "}})").c_str()},
                                      {"unknown", ("{{" + digits + "}}").c_str()},
                                      {"unclosed", (braces + "{{first}}").c_str()}})},
    };
    Log::setEcho(false);
    Log::clear();
    StringResourceManager strings(device.services);
    ASSERT_TRUE(strings.LoadStrings("", true));
    EXPECT_EQ(strings.GetString("named"), "(long name)");
    EXPECT_EQ(strings.GetString("unknown"), "{{" + digits + "}}");
    EXPECT_EQ(strings.GetString("digits"), "%" + digits + "$s") << "a position past 20 is kept as written";
    EXPECT_EQ(strings.GetString("openings"), braces + "}x");
    // The key first does exist, but the name is read from the very first braces, so it contains
    // 200,000 others and matches no entry. The text therefore stays whole.
    EXPECT_EQ(strings.GetString("unclosed"), braces + "{{first}}") << "the reference runs from the first opening";
    Log::setEcho(true);
}

TEST(StringTables, MissingLanguageTablesShortenTheCodeButNeverFallToTheDefault) {
    struct Case {
        const char* code;
        std::vector<std::string> shipped;
        bool loaded;
        const char* value;
    };
    // A code is shortened, not lengthened: zh-rTW falls back to zh, but zh does not pick up
    // zh-rTW. When no table fits, the load returns false and the default loaded before stays in
    // force. The empty code names the default table itself, so it succeeds.
    const Case cases[] = {
        {"zh-rTW", {"zh"}, true, "zh"},
        {"zh-rTW", {"zh-rTW", "zh"}, true, "zh-rTW"},
        {"zh", {"zh-rTW"}, false, "default"},
        {"de", {}, false, "default"},
        {"", {}, true, "default"},
    };
    for (const Case& c : cases) {
        Device device;
        device.services.texts["Strings/strings"] = table({{"v", "default"}});
        // Each table holds its own code as the value of v, so the looked-up text tells which table
        // was read.
        for (const std::string& code : c.shipped) device.services.texts["Strings/strings-" + code] = table({{"v", code.c_str()}});
        StringResourceManager strings(device.services);
        strings.LoadStrings("", true);
        EXPECT_EQ(strings.LoadStrings(c.code, true), c.loaded) << c.code;
        EXPECT_EQ(strings.GetString("v"), c.value) << c.code;
    }
}

TEST(StringTables, MalformedTablesAreLoggedAndTheGoodEntriesOrTheDefaultStay) {
    struct Case {
        const char* what;
        std::string language;
        bool loaded;
        const char* v;
        const char* w;
    };
    // Broken XML, empty text and a missing root fail the whole load, and v keeps its default. A
    // single bad entry costs only itself: the nameless one is dropped and w is still read. Element
    // names are not checked, as r and s do as well as resources and string. A result of [w] means
    // that w was never loaded.
    const Case cases[] = {
        {"not XML", "<resources><string name=\"v\">oops</resources>", false, "default", "[w]"},
        {"empty", "", false, "default", "[w]"},
        {"no root element", "<?xml version=\"1.0\"?>", false, "default", "[w]"},
        {"entry without a name", "<r><string>lost</string><string name=\"w\">kept</string></r>", true, "default", "kept"},
        {"comment and loose text", "<r><!-- note --> stray <s name=\"v\">fr</s></r>", true, "fr", "[w]"},
    };
    for (const Case& c : cases) {
        Device device;
        device.services.texts = {{"Strings/strings", table({{"v", "default"}})}, {"Strings/strings-fr", c.language}};
        Log::clear();
        StringResourceManager strings(device.services);
        strings.LoadStrings("", true);
        EXPECT_EQ(strings.LoadStrings("fr", true), c.loaded) << c.what;
        EXPECT_EQ(strings.GetString("v"), c.v) << c.what;
        EXPECT_EQ(strings.GetString("w"), c.w) << c.what;
        EXPECT_GE(warnings(), 1u) << c.what;
    }
}

TEST(StringTables, DeviceLanguagesMapToTheTableCodes) {
    struct Case {
        const char* iso;
        const char* region;
        const char* code;
    };
    // Some languages have a table code unlike their ISO code, such as he to iw or sr to sh. The
    // region counts for Chinese, where TW gives zh-rTW and CN plain zh. An unknown or empty
    // language becomes en.
    const Case cases[] = {
        {"fr", "FR", "fr"}, {"he", "IL", "iw"}, {"id", "ID", "in"}, {"be", "BY", "by"}, {"sr", "RS", "sh"},
        {"zh", "CN", "zh"}, {"zh", "TW", "zh-rTW"}, {"nb", "NO", "no"}, {"xx", "US", "en"}, {"", "", "en"},
    };
    for (const Case& c : cases) {
        Device device;
        device.services.language = c.iso;
        device.services.region = c.region;
        EXPECT_EQ(StringResourceManager(device.services).GetISOCodeFromSystemLanguage(), c.code) << c.iso;
    }
    EXPECT_EQ(StringResourceManager::GetISOCodeFromLanguage(SystemLanguage::Unknown), "en");
    // 99 is cast to the enum without naming a known language, so the mapping needs a fallback for
    // values it does not list.
    EXPECT_EQ(StringResourceManager::GetISOCodeFromLanguage(static_cast<SystemLanguage>(99)), "en");
}

TEST(StringTables, ProvidedCodesStartWithTheDefaultAndListEachCodeOnce) {
    Device device;
    for (const char* path : {"Strings/strings", "Strings/strings-zh", "Strings/strings-fr", "Strings/strings-zh-rTW"}) {
        // An empty table is enough: a code is provided because its table exists, whatever it
        // holds.
        device.services.texts[path] = table({});
    }
    StringResourceManager strings(device.services);
    std::vector<std::string> expected{"", "zh", "fr", "zh-rTW"};
    EXPECT_EQ(strings.GetProvidedIsoCodes(), expected);
    // Added after the first call on purpose. The same manager goes on returning its first list, so
    // a table that appears later is not seen by it.
    device.services.texts["Strings/strings-de"] = table({});
    EXPECT_EQ(strings.GetProvidedIsoCodes(), expected) << "computed once";
}

// The shipped tables: every language translates every key of the default table, and the scene
// component loads the device's language over the default one.
TEST(ShippedStringTables, EveryLanguageHasEveryKeyAndTheDeviceLanguageWins) {
    struct Case {
        const char* language;
        const char* go;
        const char* hint;
    };
    const Case cases[] = {{"en", "GO!", "You vs Computer"}, {"fr", "GO !", "Vous vs Ordinateur"},
                          {"ja", "GO!", "You vs Computer"}};
    SilentServices shipped;
    StringResourceManager defaults(shipped);
    ASSERT_TRUE(defaults.LoadStrings("", false));
    std::vector<std::string> keys = *defaults.GetStringKeys();
    for (const std::string code : {"en", "fr"}) {
        StringResourceManager language(shipped);
        ASSERT_TRUE(language.LoadStrings(code, false)) << code;
        std::vector<std::string> translated = *language.GetStringKeys();
        // Both key lists are sorted before the comparison, so a translation may order its entries
        // differently, while a missing or an extra key still fails.
        std::sort(translated.begin(), translated.end());
        std::vector<std::string> all = keys;
        std::sort(all.begin(), all.end());
        EXPECT_EQ(translated, all) << code;
    }
    for (const Case& c : cases) {
        test::Harness h;
        auto services = std::make_unique<SilentServices>();
        // The language has to be set before the services are moved into the engine, and the engine
        // needs them before build(), where the component loads its tables.
        services->language = c.language;
        h.engine().setServices(std::move(services));
        // Cleared just before the build, so that the warning count below covers this language's
        // load and lookups and nothing earlier.
        Log::clear();
        h.build([](Scene& s) { s.createObject("ResourceManager").addComponent<ResourceManager>(); });
        EXPECT_EQ(ResourceManager::GetString("menu_go"), c.go) << c.language;
        EXPECT_EQ(ResourceManager::GetString("menu_one_player_hint"), c.hint) << c.language;
        EXPECT_EQ(warnings(), 0u) << "the shipped tables hold no data error";
    }
}

}  // namespace
}  // namespace ka
