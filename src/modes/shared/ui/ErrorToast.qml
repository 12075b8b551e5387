// A LoadingOverlay's error panel. Set `text` to say what could not be loaded.

NoticeToast {
    alarming: true
    iconName: "error_outline"
    objectName: "errorPanel"
    text: qsTr("The download failed. Check your connection and try again.")
}
