// The help for one work mode: its HelpSteps, a page each, to swipe through. `helpIndex` is also its Illustration subject.
import QtQuick
import Kavrel.Shell

HelpCategory {
    id: page

    readonly property bool atLastStep: pages.currentIndex === pages.count - 1
    property list<HelpStep> steps
    property string summary
    property string title

    signal backClicked

    anchors.fill: parent
    visible: false

    TopBar {
        id: bar
        title: qsTr("Help")

        onBackClicked: page.backClicked()
    }
    ScrollSnap {
        id: pages
        anchors.bottom: next.top
        anchors.bottomMargin: Theme.margin
        anchors.top: bar.bottom
        anchors.topMargin: Theme.unit / 2
        model: page.visible ? page.steps.length : 0
        objectName: "helpSteps"
        width: page.width

        delegate: HelpStepView {
            required property int index

            height: pages.height
            number: index
            step: page.steps[index]
            subject: page.helpIndex
            width: pages.width
        }
    }
    ScrollSnapHelper {
        scrollSnap: pages
    }
    Row {
        anchors.verticalCenter: next.verticalCenter
        spacing: Theme.unit
        x: Theme.largeMargin

        Repeater {
            model: pages.count

            Surface {
                required property int index

                height: Theme.unit
                radius: height / 2
                tint: index === pages.currentIndex ? "accent" : "outline.strong"
                width: (index === pages.currentIndex ? 3 : 1) * Theme.unit
            }
        }
    }
    PrimaryButton {
        id: next
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        anchors.right: parent.right
        objectName: "nextButton"
        text: page.atLastStep ? qsTr("Done") : qsTr("Next")
        width: Math.max(implicitWidth, 3 * Theme.touchSize)

        onClicked: page.atLastStep ? page.backClicked() : pages.incrementCurrentIndex()
    }
}
