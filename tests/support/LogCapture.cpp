/*
 * The handler is a plain function, so the lines live in globals, under a mutex because any thread
 * may log.
 */
#include "support/LogCapture.h"

#include <mutex>

namespace kavrel::test {
namespace {

std::mutex mutex;
QStringList lines;

void Collect(QtMsgType, const QMessageLogContext&, const QString& line) {
    const std::scoped_lock lock(mutex);
    lines << line;
}

}  // namespace

LogCapture::LogCapture() : _previous(qInstallMessageHandler(Collect)) {}

LogCapture::~LogCapture() {
    // Put back before the clearing, so new messages go elsewhere.
    qInstallMessageHandler(_previous);
    const std::scoped_lock lock(mutex);
    lines.clear();
}

QStringList LogCapture::Lines() const {
    const std::scoped_lock lock(mutex);
    return lines;
}

}  // namespace kavrel::test
