/*
 * Registers the embedded font files first, so that the default font's family can be found among
 * them.
 */
#include "engine/ui/Fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>

namespace kavrel::Fonts {

void Install() {
    for (const QFileInfo& file : QDir(":/assets/fonts").entryInfoList()) {
        QFontDatabase::addApplicationFont(file.filePath());
    }
    QGuiApplication::setFont(QFont(Text));
}

}  // namespace kavrel::Fonts
