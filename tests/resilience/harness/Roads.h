#pragma once

#include <ostream>
#include <vector>

#include <QStringList>

#include "resilience/harness/SteppedApp.h"

namespace kavrel::test {

/// How a user gets an item into a work mode, and what that asks of the services.
struct DownloadRoad {
    const char* Name;
    QString Scene;
    /// Sets the download off in the open scene, and returns at once.
    void (*Start)(SteppedApp& app, Backend& backend);
    /// A part of each request's target.
    QStringList Requests;

    friend std::ostream& operator<<(std::ostream& out, const DownloadRoad& road) { return out << road.Name; }
};

std::vector<DownloadRoad> DownloadRoads();

/// Opens the measuring mode and marks three corners.
void MeasureARoom(SteppedApp& app);

}  // namespace kavrel::test
