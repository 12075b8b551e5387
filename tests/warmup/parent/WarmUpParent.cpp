#include <QCoreApplication>

#include "app/App.h"
#include "engine/render/quick3d/WarmUpGate.h"
#include "warmup/WarmUpHelpers.h"

// warm_up_parent HELPER FOLDER: starts helpers of that executable, as the app does, and runs until it is ended.
int main(int argc, char** argv) {
    using namespace kavrel;
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) return EXIT_FAILURE;
    Clock clock;
    render::WarmUpGate kinds;
    WarmUpGateByNumber gate(kinds);
    const WarmUpHelpers helpers(gate, clock,
                                {.Executable = arguments[1],
                                 .Folder = arguments[2],
                                 .Cores = 6,
                                 .Driver = {.Name = "Test driver", .KeepsCache = true}});
    return QCoreApplication::exec();
}
