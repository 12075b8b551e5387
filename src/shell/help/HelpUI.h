#pragma once

#include <QQmlListProperty>

#include "engine/Engine.h"
#include "engine/ui/Panel.h"
#include "platform/device/ILinkOpener.h"

namespace kavrel {

/// The page of one help topic.
class HelpCategory : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int helpIndex MEMBER HelpIndex NOTIFY helpIndexChanged REQUIRED)

public:
    explicit HelpCategory(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    int HelpIndex = 0;

signals:
    void helpIndexChanged();
};

/// The help scene: a main page that leads to a page for each work mode. HelpScreen.qml gives it its looks.
class HelpUI : public Panel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* mainUIHelpUI MEMBER MainUIHelpUI REQUIRED)
    Q_PROPERTY(QQmlListProperty<kavrel::HelpCategory> categories READ CategoryList)

public:
    using Panel::Panel;

    void Init(Engine& engine, ILinkOpener& links);

    Q_INVOKABLE void OnModeButtonClick(int helpIndex);
    /// From a topic to the main page, and from there to the main menu.
    Q_INVOKABLE void OnBackButtonClick();
    Q_INVOKABLE void OnContactUsButtonClick();
    Q_INVOKABLE void OnOrluneButtonClick();

    QQuickItem* MainUIHelpUI = nullptr;
    QList<HelpCategory*> Categories;

private:
    QQmlListProperty<HelpCategory> CategoryList() { return {this, &Categories}; }

    void OnShown() override;
    void ShowMainPage();

    Engine* _engine = nullptr;
    ILinkOpener* _links = nullptr;
};

}  // namespace kavrel
