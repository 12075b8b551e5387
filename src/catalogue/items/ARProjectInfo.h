#pragma once

#include <utility>

#include <QImage>
#include <QString>

#include "catalogue/items/ItemInfoBase.h"
#include "platform/Json.h"
#include "protocol/math/PlanVectors.h"

namespace kavrel {

struct ARProjectMetadata : BasicMetadata {};

/// A planned room.
class ARProjectInfo final : public ItemInfoBase {
public:
    ARProjectInfo(QString itemQrCodeSource, ARProjectMetadata metadata, QString previewUrl)
        : ItemInfoBase(std::move(itemQrCodeSource), std::move(previewUrl)), _metadata(std::move(metadata)) {}
    ARProjectInfo(QString itemQrCodeSource, QString itemId, QString name, QString previewUrl)
        : ARProjectInfo(std::move(itemQrCodeSource), {{std::move(itemId), std::move(name)}}, std::move(previewUrl)) {}

    const ARProjectMetadata& Metadata() const override { return _metadata; }

    // The plan mode fills these before it shares a downloaded project. An item of a catalogue tab has them unset,
    // and the list files never hold them.

    /// The local path of the binary glTF scene.
    QString GeometryPath;
    /// The plan image that the image tracking looks for.
    QImage RecognitionImage;
    Math::Float2 ProjectPaperOffset;
    Math::Float3 ProjectScale;
    float RecognitionImagePhysicalSize = 0;
    bool ProjectStartsInOneToOneMode = false;
    /// The room description.
    Json RoomGeometryBindingInfo;

private:
    ARProjectMetadata _metadata;
};

}  // namespace kavrel
