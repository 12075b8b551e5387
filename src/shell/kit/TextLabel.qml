// Text in the app's type: `TextLabel { text: qsTr("Tiles"); role: TextLabel.Title; tint: "text.muted" }`.
// It wraps when it has a width, and elides at `maximumLineCount` or with `wrapMode: Text.NoWrap`.
import QtQuick
import Kavrel.Shell

Text {
    enum Role {
        Caption,
        Body,
        Strong,
        Heading,
        Title,
        Display
    }

    property int role: TextLabel.Body
    property alias tint: applier.color

    Accessible.name: text
    Accessible.role: Accessible.StaticText
    elide: Text.ElideRight
    font.pixelSize: [Theme.captionSize, Theme.bodySize, Theme.bodySize, Theme.headingSize, Theme.titleSize, Theme.displaySize][role]
    font.weight: role < TextLabel.Strong ? Font.Normal : role < TextLabel.Title ? Font.DemiBold : Font.Bold
    renderType: Text.NativeRendering
    textFormat: Text.PlainText
    wrapMode: Text.Wrap

    GraphicColorSchemaApplier {
        id: applier
        color: "text"
    }
}
