#pragma once

#include <optional>

#include <QSize>
#include <QString>
#include <QStringList>

#include "platform/AppPaths.h"

namespace kavrel {

/// What the desktop app was asked to do.
struct CommandLine {
    /// Throws `ArgumentError` for anything it does not understand. Answers --help and --version itself, and exits.
    static CommandLine Parse(const QStringList& arguments);

    QString Link;
    AppPaths Paths;
    std::optional<QString> RoomFile;
    std::optional<QString> ScriptFile;
    QSize ScreenSize{432, 912};
    bool Offline = false;
    bool Demo = true;
};

}  // namespace kavrel
