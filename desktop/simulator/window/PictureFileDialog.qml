import QtQuick.Dialogs
import Kavrel.Simulator

// In a file of its own, so that the dialogs are loaded only when somebody wants one.
FileDialog {
    required property PictureTray pictures

    title: "Choose a picture"
    nameFilters: ["Pictures (*.png *.jpg *.jpeg)"]
    onAccepted: pictures.Open(selectedFile)
}
