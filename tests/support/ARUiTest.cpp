/*
 * Shows a test's screens in a window and works them with the mouse. Items are looked up by object
 * name among the visible ones, and their centres are turned into window coordinates for the clicks
 * and drags, after which two frames let the scene respond.
 */
#include "support/ARUiTest.h"

#include <stdexcept>

#include <QPointer>
#include <QTest>

namespace kavrel::test {
namespace {

// Searches depth first and skips hidden items with all they contain, so a visible child of a
// hidden parent is not found.
QQuickItem* FindVisible(const QQuickItem& parent, const QString& name) {
    for (QQuickItem* child : parent.childItems()) {
        if (!child->isVisible()) continue;
        if (child->objectName() == name) return child;
        if (QQuickItem* found = FindVisible(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

ARUiTest::ARUiTest(float originScale) : ARTest(originScale) {
    Resize({432, 912});
    window.show();
}

void ARUiTest::Present(QQuickItem& screen, int order) {
    ui.Attach(screen, order);
    // The screen may be destroyed before the scene closes; the guarded pointer is then null and
    // nothing is detached.
    _presented.push_back(scene.Closing.Connect([item = QPointer(&screen)] {
        if (item) UiRoot::Detach(*item);
    }));
}

void ARUiTest::Resize(QSize size) {
    window.resize(size);
    display.setSize(size);
}

QQuickItem* ARUiTest::Find(const QString& name) const {
    return FindVisible(display, name);
}

bool ARUiTest::Draws(const QString& name, bool pictureWhole) {
    bool drawn = false;
    // Looks while the frame is being drawn, since the item may come or go afterwards.
    StepPicture(pictureWhole, [&] { drawn = Find(name) != nullptr; });
    return drawn;
}

QPoint ARUiTest::CenterOf(const QString& name) {
    // Rows and layouts place their items only when a frame is drawn.
    window.grabWindow();
    const QQuickItem* item = Find(name);
    if (!item) throw std::logic_error("No visible item is named " + name.toStdString());
    return item->mapToScene(item->boundingRect().center()).toPoint();
}

void ARUiTest::Click(const QString& name) {
    QTest::mouseClick(&window, Qt::LeftButton, {}, CenterOf(name));
    Step(2);
}

void ARUiTest::Drag(const QString& name, QPoint by) {
    const QPoint from = CenterOf(name);
    QTest::mousePress(&window, Qt::LeftButton, {}, from);
    QTest::mouseMove(&window, from + by / 2);
    QTest::mouseMove(&window, from + by);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, from + by);
    Step(2);
}

}  // namespace kavrel::test
