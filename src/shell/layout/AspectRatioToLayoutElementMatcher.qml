// Tells the layout around `element` the height that `fitter` gives it, while the fitter derives height from width.
import QtQuick
import QtQuick.Layouts
import Kavrel.Shell

Connections {
    required property Item element
    required property AspectRatioFitter fitter

    function match() {
        if (fitter && fitter.aspectMode === AspectRatioFitter.WidthControlsHeight)
            element.Layout.preferredHeight = element.height;
    }
    // Later, because a layout must not be told of new sizes while it is arranging its items.
    function onHeightChanged() {
        Qt.callLater(match);
    }

    target: element

    Component.onCompleted: onHeightChanged()
}
