import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velorapay

// One chip of the filter bar: its label, and when its filter is set ": ", the value (text or
// what `content` draws) and a clear button. Pressing it opens its dialog.
AbstractButton {
    id: root

    property string label // a key
    property bool set: false
    property string value // shown text, already translated
    default property alias content: extra.data

    signal cleared

    implicitHeight: 40
    implicitWidth: row.implicitWidth + 24
    Accessible.role: Accessible.Button
    Accessible.name: I18n.t(label) + (set ? ": " + value : "")
    Accessible.onPressAction: root.clicked()

    background: Rectangle {
        radius: height / 2
        color: root.hovered ? MyColors.neutralGrey100 : MyColors.white
        border.width: root.activeFocus ? 2 : 1
        border.color: root.activeFocus ? MyColors.alternativeViolet600 : (root.set ? MyColors.neutralGrey700 : MyColors.neutralGrey300)
    }
    contentItem: Item {
        RowLayout {
            id: row
            anchors.centerIn: parent
            spacing: 6
            DefaultText {
                content: I18n.t(root.label) + (root.set ? ":" : "")
                style: AppStyles.paragraph03SemiBold.withColor(MyColors.neutralGrey900)
            }
            Item {
                id: extra
                visible: root.set && children.length > 0
                implicitWidth: childrenRect.width
                implicitHeight: childrenRect.height
            }
            DefaultText {
                visible: root.set && root.value !== ""
                content: root.value
                capitalise: false
                style: AppStyles.paragraph03.withColor(MyColors.neutralGrey700)
            }
            ToolButton {
                objectName: root.objectName + "Clear"
                visible: root.set
                implicitWidth: 24
                implicitHeight: 24
                text: "✕"
                font.pixelSize: 12
                Accessible.name: I18n.t("Clear") + " " + I18n.t(root.label)
                Accessible.onPressAction: root.cleared()
                onClicked: root.cleared()
                background: Rectangle {
                    radius: width / 2
                    color: MyColors.neutralGrey200
                }
            }
        }
    }
}
