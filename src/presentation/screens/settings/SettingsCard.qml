import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velorapay

// A white card of the settings page: a title, its description and, below them, whatever the
// card adds. A card with `pressable` is one button to the keyboard and to screen readers,
// named by its title.
AbstractButton {
    id: root

    property string title // a key
    property string description // a key
    property bool pressable: true
    default property alias extra: more.data

    implicitHeight: layout.implicitHeight + 2 * Scaled.h(16)
    focusPolicy: pressable ? Qt.StrongFocus : Qt.NoFocus
    hoverEnabled: pressable
    Accessible.role: Accessible.Button
    // A card that only holds other controls is no button of its own; its texts and controls
    // are read out one by one.
    Accessible.ignored: !pressable
    Accessible.name: I18n.t(title)
    Accessible.description: I18n.t(description)
    Accessible.onPressAction: if (pressable) root.clicked()

    background: Rectangle {
        radius: 16
        color: root.pressable && (root.hovered || root.visualFocus) ? MyColors.neutralGrey50 : MyColors.white
        border.color: root.visualFocus ? MyColors.alternativeViolet600 : MyColors.neutralGrey300
        border.width: 1
    }
    contentItem: Item {}

    ColumnLayout {
        id: layout
        x: Scaled.h(16)
        y: Scaled.h(16)
        width: root.width - 2 * Scaled.h(16)
        spacing: Scaled.h(8)

        DefaultText {
            Layout.fillWidth: true
            content: I18n.t(root.title)
            style: AppStyles.paragraph01SemiBold.withColor(MyColors.neutralGrey900)
        }
        DefaultText {
            Layout.fillWidth: true
            visible: root.description !== ""
            content: I18n.t(root.description)
            style: AppStyles.paragraph02.withColor(MyColors.neutralGrey700)
            wrapMode: Text.WordWrap
        }
        ColumnLayout {
            id: more
            Layout.fillWidth: true
            spacing: 0
        }
    }
}
