// A text that names the app: `AppNameText { id: hint; translation: qsTr("{APP} needs the camera") }`, then `hint.text`.
import Kavrel.Engine
import Kavrel.Shell

LocalizedText {
    id: localized

    readonly property AppNameLocalizationParamSetter setter: AppNameLocalizationParamSetter {
        localizationParameterName: "{APP}"
    }

    onModifyLocalization: setter.OnModifyLocalization(localized)
}
