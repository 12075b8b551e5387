#pragma once

#include <optional>

#include <QByteArray>
#include <QSize>
#include <QString>

#include "warmup/GraphicsDriver.h"

namespace kavrel {

/// The mark in the user's cache folder that says that the driver's cache holds every common kind of material, for
/// this build and list of kinds, these effects, helpers that draw at this size, this driver and its cache as it is now.
/// While it holds, a start runs no helper.
class WarmUpMark {
public:
    WarmUpMark(const QString& folder, bool smoothEdges, QSize pictureSize, GraphicsDriver driver);

    /// Whether it is there and says all of that. A folder or a file that is no mark in its place is removed, with a
    /// line in the log.
    bool Holds();
    /// Leaves the mark, or says in the log why it cannot. None is left while the driver's cache is not there.
    void Leave() const;

private:
    /// What the mark says when it holds; none while the driver's cache is not there.
    std::optional<QByteArray> Text() const;

    QString _file;
    bool _smoothEdges;
    QSize _pictureSize;
    GraphicsDriver _driver;
};

}  // namespace kavrel
