import QtQuick
import QtQuick.Controls.Basic
import Velorapay

// Two or more choices in a rounded track, the chosen one filled: External | Internal, Send |
// Receive. `chosen` follows a click, the keyboard and a screen reader's press alike.
TabBar {
    id: root

    required property var labels
    property var names: [] // object names of the buttons, for tests

    signal chosen(int index)

    padding: 4
    background: Rectangle {
        radius: height / 2
        color: MyColors.neutralGrey100
    }

    Repeater {
        model: root.labels
        TabButton {
            id: tab
            required property string modelData
            required property int index
            objectName: root.names[index] || ""
            text: modelData
            implicitHeight: 36
            Accessible.name: modelData
            Accessible.onPressAction: {
                root.setCurrentIndex(index);
                root.chosen(index);
            }
            onClicked: root.chosen(index)
            contentItem: DefaultText {
                content: tab.text
                style: AppStyles.paragraph02SemiBold.withColor(tab.checked ? MyColors.onAccent : MyColors.neutralGrey700)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                radius: height / 2
                color: tab.checked ? MyColors.alternativeViolet600 : "transparent"
                border.color: tab.visualFocus ? MyColors.alternativeViolet600 : "transparent"
            }
        }
    }
}
