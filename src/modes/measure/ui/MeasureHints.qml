// The mode's hints. In landscape they move up between the buttons, clear of the label over the reticle.
import QtQuick
import Kavrel.Shell

TooltipLayer {
    hasTopControl: false
}
