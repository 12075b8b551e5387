// The words for one step of a help topic.
import QtQuick

QtObject {
    property string text
    property string title
}
