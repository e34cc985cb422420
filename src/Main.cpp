#include "Main.h"

#include <chrono>
#include <cstdlib>
#include <iostream>

#include "Config.h"
#include "common/GameCenterService.h"
#include "common/MultipleScreenSizeHelper.h"
#include "common/SoundManager.h"
#include "common/Sounds.h"
#include "common/admediation/AdMediation.h"
#include "common/admediation/Config/PokerAdConfig.h"
#include "common/admediation/MyAdConfig.h"
#include "console/DebugConsole.h"
#include "display/DisplayEngine.h"
#include "framework/SceneManager.h"
#include "game/AppAds.h"
#include "game/AppRoot.h"
#include "game/AppSceneServices.h"
#include "game/ui/SaveFailurePopup.h"
#include "platform/core/Timers.h"
#include "playingcards/gettext/GetText.h"

namespace poker {

Main::Main(const std::shared_ptr<display::EventDispatcher>& appEvents, std::shared_ptr<DebugConsole> console)
    : mSurfaceObject(std::make_shared<display::Sprite>()),
      mContext(std::make_shared<AppSceneServices>(GetText::i().language())) {
  mSurfaceObject->setName("Main");
  // No separately packaged module exists: it counts as loaded at once.
  loadModuleCompleted();
  mContext->setConsole(std::move(console));
  auto mediation = std::make_shared<AdMediation>(std::make_shared<PokerAdConfig>(), appEvents);
  mContext->setAds(mediation, std::make_shared<MyAdConfig>());
  // The screen fitting asks the ad bridge for the screen and banner rectangles.
  MultipleScreenSizeHelper::setSources(mediation->screenSources());
  auto& services = MyAdConfig::promotionServices();
  services.playSound = [](const std::string& file, double volume, const std::string& tag) {
    SoundManager::play(file, volume, tag);
  };
  services.onAppStoreOpen = [] { SceneManager::instance().onHide(); };
  services.onAppStoreClose = [] { SceneManager::instance().onShow(); };
  Popup::setObserver(std::make_shared<AppAds>());
  AppRoot::registerScenes(mContext);
  mSaveFailure = std::make_unique<SaveFailurePopup>();
}

Main::~Main() {
  *mAlive = false;
  if (mEngine) {
    for (auto id : mListeners)
      mEngine->stage().removeEventListener(id);
    if (mSoundHook) mEngine->removeFrameHook(mSoundHook);
  }
  SceneManager::instance().reset();
  if (mAppRoot) mAppRoot->removeFromParent();
  mContext->release();
}

void Main::loadModuleCompleted() {
  isLoadModuleCompleted_ = true;
  startUp();
}

void Main::attach(display::DisplayEngine& engine) {
  if (mAttached) return;
  mAttached = true;
  mEngine = &engine;
  mContext->setDisplayEngine(&engine);
  // The engine was made with Config::FRAME_RATE frames a second.
  display::Stage& stage = engine.stage();
  mListeners.push_back(stage.addEventListener(display::Event::RESIZE, [this](display::Event&) { onResize(); }));
  // Frames go on while a sound plays, so that its end is reported on time.
  mSoundHook = engine.addFrameHook([](double) { return SoundManager::update(); });
  mAppRoot = std::make_shared<AppRoot>(mContext);
  stage.addChild(mAppRoot);
  onResize();
  // The root object counts as created on the next frame, as a display
  // engine reports it after its set-up.
  std::weak_ptr<bool> alive = mAlive;
  platform::Timers::current().after(0, [this, alive] {
    if (alive.lock()) onRootCreated();
  });
  // POKER_REPORT_PAINT=1: the wall-clock time the menu is first on screen,
  // for start-up measurements against the time the program was started.
  if (const char* report = std::getenv("POKER_REPORT_PAINT"); report && *report == '1') {
    engine.setPresentedHook([this] {
      if (!mStartCompleted) return;
      const auto ms =
          std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
              .count();
      std::cerr << "poker: menu painted at " << ms << " ms since the epoch\n";
      mEngine->setPresentedHook(nullptr);
    });
  }
  mListeners.push_back(stage.addEventListener(display::Event::ACTIVATE, [this](display::Event&) { onActivate(); }));
  mListeners.push_back(stage.addEventListener(display::Event::DEACTIVATE, [this](display::Event&) { onDeactivate(); }));
}

void Main::onRootCreated() {
  std::weak_ptr<bool> alive = mAlive;
  mAppRoot->start([this, alive] {
    if (alive.lock()) onCompleteRootStart();
  });
  mEngine->start();
  isRendererInitialized_ = true;
  startUp();
}

void Main::onResize() {
  if (!mEngine) return;
  MultipleScreenSizeHelper::fitEngine(*mEngine, mSurfaceObject);
  if (const auto& console = mContext->console()) {
    const display::Rectangle& area = mEngine->viewport();
    console->fitTo(area.x, area.y, area.width, area.height);
  }
  MultipleScreenSizeHelper::clearPaint(*mSurfaceObject);
  isInitScreenCompleted_ = true;
  startUp();
}

void Main::startUp() {
  if (!isLoadModuleCompleted_ || !isInitScreenCompleted_ || !isRendererInitialized_) return;
  ++mSignInRequests;
  GameCenterService::gameCenterAuthenticateLocalPlayer();
}

void Main::onCompleteRootStart() {
  mStartCompleted = true;
  if (mSaveFailure) mSaveFailure->setReady(&mEngine->stage());
  // The timer runs once the menu's first frame is out.
  if (mOnFirstScreen) platform::Timers::current().after(0, std::move(mOnFirstScreen));
  const auto& mediation = mContext->adMediation();
  if (!mediation) return;
  mediation->start();
  AdANE& ane = mediation->getAdANE();
  ane.rateExecute(Config::RATE_STORE_ID, 1, 5, 1, false);
  ane.iVersionLoad();
}

void Main::end() {
  // What the last save at the end cannot write is said on stderr only: nobody would see a popup.
  mSaveFailure.reset();
  if (SceneManager::instance().currentSceneVisible()) SceneManager::instance().onHide();
  // A desktop's hidden table does not save; the end of the app does.
  SceneManager::instance().onAppQuit();
}

void Main::onActivate() {
  if (!mEngine) return;
  mEngine->start();
  SoundManager::play(sounds::silent, 0);
}

void Main::onDeactivate() {
  if (mEngine) mEngine->stop();
}

}  // namespace poker
