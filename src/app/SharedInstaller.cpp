#include "app/SharedInstaller.h"

#include <QCoreApplication>
#include <QThreadPool>

namespace kavrel {

SharedInstaller::SharedInstaller(AppSettings& settings, const Device& phone, ITrackingBackend& tracking, Engine& engine,
                                 const UiRoot& ui)
    : Settings(settings),
      Phone(phone),
      Tracking(tracking),
      Ui(ui),
      _drawingSet([&] {
          engine.QualityLevel = settings.GeneralSettings.QualityLevelIndex;
          engine.TargetFrameRate = 60;
      }),
      Http(engine.GetClock(), phone.Reachability),
      SessionIntegration(settings.SessionServiceIntegration, SessionNetwork, engine.GetClock()),
      DeepLinks(Hub, SceneResolver, engine, phone.Lifecycle),
      _engine(engine),
      _tick(engine.Tick.Connect([this] { SessionIntegration.Tick(); })) {}

SharedInstaller::~SharedInstaller() {
    _engine.Shutdown();
    _engine.GetClock().Stop();
    Http.Stop();
    // What is left waits for workers. Each round ends one step of every such task, and none can wait for more.
    for (int round = 0; round < 1000 && RunningTaskCount() > 0; ++round) {
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents();
    }
}

}  // namespace kavrel
