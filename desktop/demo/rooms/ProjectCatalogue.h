#pragma once

#include <memory>
#include <optional>
#include <span>

#include <QByteArray>
#include <QImage>
#include <QString>

#include "engine/SceneMath.h"

namespace kavrel::demo {

/// What the project list and the project information say about a planned room.
struct Project {
    QString Id;  ///< decimal digits
    QString Name;
    QString Description;
    QString UploadingDate;
    /// From the centre of the print to the scene's origin, in centimetres to the print's right and towards its top.
    Vec2 PaperOffset{};
    /// Centimetres on the print for a metre of the room, along all three axes.
    float Scale = 1;
    /// The width of the printed plan in metres.
    float PrintWidth = 0;
    bool StartsInOneToOneMode = false;
};

/// The furnished rooms of the online platform.
///
/// Every call answers nothing for an id that does not exist. Content is made on first request and kept; any thread
/// may call. Drawing a plan needs the application object, for its fonts.
class ProjectCatalogue {
public:
    ProjectCatalogue();
    ~ProjectCatalogue();

    /// In list order. The first one's plan is the print that lies on the table of the default room.
    std::span<const Project> Projects() const;
    const Project* Find(const QString& id) const;

    /// The JSON room description.
    std::optional<QByteArray> RoomDescription(const QString& id) const;
    /// The floor plan, to be printed `Project::PrintWidth` wide.
    std::optional<QImage> PlanImage(const QString& id) const;
    /// The same plan as a JPEG, fine enough for a real printer.
    std::optional<QByteArray> PlanJpeg(const QString& id) const;
    /// A square PNG of the room.
    std::optional<QByteArray> Preview(const QString& id) const;
    /// The binary glTF.
    std::optional<QByteArray> Scene(const QString& id) const;

private:
    struct Content;
    std::unique_ptr<Content> _content;
};

}  // namespace kavrel::demo
