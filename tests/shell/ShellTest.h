#pragma once

#include <memory>

#include <QQmlComponent>
#include <QQmlExpression>
#include <QTest>

#include "engine/ui/ClockAnimationDriver.h"
#include "shell/skin/SkinManager.h"
#include "support/ARUiTest.h"
#include "support/LogCapture.h"
#include "support/Matchers.h"

namespace kavrel::test {

/// Shows a snippet of QML, whose animations follow the test's clock.
class ShellTest : public ARUiTest {
protected:
    /// `children` go into an item as large as the screen.
    void Load(const QByteArray& children) {
        QQmlComponent component(&qml);
        component.setData(
            "import QtQuick; import QtQuick.Layouts; import QtQuick.Templates as T; import Kavrel.Engine; "
            "import Kavrel.Shell; Item {\n" +
                children + "\n}",
            QUrl());
        root.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!root) throw Error(component.errorString());
        Present(*root);
        Step(2);
    }

    /// Runs a script in the snippet, where its ids are known.
    template <class T = QVariant>
    T Eval(const QString& script) {
        QQmlExpression expression(qmlContext(root.get()), root.get(), script);
        const QVariant result = expression.evaluate();
        if (expression.hasError()) throw Error(expression.error().toString());
        return result.value<T>();
    }

    /// A colour of the snippet as "#rrggbb", once every fade has ended.
    QString SettledColor(const QString& script) {
        Advance(Seconds(0.3));
        return Eval<QColor>(script).name();
    }

    QString Named(const QString& key) { return skin.GetColor(key).name(); }

    LogCapture log;
    ClockAnimationDriver animations{engine};
    SkinManager& skin = SkinManager::Of(qml);
    std::unique_ptr<QQuickItem> root;
};

}  // namespace kavrel::test
