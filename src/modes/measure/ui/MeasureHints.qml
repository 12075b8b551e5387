// The mode's hints. In landscape they move up between the buttons, clear of the label over the reticle.
import QtQuick
import Kavrel.Shell

TooltipLayer {
    id: hints

    Binding on topInset  {
        value: Theme.margin
        when: hints.width > hints.height
    }
}
