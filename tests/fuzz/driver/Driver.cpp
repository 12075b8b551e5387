// libFuzzer's way into the target that "--target=NAME" names. tools/fuzz runs it.
#include <cstdint>
#include <cstdlib>
#include <iostream>

#include <QGuiApplication>

#include "fuzz/targets/Targets.h"

namespace {

kavrel::test::fuzz::Target target = nullptr;

/// Without the app's log, in which every other input would leave a line.
void ReportOnlyFatal(QtMsgType type, const QMessageLogContext& /*context*/, const QString& line) {
    if (type == QtFatalMsg) std::cerr << line.toStdString() << '\n';
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(ReportOnlyFatal);
    // libFuzzer ends the process from anywhere, so this is never destroyed.
    new QGuiApplication(*argc, *argv);
    for (const auto& [name, function] : kavrel::test::fuzz::Targets()) {
        if (QGuiApplication::arguments().contains("--target=" + name)) target = function;
    }
    if (!target) qFatal("Name a folder of tests/fuzz/corpus with --target=NAME.");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kavrel::test::fuzz::Refusal(target, QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    return 0;
}
