/*
 * Plays the online menu as a user would, pressing named objects and typing keys, then checks what
 * the panels show and what reached a fake lobby. Tests write the lobby's fields by hand and run a
 * frame before reading the labels, since the menu picks up the change during a frame. In return
 * the fake records the hosted choices, the joined addresses and the cancels. The typing rule is
 * also checked alone, without a menu.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "app/DesktopSticks.h"
#include "platform/input/Keys.h"
#include "state/DesktopOverlay.h"
#include "state/FakeLobby.h"
#include "state/MenuRig.h"
#include "state/OnlineLobby.h"
#include "state/OnlineMenu.h"

namespace ka {
namespace {

class OnlineMenuTest : public test::MenuRig {
public:
    // The menu's ONLINE entry and one of the choice's two buttons.
    void choose(const char* hostOrJoin) {
        open();
        press("Online");
        // An ASSERT in a helper returns from the helper alone, so a test whose choice screen did
        // not open still runs on to its own checks.
        ASSERT_TRUE(shown("Online Choice"));
        EXPECT_FALSE(shown("Bouton Selection"));
        EXPECT_TRUE(shown("home"));
        press(hostOrJoin);
    }
    void typeKey(const char* name) {
        // Down and up each get a frame, so that the same key typed twice in a row makes two
        // presses and not one long hold.
        h.engine().input().keys().setDown(Keys::fromName(name), true);
        h.frame();
        h.engine().input().keys().setDown(Keys::fromName(name), false);
        h.frame();
    }
    test::FakeLobby lobby;
};

TEST_F(OnlineMenuTest, AHostMakesItsChoicesOnTheTwoPlayerScreenAndGoOffersThem) {
    choose("Online Host");
    EXPECT_FALSE(shown("Online Choice"));
    EXPECT_TRUE(shown("Player Droite"));
    EXPECT_TRUE(shown("Centre Go"));
    EXPECT_FALSE(state().OnePlayer);
    state().map = 13;
    state().weaponB = 4;
    state().weaponR = 27;
    state().HealthBar = true;
    press("Go");
    // No fight of its own: the match starts when the other player is in.
    EXPECT_EQ(state().TransitionTimerFight, 0);
    EXPECT_TRUE(shown("Online Host Panel"));
    for (const char* hidden : {"Player Droite", "Player Gauche", "Centre Go"}) EXPECT_FALSE(shown(hidden)) << hidden;
    // The choices travel as text: numbers in decimal, flags as true or false. The last two are not
    // set by this test, so they carry the menu's starting values. The whole collection is
    // compared, so an extra or missing field fails as well.
    const OnlineLobby::Fields expected{{"map", "13"},          {"weaponB", "4"},
                                       {"weaponR", "27"},      {"HealthBar", "true"},
                                       {"RandomSameWeapon", "false"}, {"Survival", "false"}};
    EXPECT_EQ(lobby.hosted, expected);

    lobby.status_.addresses = {"192.168.1.20:7531", "10.0.0.5:7531"};
    h.frame();
    EXPECT_EQ(text("Online Host Prompt"), "Give your friend this address:");
    EXPECT_EQ(text("Online Address 1"), "192.168.1.20:7531");
    EXPECT_EQ(text("Online Address 2"), "10.0.0.5:7531");
    EXPECT_EQ(text("Online Address 3"), "");
    EXPECT_EQ(text("Online Host Status"), "Waiting for the other player…");

    // Through a relay the friend is given the room's code.
    lobby.relayed_ = true;
    lobby.status_.addresses.clear();
    lobby.status_.room = "K7QM2X";
    h.frame();
    EXPECT_EQ(text("Online Host Prompt"), "Give your friend this room code:");
    EXPECT_EQ(text("Online Address 1"), "Room K7QM2X");

    lobby.status_ = test::FakeLobby::failed("online_error_relay", "");
    h.frame();
    EXPECT_EQ(text("Online Host Status"), "The relay did not answer");

    // Cancel takes the offer back at once and goes home.
    press("Online Cancel");
    EXPECT_GE(lobby.cancels, 1);
    EXPECT_GT(state().TransitionTimerHome, 0);
    EXPECT_FALSE(state().OnlineHosting);
}

TEST_F(OnlineMenuTest, AJoinerPicksAGameFoundOrTypesAnAddressAndIsToldWhatWentWrong) {
    choose("Online Join");
    EXPECT_TRUE(shown("Online Join Panel"));
    EXPECT_TRUE(lobby.looking);
    h.frame();
    EXPECT_TRUE(shown("Online Looking"));
    EXPECT_FALSE(shown("Online Game 1"));
    EXPECT_EQ(text("Online Type Prompt"), "Or type the host's address:");

    lobby.games_ = {{"den", "192.168.1.20", 7531}, {"attic", "192.168.1.31", 40100}};
    h.frame();
    EXPECT_FALSE(shown("Online Looking"));
    EXPECT_TRUE(shown("Online Game 1"));
    EXPECT_TRUE(shown("Online Game 2"));
    EXPECT_FALSE(shown("Online Game 3"));
    // The caption is a label on the button's first child. It holds name, address and port, while
    // the press below must pass on address:port without the name.
    EXPECT_EQ(h.scene().find("Online Game 2")->transform().children()[0]->gameObject().getComponent<TextLabel>()->text,
              "attic  192.168.1.31:40100");
    press("Online Game 2");
    ASSERT_EQ(lobby.joined.size(), 1u);
    EXPECT_EQ(lobby.joined.back(), "192.168.1.31:40100");
    EXPECT_EQ(text("Online Join Status"), "Connecting…");

    // Typed: the text replaces the chosen game's; Return joins it, as the JOIN button does.
    for (int i = 0; i < 20; ++i) typeKey("Backspace");
    for (const char* key : {"1", "0", ".", "Keypad 0", ".", "0", ".", "7", ";", "8", "0"}) typeKey(key);
    // Only the 11 typed characters are compared; what the label may show after them does not
    // matter.
    EXPECT_EQ(text("Online Typed Text").substr(0, 11), "10.0.0.7:80");
    typeKey("Return");
    EXPECT_EQ(lobby.joined.back(), "10.0.0.7:80");
    press("Online Join Go");
    EXPECT_EQ(lobby.joined.size(), 3u);

    // A phone has no keys: a press on the field brings keys on the screen, over the list.
    press("Online Typed");
    EXPECT_TRUE(shown("Online Keypad"));
    for (const char* key : {"Online Key Backspace", "Online Key Backspace", "Online Key Backspace", "Online Key :", "Online Key 9"}) {
        press(key);
    }
    EXPECT_EQ(text("Online Typed Text").substr(0, 10), "10.0.0.7:9");
    press("Online Key OK");
    EXPECT_FALSE(shown("Online Keypad"));
    EXPECT_TRUE(shown("Online Game 1"));

    lobby.status_ = test::FakeLobby::failed("online_error_no_answer", "10.0.0.7:80");
    h.frame();
    EXPECT_EQ(text("Online Join Status"), "No answer from the host");
    EXPECT_EQ(text("Online Join Detail"), "10.0.0.7:80");

    // Leaving the menu stops listening for games.
    press("home");
    h.steps(GameManager::kTransitionSteps + 2);
    EXPECT_FALSE(lobby.looking);
}

TEST_F(OnlineMenuTest, WhileTheAddressTakesTheKeysTheyOnlyTypeAndThroughARelayTheListGoes) {
    DesktopSticks desktop(h.engine().settings(), nullptr);
    h.engine().setFrontEnd(&desktop);
    lobby.relayed_ = true;
    choose("Online Join");
    for (const char* key : {"K", "P", "F1", "D", "7"}) typeKey(key);
    // F1 adds no character, and the letters stay capitals because this is a room code.
    EXPECT_EQ(text("Online Typed Text").substr(0, 4), "KPD7");
    DesktopOverlay& overlay = *DesktopOverlay::instance;
    EXPECT_FALSE(overlay.pause->activeSelf());
    EXPECT_FALSE(overlay.help->activeSelf());
    EXPECT_FALSE(shown("Online Found"));
    EXPECT_EQ(text("Online Type Prompt"), "Type the host's room code:");
    // Away from the field the desktop's keys answer again.
    press("home");
    h.steps(GameManager::kTransitionSteps + 2);
    typeKey("P");
    EXPECT_TRUE(DesktopOverlay::instance->pause->activeSelf());
    // The engine was given the address of a local object, so the front end must be cleared before
    // this body ends and destroys it.
    h.engine().setFrontEnd(nullptr);
}

TEST_F(OnlineMenuTest, WithoutOnlinePlayBothPanelsSaySoAndTheBackKeyGoesHome) {
    // The presses and frames below run with no lobby at all, so the menu has to cope with a null
    // instance.
    OnlineLobby::instance = nullptr;
    choose("Online Join");
    h.frame();
    EXPECT_EQ(text("Online Join Status"), "Online play is not available here");
    h.engine().input().injectKey(Key::Back);
    h.frame();
    EXPECT_GT(state().TransitionTimerHome, 0);
    // The pointer is static and outlasts this body, so the fixture's lobby goes back in.
    OnlineLobby::instance = &lobby;
}

TEST(OnlineMenuTyping, KeysMakeAddressesAndRoomCodes) {
    struct Case {
        std::string before, key;
        bool relayed;
        std::string after;
    };
    // The result is the whole new text, not the added character. Addresses turn letters to lower
    // case and take the semicolon key as a colon; room codes keep capitals and refuse a dot.
    // Backspace on empty text, a function key, and a digit typed when kMostTyped characters are
    // already there all leave the text as it was.
    const Case cases[] = {
        {"", "1", false, "1"},
        {"1", "Keypad 9", false, "19"},
        {"19", ".", false, "19."},
        {"box", ";", false, "box:"},
        {"", "B", false, "b"},
        {"", "B", true, "B"},
        {"K7", ".", true, "K7"},
        {"K7", "Backspace", true, "K"},
        {"", "Backspace", false, ""},
        {"a", "F1", false, "a"},
        {std::string(OnlineMenu::kMostTyped, '1'), "2", false, std::string(OnlineMenu::kMostTyped, '1')},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OnlineMenu::typedAfter(c.before, c.key, c.relayed), c.after) << c.before << " + " << c.key;
    }
}

}  // namespace
}  // namespace ka
