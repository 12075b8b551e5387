#pragma once

#include <vector>

#include <QImage>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include "simulator/room/Phone.h"
#include "simulator/room/Room.h"

namespace kavrel::simulator {

/// The printed pictures that a person has at hand, to hold up before the camera or to lay down.
class PictureTray : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The simulator owns it.")
    Q_PROPERTY(QStringList names READ Names NOTIFY picturesChanged)
    Q_PROPERTY(int current MEMBER _current WRITE Choose NOTIFY changed)
    Q_PROPERTY(bool holding READ IsHolding WRITE SetHolding NOTIFY changed)
    Q_PROPERTY(double width MEMBER _width NOTIFY changed)
    Q_PROPERTY(QString problem MEMBER _problem NOTIFY changed)

public:
    PictureTray(Room& room, Phone& phone) : _room(room), _phone(phone) {}

    /// `width` is that of the print, in metres.
    void Add(const QString& name, const QImage& image, float width);

    /// Adds a PNG or JPEG file and chooses it.
    Q_INVOKABLE void Open(const QUrl& file);
    /// Lays the chosen picture where the centre of the screen meets the table or the floor.
    Q_INVOKABLE void LayDown();

signals:
    void picturesChanged();
    void changed();

private:
    struct Picture {
        QString Name;
        QImage Image;
        float Width;
    };

    QStringList Names() const;
    void Choose(int index);
    bool IsHolding() const { return !_phone.HeldPicture.isNull(); }
    void SetHolding(bool holding);
    void Report(const QString& problem);

    Room& _room;
    Phone& _phone;
    std::vector<Picture> _pictures;
    int _current = -1;
    double _width = 0;
    QString _problem;
};

}  // namespace kavrel::simulator
