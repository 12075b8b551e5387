#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include <QImage>
#include <QString>

#include "demo/http/Traffic.h"
#include "protocol/helpers/ImageEncryption.h"

namespace kavrel::demo {

/// Something printed on paper, for the simulated room.
struct Print {
    QImage Image;
    float Width = 0;  ///< metres
};

/// The maker's five web services on one loopback server, which runs on threads of its own while this object lives.
///
/// | service         | under `Origin()`                                       |
/// |-----------------|--------------------------------------------------------|
/// | catalogue       | /catalogue/ar/                                         |
/// | online platform | /quentar/, /mobile/                                    |
/// | tile renderer   | /api/, with Basic authentication                       |
/// | session service | /session/                                              |
/// | project list    | /projects/list.xml, and each page at /projects/page/ID |
///
/// The staging port answers the same. Content is made on request, so starting costs next to nothing.
class DemoServices {
public:
    struct Options {
        int Port = 41710;         ///< 0 takes any free one
        int StagingPort = 11111;  ///< 0 takes any free one
        QString DataFolder;       ///< uploaded rooms are saved in its sub-folder "uploads"
        QString TileQrPrefix = "app.kavrel.example/sku";
        QString PlanQrPrefix = "app.kavrel.example/ar";
        QString SessionQrPrefix = "https://app.kavrel.example/qr?s=";
        ImageEncryption::Key TextureKey{};
        int TileTextureSide = 1024;  ///< pixels
        /// The age of the desktop session, asked on the server's threads. Real time since the start when empty.
        std::function<std::chrono::milliseconds()> SessionAge;
    };

    /// Listens by the time it returns. Throws `PortTakenError`, whose message is fit to show.
    explicit DemoServices(Options options);
    /// Returns promptly, cutting whatever connections are open.
    ~DemoServices();

    int Port() const;
    int StagingPort() const;
    /// "http://127.0.0.1:" and the port, without a closing slash.
    QString Origin() const;
    /// The tile renderer's "user:password", made afresh for this object. Never log it.
    const QString& Credential() const;

    /// The requests received, and the means to make some fail.
    demo::Traffic& Traffic();

    /// What the three QR cards say.
    QString TileLink() const;
    QString ProjectLink() const;
    QString SessionLink() const;

    // Drawn at each call; they need the application object for their type.
    Print TileCard() const;
    Print ProjectCard() const;
    Print SessionCard() const;
    /// The floor plan of the project on `ProjectCard`.
    Print TablePlan() const;

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

}  // namespace kavrel::demo
