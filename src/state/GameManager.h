#pragma once
#include <cstdint>
#include <array>
#include <string>
#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Sprite.h"
#include "state/MenuButtons.h"

namespace ka {

class AudioSource;
class Camera;
class Canvas;
class GameObject;
class TextLabel;
class UiImage;
struct Touch;

// The one long-lived game state: the menu's choices, the match counters, the two scene
// transition timers, the unlocked skins, the sound level and the persistent overlay. Placed in
// the menu scene, it survives every load; a copy met in a later scene removes itself.
class GameManager : public Behaviour {
public:
    // The surviving game state; null until the first one starts.
    static inline Ref<GameManager> instance;
    // Whether an online match runs now (see OnlineMatch): panels that would pause it stay shut.
    static bool uninterruptible() {
        const GameManager* state = instance.get();
        return state && state->OnlineMatch;
    }

    // Mode and options.
    bool OnePlayer = false;
    bool Survival = false;
    bool TwoPlayerSurvival = false;
    bool HealthBar = false;
    bool LeftUser = false;
    bool RandomSameWeapon = false;
    bool CharCustomize = false;
    bool ResetMenuScreen = true;
    bool Outline1 = false;
    bool Outline2 = false;
    int map = 21;
    int AiLevel = 0;
    // Either duel fighter can be played by the computer, at its own level (0 = AiLevel).
    bool ComputerB = false;
    bool ComputerR = false;
    // A match against another device (lockstep): nothing may interrupt it, so no ad, popup,
    // prompt or pause screen opens while it runs; the recorded script carries it, so that a
    // replay plays the same way.
    bool OnlineMatch = false;
    // The menu's two-player screen makes a host's choices for an online match: "Go" offers it.
    bool OnlineHosting = false;
    int AiLevelB = 0;
    int AiLevelR = 0;
    std::string player2Te;

    // Fighter look and weapons.
    int weaponB = 0;
    int weaponR = 0;
    int player1Skin = 0;
    int player2Skin = 0;
    Color skinColor;
    Color skinColor2;
    int AccesorieB = 0;
    int AccesorieR = 0;
    Ref<GameObject> Skin1;
    Ref<GameObject> Skin2;
    Ref<TextLabel> WeaponBlueText;
    Ref<TextLabel> WeaponRedText;

    // Match progress.
    int GaucheVictory = 0;
    int DroiteVictory = 0;
    int nombreParty = 0;
    int TransitionTimerHome = 0;
    int TransitionTimerFight = 0;

    // Unlocked-skin bitmask: bit k set = skin k owned.
    int SkinNumber = 0;

    // Sound.
    float Volume = 0;
    float VolumeMax = 0;
    Ref<UiImage> SoundStop;
    // Index 0 = sound off, index 1 = sound on.
    std::array<SpritePtr, 2> _soundSpr;
    Ref<AudioSource> source;
    AudioClipPtr clickSound;
    AudioClipPtr ButtonPress1;
    AudioClipPtr wrongSound;
    AudioClipPtr successSound;

    // Overlay and cross-promotion.
    Ref<Canvas> screen;
    Ref<Camera> CameNewScene;
    Ref<GameObject> home;
    Ref<UiImage> _endMessage;
    Ref<GameObject> _bgBlack;
    Ref<GameObject> _moregame;
    Ref<UiImage> _moregameImg;
    int _countMoregame = 0;
    bool _installSup3 = false;
    Ref<GameObject> PrivacyButton;

    // The skins a player who already scored more than kVeteranScore in survival gets at once:
    // bits 0 and 13 to 22.
    static constexpr int kVeteranSkins = 8380417;
    static constexpr float kVeteranScore = 5.0f;
    static constexpr int kTransitionSteps = 40;
    static constexpr int kLastWeapon = 30;
    static constexpr int kLastSkin = 14;
    static constexpr int kLastAccessory = 29;
    static constexpr int kLastMap = 31;
    static constexpr int kLastAiLevel = 9;
    // Skin colours by palette index.
    static constexpr std::array<Color, kLastSkin + 1> kSkinPalette{{
        {1, 1, 1}, {0.8f, 0.8f, 0.8f}, {0.1f, 0.2f, 0.5f}, {0.4f, 0, 0}, {0, 1, 1}, {1, 0.7f, 0}, {0, 0, 0},
        {1, 1, 0}, {0.5f, 1, 0.5f}, {1, 0.7f, 1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0.5f, 0, 0.5f}, {1, 0, 1},
    }};
    // How finely the promoted game's cover is drawn.
    static constexpr int kCoverColumns = 140;

    void awake() override;
    void physicsStep() override;
    void frame() override;

    void AffichageGdp();
    Routine DisplayMoregame(std::string address, Ref<UiImage> image);
    void ActivatePrivacyButton();
    void checkTouch(Vec3 screenPosition);
    void AddSkinRandom();
    void OffPopup();
    // Hides what the last bout left on the overlay: end message, more-games popup, backdrop.
    void HideBoutOverlay();
    // The sound button: switches Volume between VolumeMax and 0 and shows which.
    void OnSoundClick();

    // The menu's buttons.
    KA_MENU_BUTTONS(KA_DECLARE_MENU_BUTTON)
    // Two computers fight each other, watched.
    void OnWatchClick();
    // "AddPlayer": a second human joins survival, or leaves it.
    void OnAddPlayerClick();
    // The level button: the next computer level, 9 wraps to 1.
    void OnAiLevelClick();
    // The fight's "Weaponize": back to the menu, straight onto the customisation screen.
    void OnWeaponizeClick();
    // What a press on this object does, by its name or tag (the collider under the finger, or an
    // on-screen button of the overlay).
    void pressed(GameObject& object);

    // The menu's click, at its usual level.
    void playClick() { playOnSource(clickSound, 0.2f); }

    // Shows the panels of the customisation screen of the chosen mode, or hides them all.
    void showCustomisationPanels();
    void hideCustomisationPanels();
    // What every mode button does first: the mode choice goes, the home button shows.
    void leaveModeChoice();
    // The online choice's "Host": the two-player screen, whose "Go" offers the match.
    void OnOnlineHostClick();
    // Whether neither scene transition is counting.
    bool transitionsIdle() const { return TransitionTimerHome < 1 && TransitionTimerFight < 1; }
    // The caption of the right-hand panel for a computer opponent.
    std::string aiCaption() const { return "AI Lv" + std::to_string(AiLevel); }

    // Whether the computer plays the duel fighter of a side (red: true), and at which level.
    bool computerPlays(bool red) const;
    int computerLevel(bool red) const;
    // Two computers always fight with health bars, or their bouts would hardly end; a human
    // fight follows the menu's choice.
    bool duelHealthBars() const { return HealthBar || (!Survival && computerPlays(false) && computerPlays(true)); }

    // Whether a two-letter language code is one of the languages that get the consent panel.
    static bool isEuropeanLanguage(std::string_view code);

private:
    void loadSkins();
    void bindOverlayToMainCamera();
    void startCoverDownload();
    void stepMenuScene();
    void showMoregamePopup();
    void openMode(bool onePlayer, bool survival);
    void answerBackKey();
    // Whether a press may reach the world's buttons: none the interface took.
    bool reachesWorld(const Touch& touch) const;
    void playOnSource(const AudioClipPtr& clip, float volume);
    void playOnCamera(const AudioClipPtr& clip);
    void stepWeapon(int& weapon, const Ref<TextLabel>& label, int by);
    void stepColor(int& index, Color& color, const Ref<GameObject>& figure, int by);
    void stepAccessory(int& accessory, bool blue, int by);

    // The kind of the scene it is in, and the load it was read at (Scene::loads() + 1; 0 never).
    std::uint64_t sceneKindAt_ = 0;
    bool menuScene_ = false;
    bool fightScene_ = false;
};

}  // namespace ka
