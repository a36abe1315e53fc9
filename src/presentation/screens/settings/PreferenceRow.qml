import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velorapay

// A row of the preferences card: the setting, its current value, and an arrow to the dialog
// that changes it.
AbstractButton {
    id: root

    property string title // a key
    property string value // shown as it is

    implicitHeight: Scaled.h(40)
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: I18n.t(title) + ": " + value
    Accessible.onPressAction: root.clicked()

    background: Rectangle {
        radius: 8
        color: root.hovered || root.visualFocus ? MyColors.neutralGrey50 : "transparent"
        border.color: root.visualFocus ? MyColors.alternativeViolet600 : "transparent"
    }
    contentItem: RowLayout {
        spacing: Scaled.w(12)
        DefaultText {
            Layout.leftMargin: Scaled.w(8)
            content: I18n.t(root.title)
            style: AppStyles.paragraph02SemiBold.withColor(MyColors.neutralGrey900)
        }
        DefaultText {
            Layout.fillWidth: true
            content: root.value
            capitalise: false
            style: AppStyles.paragraph02.withColor(MyColors.neutralGrey700)
        }
        DefaultText {
            Layout.rightMargin: Scaled.w(8)
            content: I18n.isRightToLeft ? "‹" : "›"
            style: AppStyles.paragraph01SemiBold.withColor(MyColors.neutralGrey600)
            Accessible.ignored: true
        }
    }
}
