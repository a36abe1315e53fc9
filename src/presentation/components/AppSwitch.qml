import QtQuick
import QtQuick.Controls.Basic
import Velorapay

// An on/off switch in the violet of the theme. `toggled(on)` follows a click, Space and a
// screen reader's toggle alike; `checked` is bound by the owner and shows what the owner
// holds, so a refused change falls back by itself. Screen readers read it as a check box
// with its checked state.
CheckBox {
    id: root

    required property string name // what the switch turns on, for screen readers

    signal toggled(bool on)

    padding: 0
    implicitWidth: 44
    implicitHeight: 24
    Accessible.role: Accessible.CheckBox
    Accessible.name: name
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onToggleAction: if (enabled) root.toggled(!checked)
    Accessible.onPressAction: if (enabled) root.toggled(!checked)
    // A click only asks: the state stays what the owner holds until the owner changes it. Still
    // checkable, since Qt reads an uncheckable button to screen readers as a push button.
    nextCheckState: function () {
        return root.checkState;
    }
    onClicked: root.toggled(!checked)

    indicator: Rectangle {
        implicitWidth: 44
        implicitHeight: 24
        radius: height / 2
        opacity: root.enabled ? 1 : 0.5
        color: root.checked ? MyColors.alternativeViolet600 : MyColors.neutralGrey300
        border.color: root.visualFocus ? MyColors.alternativeViolet900 : "transparent"
        border.width: 2

        Rectangle {
            x: root.checked !== root.mirrored ? parent.width - width - 3 : 3
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            radius: 9
            color: MyColors.white
            Behavior on x {
                NumberAnimation { duration: 120 }
            }
        }
    }
    contentItem: Item {}
}
