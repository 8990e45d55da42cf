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
#include "platform/services/Services.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiImage.h"
#include "publisher/AdsManager.h"
#include "publisher/ConstantSdk.h"
#include "publisher/checkInstall.h"
#include "state/GameManagerFields.h"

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

bool isMenuScene(const std::string& name) { return name.find("Menu") != std::string::npos; }

}  // namespace

bool GameManager::computerPlays(bool red) const { return red ? OnePlayer || ComputerR : ComputerB; }

int GameManager::computerLevel(bool red) const {
    int own = red ? AiLevelR : AiLevelB;
    return own > 0 ? own : AiLevel;
}

bool GameManager::isEuropeanLanguage(std::string_view code) {
    return std::find(kConsentLanguages.begin(), kConsentLanguages.end(), code) != kConsentLanguages.end();
}

void GameManager::awake() {
    if (instance) {
        // The game state of the first menu stays in charge for the whole run.
        gameObject().destroy();
        return;
    }
    instance = this;
    gameObject().markSurvivesLoads();
    AffichageGdp();

    loadSkins();
    bindOverlayToMainCamera();
    setShown(home, false);
    _countMoregame = 0;
    LeftUser = true;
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
        _installSup3 = services.isPackageInstalled(services.applicationId());
        return;
    }
    _installSup3 = checkInstall::CheckInstallPackage(games.front().package_name);
    std::string address = games.front().cover;
    std::erase(address, '\\');
    startRoutine(DisplayMoregame(std::move(address), _moregameImg));
}

Routine GameManager::DisplayMoregame(std::string address, Ref<UiImage> image) {
    std::shared_ptr<PictureDownload> download = engine().services().fetchPicture(address);
    // A named awaiter: g++ 12 crashes when a temporary one captures a shared handle.
    WaitUntil downloaded{[download] { return download->finished(); }};
    co_await downloaded;
    // A failed download leaves the popup with the picture it had.
    if (image && download->picture()) {
        image->sprite = download->picture()->toSprite(kCoverColumns);
        image->color = {1, 1, 1, 1};
    }
    Log::info("Lay dc data anh");
}

void GameManager::AffichageGdp() {
    if (!isEuropeanLanguage(engine().services().languageCode())) return;
    if (engine().settings().getInt("Eu", 0) != 0) return;
    for (SpriteRenderer* sprite : scene().findAll<SpriteRenderer>(true)) {
        if (sprite->gameObject().name == "Gdp") sprite->gameObject().setActive(true);
    }
}

void GameManager::ActivatePrivacyButton() {
    if (PrivacyButton) return;
    for (SpriteRenderer* sprite : scene().findAll<SpriteRenderer>(true)) {
        if (sprite->gameObject().name != "PrivacyButton") continue;
        PrivacyButton = &sprite->gameObject();
        PrivacyButton->setActive(true);
    }
}

void GameManager::physicsStep() {
    if (TransitionTimerHome >= 1 && --TransitionTimerHome == 1) engine().loadScene("Menu1");
    if (TransitionTimerFight >= 1 && --TransitionTimerFight == 1) {
        engine().loadScene("GamePlay");
        nombreParty = 0;
        GaucheVictory = 0;
        DroiteVictory = 0;
    }

    const std::string& sceneName = scene().name();
    bool menuScene = isMenuScene(sceneName);
    bool fightScene = sceneName == "game" || sceneName == "GamePlay";
    if (menuScene || (fightScene && !CameNewScene)) bindOverlayToMainCamera();
    if (menuScene) stepMenuScene();
}

void GameManager::stepMenuScene() {
    if (!CharCustomize) {
        ResetMenuScreen = true;
        if (engine().settings().getInt("Eu", 0) == 1 && TransitionTimerFight < 1) ActivatePrivacyButton();
    } else if (ResetMenuScreen) {
        ResetMenuScreen = false;
        if (menu.refresh) menu.refresh(*this);
    }
}

void GameManager::frame() {
    const Input& input = engine().input();
    for (const Touch& touch : input.touches()) {
        // The mouse is a touch too; it is handled once, below.
        if (touch.phase == TouchPhase::Began && touch.fingerId != Input::kMouseFingerId) {
            checkTouch({touch.position.x, touch.position.y, 0});
        }
    }
    if (input.mouseButtonWentDown()) checkTouch({input.mousePosition().x, input.mousePosition().y, 0});
}

void GameManager::checkTouch(Vec3 screenPosition) {
    Camera* camera = Camera::main(scene());
    if (!camera) return;
    Vec2 world = camera->screenToWorld({screenPosition.x, screenPosition.y});
    Collider* hit = engine().physics().overlapPoint(world);
    if (hit && menu.touched) menu.touched(*this, hit->gameObject());
}

void GameManager::AddSkinRandom() {
    Random& random = engine().random();
    Settings& settings = engine().settings();

    setShown(_bgBlack, true);
    if (random.range(0, 99) <= 74) AdsManager::requestInterstitial();
    showMoregamePopup();

    if (random.range(0, 1) != 1) return;
    int bit = 1 << random.range(1, 26);
    if (SkinNumber & bit) return;
    settings.setInt("skin", SkinNumber + bit);
    SkinNumber = settings.getInt("skin", 1);
    GameObject* effects = scene().find("SoundEffect");
    source = effects ? effects->getComponent<AudioSource>() : nullptr;
    if (source && successSound) source->playOneShot(*successSound);
}

void GameManager::showMoregamePopup() {
    if (_installSup3 || engine().settings().getInt("CountMoregame", 0) >= 4) {
        setShown(_moregame, false);
        return;
    }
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
