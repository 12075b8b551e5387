#pragma once

#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include "shell/skin/SkinManager.h"

namespace kavrel {

/// A drawing of a work mode at one of its three steps. It is painted once for each size, and then costs one texture.
class Illustration : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Subject subject MEMBER _subject NOTIFY changed)
    Q_PROPERTY(int step MEMBER _step NOTIFY changed)

public:
    enum class Subject { Tiling, Placement, Plan, Measuring };
    Q_ENUM(Subject)

    explicit Illustration(QQuickItem* parent = nullptr) : QQuickPaintedItem(parent) {}

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    void componentComplete() override;

    Subject _subject = Subject::Tiling;
    int _step = 0;
    QPointer<SkinManager> _skin;
};

}  // namespace kavrel
