/*
 * Holds the player's choices across scene loads and carries the menu's buttons, the scene changes
 * and the end-of-bout extras. The first instance takes charge; later ones destroy themselves in
 * awake(). A press goes from frame() through checkTouch() and pressed() to a handler, which
 * changes fields and sets ResetMenuScreen; the next physics step in the menu then redraws and
 * stores the choices. Scene changes are delayed in the same way: a handler sets a transition
 * timer, and physicsStep() counts it down and loads the scene. CharCustomize tells the
 * customisation screen from the mode choice.
 */
#include "state/GameManager.h"

#include <algorithm>
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Settings.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/services/Services.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PanelTracker.h"
#include "platform/ui/UiImage.h"
#include "publisher/AdsManager.h"
#include "publisher/ConstantSdk.h"
#include "publisher/checkInstall.h"
#include "sound/AudioControl.h"
#include "state/ArenaTable.h"
#include "state/GameManagerFields.h"
#include "state/MenuClick.h"
#include "state/MenuMemory.h"
#include "state/MenuRefresh.h"
#include "state/MenuTouch.h"
#include "state/MenuType.h"
#include "state/OnlineLobby.h"
#include "state/OnlineMenu.h"
#include "state/TransisionScene.h"
#include "state/skin.h"
#include "state/skip.h"
#include "state/transitionInScene.h"
#include "weapons/accessories/FaceAccessory.h"

namespace ka {
namespace {

// French, Italian, Greek, Dutch, Danish, Finnish, Bulgarian, Catalan, Estonian, German,
// Hungarian, Latvian, Lithuanian, Polish, Portuguese, Romanian, Slovak, Slovenian, Spanish,
// Swedish, Serbo-Croatian, Czech. Devices report Serbo-Croatian under its old code or as
// Serbian, Croatian or Bosnian.
constexpr std::array<std::string_view, 25> kConsentLanguages{
    "fr", "it", "el", "nl", "da", "fi", "bg", "ca", "et", "de", "hu", "lv", "lt",
    "pl", "pt", "ro", "sk", "sl", "es", "sv", "sh", "sr", "hr", "bs", "cs"};

void setShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

// Any name that contains the word counts, so "Menu1" is a menu; the fight's names have to match in
// full.
bool isMenuScene(const std::string& name) { return name.find("Menu") != std::string::npos; }
bool isFightScene(const std::string& name) { return name == "game" || name == "GamePlay"; }

// One step through 0..last, wrapping at both ends.
int wrapped(int value, int by, int last) { return ((value + by) % (last + 1) + last + 1) % (last + 1); }

// Finds panels that are switched off as well, which is what lets setPanelShown() bring one back.
// Only objects with a MenuType are looked at; the first match wins, and null means there is none.
GameObject* menuPanel(Scene& scene, std::string_view name) {
    for (MenuType* panel : scene.findAll<MenuType>(true)) {
        if (panel->gameObject().name == name) return &panel->gameObject();
    }
    return nullptr;
}

void setPanelShown(Scene& scene, std::string_view name, bool shown) {
    if (GameObject* panel = menuPanel(scene, name)) panel->setActive(shown);
}

// Every sprite object of that name, inactive ones included.
void showSpritesNamed(Scene& scene, std::string_view name, bool shown) {
    for (SpriteRenderer* sprite : scene.findAll<SpriteRenderer>(true)) {
        if (sprite->gameObject().name == name) sprite->gameObject().setActive(shown);
    }
}

// Activating a fade that is already up starts it again: its first activation only settles it.
void activate(GameObject& fade) {
    fade.setActive(false);
    fade.setActive(true);
}

constexpr float kClickVolume = 0.2f;
constexpr float kPressVolume = 0.4f;
// The number a random draw has to hit for a menu button to request an interstitial.
constexpr int kInterstitialDraw = 1;

}  // namespace

// One-player mode gives red to the computer by itself, whatever ComputerR says; blue is played by
// the computer only through ComputerB.
bool GameManager::computerPlays(bool red) const { return red ? OnePlayer || ComputerR : ComputerB; }

int GameManager::computerLevel(bool red) const {
    // A side's own level counts when it is above 0. With AiLevelR at 0 and AiLevel at 2, red plays
    // at level 2.
    int own = red ? AiLevelR : AiLevelB;
    return own > 0 ? own : AiLevel;
}

// The code has to equal an entry exactly: "fr" is found, "fr-FR" is not.
bool GameManager::isEuropeanLanguage(std::string_view code) {
    return std::find(kConsentLanguages.begin(), kConsentLanguages.end(), code) != kConsentLanguages.end();
}

void GameManager::awake() {
    if (instance) {
        // The game state of the first menu stays in charge for the whole run.
        gameObject().destroy();
        return;
    }
    // From here on the code runs once per run, in the instance that stays.
    instance = this;
    gameObject().markSurvivesLoads();
    AffichageGdp();

    loadSkins();
    bindOverlayToMainCamera();
    setShown(home, false);
    _countMoregame = 0;
    LeftUser = true;
    // The last run's choices, then what the command line sets over them. A run started straight
    // in the fight (scripts, tools) fights what its fields say alone, so that it replays the same
    // on any machine.
    if (!isFightScene(scene().name())) MenuMemory::restore(*this, engine().settings());
    startCoverDownload();
    GameManagerFields::applyPending(*this);
}

void GameManager::loadSkins() {
    Settings& settings = engine().settings();
    SkinNumber = settings.getInt("skin", 1);
    // Players who already did well in survival get the veteran skins; they are stored the next
    // time a new skin is won.
    if (SkinNumber == 1 && settings.getFloat("HighScore", 0.0f) > kVeteranScore) SkinNumber = kVeteranSkins;
}

// The overlay outlives the camera of the scene it was bound in, so it has to be bound again after
// a load. Without a main camera it is bound to null.
void GameManager::bindOverlayToMainCamera() {
    GameObject* cameraObject = scene().find("Main Camera");
    CameNewScene = cameraObject ? cameraObject->getComponent<Camera>() : nullptr;
    if (screen) screen->bindCamera(CameNewScene.get());
}

void GameManager::startCoverDownload() {
    Services& services = engine().services();
    static const std::vector<MoreAppObject> kNone;
    const std::vector<MoreAppObject>& games = ConstantSdk::listMoreApp ? *ConstantSdk::listMoreApp : kNone;
    if (games.empty() || games.front().cover.empty()) {
        // With no cover to fetch, the flag tells whether the game's own package is installed; when
        // it is true, showMoregamePopup() keeps the popup hidden.
        _installSup3 = services.isPackageInstalled(services.applicationId());
        return;
    }
    _installSup3 = checkInstall::CheckInstallPackage(games.front().package_name);
    std::string address = games.front().cover;
    // Drops the backslashes of escaped slashes: a\/b becomes a/b.
    std::erase(address, '\\');
    startRoutine(DisplayMoregame(std::move(address), _moregameImg));
}

// Both parameters are taken by value: the routine is still waiting for the download after its
// caller has returned, and a reference to the caller's string would dangle.
Routine GameManager::DisplayMoregame(std::string address, Ref<UiImage> image) {
    std::shared_ptr<PictureDownload> download = engine().services().fetchPicture(address);
    // A named awaiter: g++ 12 crashes when a temporary one captures a shared handle.
    WaitUntil downloaded{[download] { return download->finished(); }};
    // The popup's image may be gone by the time the download ends, which is why it is tested after
    // the wait and not before.
    co_await downloaded;
    // Decoded and scaled at the popup's first draw; a failed download leaves it with the picture it had.
    if (image) image->showWhenDrawn(std::move(download), kCoverColumns);
    Log::info("Lay dc data anh");
}

void GameManager::AffichageGdp() {
    // The "Gdp" sprites appear only for a language in the consent list and only while the "Eu"
    // setting still reads 0.
    if (!isEuropeanLanguage(engine().services().languageCode())) return;
    if (engine().settings().getInt("Eu", 0) != 0) return;
    for (SpriteRenderer* sprite : scene().findAll<SpriteRenderer>(true)) {
        if (sprite->gameObject().name == "Gdp") sprite->gameObject().setActive(true);
    }
}

void GameManager::ActivatePrivacyButton() {
    // stepMenuScene() calls this on each step of the mode choice, so the early return spares a
    // search through the scene's sprites once the button is known.
    if (PrivacyButton) return;
    for (SpriteRenderer* sprite : scene().findAll<SpriteRenderer>(true)) {
        if (sprite->gameObject().name != "PrivacyButton") continue;
        PrivacyButton = &sprite->gameObject();
        PrivacyButton->setActive(true);
    }
}

void GameManager::physicsStep() {
    // A timer set to 3 goes to 2, then to 1, where the scene is loaded, and to 0 on the step
    // after, where it rests. The load therefore happens once per countdown, and a timer above 0
    // means that a change is under way.
    if (TransitionTimerHome >= 1 && --TransitionTimerHome == 1) engine().loadScene("Menu1");
    if (TransitionTimerFight >= 1 && --TransitionTimerFight == 1) {
        engine().loadScene("GamePlay");
        // This object survives the load, so the last match's tallies would otherwise carry over
        // into the new fight.
        nombreParty = 0;
        GaucheVictory = 0;
        DroiteVictory = 0;
    }

    // The scene's kind, read from its name once a load.
    if (sceneKindAt_ != scene().loads() + 1) {
        menuScene_ = isMenuScene(scene().name());
        fightScene_ = isFightScene(scene().name());
        sceneKindAt_ = scene().loads() + 1;
    }
    // The menu binds the camera on each step, the fight only while no camera is held.
    if (menuScene_ || (fightScene_ && !CameNewScene)) bindOverlayToMainCamera();
    if (menuScene_) stepMenuScene();
}

void GameManager::stepMenuScene() {
    if (!CharCustomize) {
        // Armed for as long as the mode choice shows, so that entering the customisation screen
        // begins with a refresh.
        ResetMenuScreen = true;
        if (engine().settings().getInt("Eu", 0) == 1 && TransitionTimerFight < 1) ActivatePrivacyButton();
    } else if (ResetMenuScreen) {
        // Cleared before the refresh runs, so that a request made during it is kept for the next
        // step. Several presses within one step cost a single refresh and a single store.
        ResetMenuScreen = false;
        MenuRefresh::run(*this);
        MenuMemory::store(*this, engine().settings());
    }
}

void GameManager::frame() {
    const Input& input = engine().input();
    // The mouse's button is one of the touches.
    for (const Touch& touch : input.touches()) {
        // Only the first contact counts as a press; a finger that is held or dragged does not
        // repeat it.
        if (touch.phase == TouchPhase::Began && reachesWorld(touch)) checkTouch({touch.position.x, touch.position.y, 0});
    }
    // A full-screen panel takes the key itself (the engine hands it over first).
    if (input.backPressed()) answerBackKey();
}

bool GameManager::reachesWorld(const Touch& touch) const {
    if (!touch.taken) return true;
    // Over a world prompt (the menu's quit) every press is the interface's, but the prompt's own
    // buttons are colliders: a press that no element of a panel took may still reach them.
    return engine().panels().anyShown() && !touch.takenBy;
}

void GameManager::checkTouch(Vec3 screenPosition) {
    Camera* camera = Camera::main(scene());
    if (!camera) return;
    Vec2 world = camera->screenToWorld({screenPosition.x, screenPosition.y});
    // The press is resolved in the world, not on the canvas: what answers is the collider under
    // the point, and a press on empty ground ends here.
    Collider* hit = engine().physics().overlapPoint(world);
    if (!hit) return;
    // Under a full-screen panel only the panel answers.
    const PanelTracker& panels = engine().panels();
    if (panels.anyShown() && !panels.holds(hit->gameObject())) return;
    pressed(hit->gameObject());
}

void GameManager::AddSkinRandom() {
    Random& random = engine().random();
    Settings& settings = engine().settings();

    setShown(_bgBlack, true);
    // The ad request and the popup come before the draw for a skin, so they do not depend on
    // whether one is won.
    if (random.range(0, 99) <= 74) AdsManager::requestInterstitial();
    showMoregamePopup();

    if (random.range(0, 1) != 1) return;
    // SkinNumber keeps one bit per skin. A draw of 3 gives 8, and a player with 1 then has 9.
    // Adding works as setting the bit only because the next line leaves when it is already set; a
    // skin the player owns is not drawn again, so that call wins nothing.
    int bit = 1 << random.range(1, 26);
    if (SkinNumber & bit) return;
    settings.setInt("skin", SkinNumber + bit);
    // Read back from the settings, so that the field and the stored value agree.
    SkinNumber = settings.getInt("skin", 1);
    GameObject* effects = scene().find("SoundEffect");
    source = effects ? effects->getComponent<AudioSource>() : nullptr;
    if (source && successSound) source->playOneShot(*successSound);
}

void GameManager::showMoregamePopup() {
    // Calls that leave here do not advance the counter below.
    if (OnlineMatch || _installSup3 || engine().settings().getInt("CountMoregame", 0) >= 4) {
        setShown(_moregame, false);
        return;
    }
    // The old count decides: 0 shows the popup, 1 hides it, 2 shows it again. Past 10 it stays
    // hidden, so it comes up at most six times before the counter is reset.
    int considered = _countMoregame++;
    setShown(_moregame, considered % 2 == 0 && considered <= 10);
}

void GameManager::OffPopup() { setShown(_moregame, false); }

void GameManager::HideBoutOverlay() {
    if (_endMessage) _endMessage->gameObject().setActive(false);
    setShown(_moregame, false);
    setShown(_bgBlack, false);
}

void GameManager::OnSoundClick() {
    // Any level other than VolumeMax counts as off, so a quiet start value makes the first press
    // switch sound on.
    bool switchOn = Volume != VolumeMax;
    if (SoundStop) SoundStop->sprite = _soundSpr[switchOn ? 1 : 0];
    Volume = switchOn ? VolumeMax : 0;
}

}  // namespace ka

namespace ka {

void GameManager::playOnSource(const AudioClipPtr& clip, float volume) {
    // The menu's buttons sound only while their switch is on.
    if (!AudioControl::enbaleSound) return;
    // Keeps using the source found earlier, which may be the one AddSkinRandom() chose; the
    // camera's is looked up only when none is held.
    if (!source) {
        GameObject* camera = scene().find("Main Camera");
        source = camera ? camera->getComponent<AudioSource>() : nullptr;
    }
    if (source && clip) source->playOneShot(*clip, volume);
}

void GameManager::playOnCamera(const AudioClipPtr& clip) {
    if (!AudioControl::enbaleSound) return;
    // Unlike playOnSource(), this looks up the current scene's camera each time and replaces the
    // held source with it.
    GameObject* camera = scene().find("Main Camera");
    source = camera ? camera->getComponent<AudioSource>() : nullptr;
    if (source && clip) source->playOneShot(*clip, 1.0f);
}

void GameManager::leaveModeChoice() {
    // Together with CharCustomize below, this makes stepMenuScene() refresh the customisation
    // screen on its next run.
    ResetMenuScreen = true;
    if (MenuClick* click = MenuClick::instance.get()) setShown(click->menuView, false);
    setShown(PrivacyButton, false);
    setShown(home, true);
    CharCustomize = true;
    for (transitionInScene* fade : scene().findAll<transitionInScene>(true)) activate(fade->gameObject());
    for (const char* hidden : {"Titre", "Player Droite IMAGE", "Player Gauche IMAGE"}) setPanelShown(scene(), hidden, false);
}

void GameManager::openMode(bool onePlayer, bool survival) {
    leaveModeChoice();
    // Clears what an earlier mode may have left behind. Callers that want hosting or computer
    // players therefore set those flags after this call; set before it, they would be lost.
    OnlineHosting = false;
    OnePlayer = onePlayer;
    Survival = survival;
    ComputerB = false;
    ComputerR = false;
    playOnSource(ButtonPress1, kPressVolume);
    showCustomisationPanels();
}

void GameManager::showCustomisationPanels() {
    Scene& s = scene();
    // The right player's panel is missing only in survival for one, where the activation panel is
    // offered in its place. In a duel between two players the activation panel is left as it was.
    setPanelShown(s, "Player Droite", !Survival || TwoPlayerSurvival);
    for (const char* shown : {"Player Gauche", "Centre Go"}) setPanelShown(s, shown, true);
    for (const char* hidden : {"Titre", "Bouton Selection", "Player Droite IMAGE", "Player Gauche IMAGE"}) {
        setPanelShown(s, hidden, false);
    }
    if (Survival) {
        setPanelShown(s, "Player Droite activation", !TwoPlayerSurvival);
    } else if (OnePlayer) {
        setPanelShown(s, "Player Droite activation", false);
    }
}

void GameManager::hideCustomisationPanels() {
    for (const char* hidden : {"Player Droite", "Player Gauche", "Centre Go", "Player Droite activation"}) {
        setPanelShown(scene(), hidden, false);
    }
}

void GameManager::OnOnlineHostClick() {
    player2Te = "Player 2";
    openMode(false, false);
    OnlineHosting = true;
}

void GameManager::OnSinglePlayClick() {
    if (engine().random().range(0, 4) == kInterstitialDraw) AdsManager::requestInterstitial();
    player2Te = aiCaption();
    openMode(true, false);
}

void GameManager::OnMultiplayClick() {
    if (engine().random().range(0, 4) == kInterstitialDraw) AdsManager::requestInterstitial();
    player2Te = "Player 2";
    openMode(false, false);
}

void GameManager::OnWatchClick() {
    player2Te = aiCaption();
    openMode(false, false);
    // Set after openMode(), which turns both off. Both fighters count as computer players although
    // OnePlayer is false.
    ComputerB = true;
    ComputerR = true;
}

void GameManager::OnSurvivalClick() {
    // Survival is fought with health bars, and OnHealthClick() refuses to change that while the
    // mode is on.
    HealthBar = true;
    RandomSameWeapon = false;
    openMode(true, true);
}

void GameManager::OnHomeClick() {
    if (engine().random().range(0, 5) == kInterstitialDraw) AdsManager::requestInterstitial();
    // A transition already under way is left to finish, so a second press neither restarts the
    // countdown nor sets the way home against a fight about to load. The flags below are cleared
    // in either case.
    if (TransitionTimerHome <= 0 && TransitionTimerFight <= 0) {
        TransitionTimerHome = kTransitionSteps;
        setShown(home, false);
        CharCustomize = false;
        Survival = false;
    }
    TwoPlayerSurvival = false;
    OnlineHosting = false;
    // Whatever was offered or being joined is called off at once, not when the menu reloads.
    if (OnlineLobby* lobby = OnlineLobby::instance) lobby->cancel();
    playOnSource(clickSound, kClickVolume);
}

void GameManager::OnWeaponizeClick() {
    // Left on across the load, unlike in OnHomeClick(), so that the menu comes back in
    // customisation and not at the mode choice.
    CharCustomize = true;
    TransitionTimerHome = kTransitionSteps;
    playOnSource(clickSound, kClickVolume);
}

void GameManager::stepWeapon(int& weapon, const Ref<TextLabel>& label, int by) {
    ResetMenuScreen = true;
    // Invisible until the refresh writes the new name.
    if (label) {
        label->color = {0, 0, 0, 0};
        label->fontSize = MenuRefresh::labelSizeOf(MenuRefresh::kDefaultLabelSize);
    }
    // Wraps at both ends: one step back from 0 gives kLastWeapon, one step on from there gives 0.
    weapon = wrapped(weapon, by, kLastWeapon);
}

void GameManager::OnWeaponNext() {
    stepWeapon(weaponB, WeaponBlueText, 1);
    playOnSource(clickSound, kClickVolume);
}

void GameManager::OnWeaponPrev() {
    stepWeapon(weaponB, WeaponBlueText, -1);
    playOnSource(clickSound, kPressVolume);
}

void GameManager::OnWeaponNextRed() {
    stepWeapon(weaponR, WeaponRedText, 1);
    playOnSource(clickSound, kPressVolume);
}

void GameManager::OnWeaponPrevRed() {
    stepWeapon(weaponR, WeaponRedText, -1);
    playOnSource(clickSound, kClickVolume);
}

void GameManager::stepColor(int& index, Color& color, const Ref<GameObject>& figure, int by) {
    ResetMenuScreen = true;
    index = wrapped(index, by, kLastSkin);
    // The index is wrapped first, so the palette has to hold an entry for each number from 0 to
    // kLastSkin.
    color = kSkinPalette[static_cast<size_t>(index)];
    // The figure is only the preview; the choice is made even when there is none to paint.
    if (figure) {
        if (auto* look = figure->getComponent<SpriteRenderer>()) look->color = color;
    }
    playOnSource(clickSound, kClickVolume);
}

void GameManager::OnColorNext() { stepColor(player1Skin, skinColor, Skin1, 1); }
void GameManager::OnColorPrev() { stepColor(player1Skin, skinColor, Skin1, -1); }
void GameManager::OnColorNextRed() { stepColor(player2Skin, skinColor2, Skin2, 1); }
void GameManager::OnColorPrevRed() { stepColor(player2Skin, skinColor2, Skin2, -1); }

void GameManager::stepAccessory(int& accessory, bool blue, int by) {
    ResetMenuScreen = true;
    accessory = wrapped(accessory, by, kLastAccessory);
    if (MenuClick* click = MenuClick::instance.get()) {
        // A lock is stored as 1; an accessory without a stored value reads 0 and counts as open.
        // The lock and its button are switched on the side being changed, and the other side keeps
        // its own.
        bool locked = engine().settings().getInt(FaceAccessory::lockKey(accessory), 0) == 1;
        setShown(blue ? click->_lockLeft : click->_lockRight, locked);
        setShown(blue ? click->_btLockLeft : click->_btLockRight, locked);
    }
    playOnSource(clickSound, kClickVolume);
}

void GameManager::OnCustomNext() { stepAccessory(AccesorieB, true, 1); }
void GameManager::OnCustomPrev() { stepAccessory(AccesorieB, true, -1); }
void GameManager::OnCustomNextRed() { stepAccessory(AccesorieR, false, 1); }
void GameManager::OnCustomPrevRed() { stepAccessory(AccesorieR, false, -1); }

void GameManager::OnHealthClick() {
    ResetMenuScreen = true;
    playOnSource(clickSound, kClickVolume);
    // In survival the press still sounds and refreshes, but the bars stay as they are.
    if (Survival) return;
    HealthBar = !HealthBar;
    showSpritesNamed(scene(), "Vie On", HealthBar);
    showSpritesNamed(scene(), "Vie Off", !HealthBar);
}

void GameManager::OnGoClick() {
    // Looks at the previews in view and refuses the start if one of them wears an accessory that
    // is not accessible. A preview whose sprite is switched off is passed over, so a hidden side
    // cannot block the fight.
    for (skin* preview : scene().findAll<skin>()) {
        auto* sprite = preview->gameObject().getComponent<SpriteRenderer>();
        if (!sprite || !sprite->isActiveAndEnabled()) continue;
        auto* accessory = preview->gameObject().getComponent<FaceAccessory>();
        if (accessory && !accessory->Accessible) {
            playOnCamera(wrongSound);
            return;
        }
    }
    // A second press during the fade would otherwise start the countdown again.
    if (TransitionTimerHome > 0 || TransitionTimerFight > 0) return;
    playOnSource(ButtonPress1, kPressVolume);
    // The menu's own backdrop arena always fights with health bars.
    if (map == ArenaTable::kMenuBackdrop) HealthBar = true;
    if (OnlineHosting) {
        // The match starts when the other player is in, from a fresh engine on both sides.
        if (OnlineMenu* online = OnlineMenu::instance.get()) online->offer(*this);
        return;
    }
    // Reached only by a local fight. While hosting, the function has already returned, with the
    // customisation screen still open and no timer running.
    CharCustomize = false;
    TransitionTimerFight = kTransitionSteps;
    for (TransisionScene* fade : scene().findAll<TransisionScene>(true)) activate(fade->gameObject());
}

void GameManager::OnMapBack() {
    ResetMenuScreen = true;
    // One step back from map 0 goes to kLastMap.
    map = wrapped(map, -1, kLastMap);
    playOnSource(clickSound, kClickVolume);
}

void GameManager::OnMapNext() {
    ResetMenuScreen = true;
    map = wrapped(map, 1, kLastMap);
    playOnSource(clickSound, kClickVolume);
}

void GameManager::OnHandClick() {
    ResetMenuScreen = true;
    // GameBegin reads this when the next scene starts, to decide which stick a lone player keeps.
    LeftUser = !LeftUser;
    playOnSource(clickSound, kClickVolume);
}

void GameManager::OnRandomClick() {
    ResetMenuScreen = true;
    RandomSameWeapon = !RandomSameWeapon;
    playOnSource(clickSound, kClickVolume);
}

void GameManager::OnAiLevelClick() {
    // Runs from 1 up to kLastAiLevel and back to 1. Level 0 is never chosen here, and a value
    // beyond the last one also returns to 1.
    AiLevel = AiLevel >= kLastAiLevel ? 1 : AiLevel + 1;
    ResetMenuScreen = true;
    playOnCamera(clickSound);
    player2Te = aiCaption();
    // Writes the new caption at once, without waiting for the refresh on the next physics step.
    MenuRefresh::showPlayer2Caption(*this);
}

void GameManager::OnAddPlayerClick() {
    ResetMenuScreen = true;
    player2Te = "Player 2";
    // Once a scene change is counting down, the number of players must not change under it.
    if (!transitionsIdle()) return;
    TwoPlayerSurvival = !TwoPlayerSurvival;
    playOnSource(clickSound, kClickVolume);
    // Found even while it is switched off, as it is in survival for one.
    GameObject* right = menuPanel(scene(), "Player Droite");
    if (TwoPlayerSurvival) {
        for (skip* piece : scene().findAll<skip>(true)) piece->gameObject().setActive(true);
        // OnePlayer is kept the opposite of TwoPlayerSurvival: left on, it would hand red to the
        // computer and take a stick away.
        OnePlayer = false;
        setShown(right, true);
    } else {
        setShown(right, false);
        OnePlayer = true;
    }
}

void GameManager::pressed(GameObject& object) { MenuTouch::dispatch(*this, object); }

void GameManager::answerBackKey() {
    // At the mode choice there is nowhere further back, so the key asks about quitting; if the
    // menu's click object is missing, the press does nothing. From customisation or a fight the
    // key acts as the home button.
    if (isMenuScene(scene().name()) && !CharCustomize) {
        MenuClick* click = MenuClick::instance.get();
        if (click) click->toggleQuitPrompt();
        return;
    }
    OnHomeClick();
}

}  // namespace ka
