/*
 * Passes each line to Qt's logging at the matching severity.
 */
#include "platform/Log.h"

#include <QDebug>

#include "platform/BuildInfo.h"

namespace kavrel::Log {

void Info(const QString& line) {
    // Unless told not to, QDebug puts a `QString` in quotes and escapes its special characters.
    qInfo().noquote() << line;
}

void Warning(const QString& line) {
    qWarning().noquote() << line;
}

void Error(const QString& line) {
    qCritical().noquote() << line;
}

void Development(const QString& line) {
    if (BuildInfo::IsDevelopmentBuild()) Info(line);
}

}  // namespace kavrel::Log
