import QtQuick
import Kavrel.Modes
import Kavrel.Plan

ARPlanLoadingUI {
    downloadingStepPanel: downloading
    errorPanel: error
    reconstructionCompletePanel: complete
    reconstructionStepPanel: building

    ProgressCard {
        id: downloading
        text: qsTr("Downloading the project")
    }
    WaitingCard {
        id: building
        text: qsTr("Building the room")
    }
    NoticeToast {
        id: complete
        text: qsTr("The room is ready.")
    }
    ErrorToast {
        id: error
        text: qsTr("The project could not be loaded. Check your connection and try again.")
    }
}
