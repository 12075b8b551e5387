import QtQuick
import Kavrel.Modes
import Kavrel.Plan
import Kavrel.Shell

ARPlanUI {
    id: root
    modeSwitch: views
    objectName: "planScreen"
    tooltips: hints

    ModeFrame {
        catalogueText: qsTr("Projects")
        screen: root

        onCatalogueClicked: root.OnItemBrowserButtonClick()
        onScanClicked: root.OnScanQrCodeButtonClick()
    }
    ModeSwitch {
        id: views
        leftText: qsTr("On the plan")
        rightText: qsTr("Full scale")
    }
    TooltipLayer {
        id: hints
        anchors.fill: parent
        hasTopControl: views.visible
    }
}
