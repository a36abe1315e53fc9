import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velorapay

// One row of a choice list (a language, a currency): its name, an optional second line, and
// the chosen row tinted with a check mark at its end. Names are shown as given (not looked up).
AbstractButton {
    id: root

    property string title
    property string subtitle
    property bool chosen
    property bool divider

    implicitHeight: 60
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    Accessible.role: Accessible.RadioButton
    Accessible.name: subtitle === "" ? title : title + ", " + subtitle
    Accessible.checkable: true
    Accessible.checked: chosen
    Accessible.onPressAction: root.clicked()

    background: Rectangle {
        color: root.chosen ? MyColors.primaryPurple50 : (root.hovered || root.visualFocus ? MyColors.neutralGrey50 : MyColors.white)
        border.color: root.visualFocus ? MyColors.alternativeViolet600 : "transparent"
        Rectangle {
            visible: root.divider
            width: parent.width
            height: 1
            color: MyColors.neutralGrey200
        }
    }
    contentItem: RowLayout {
        spacing: Scaled.w(12)
        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Scaled.w(12)
            spacing: 2
            DefaultText {
                Layout.fillWidth: true
                content: root.title
                capitalise: false
                style: AppStyles.paragraph02SemiBold.withColor(root.chosen ? MyColors.alternativeViolet600 : MyColors.neutralGrey900)
            }
            DefaultText {
                Layout.fillWidth: true
                visible: root.subtitle !== ""
                content: root.subtitle
                capitalise: false
                style: AppStyles.paragraph04.withColor(root.chosen ? MyColors.alternativeViolet600 : MyColors.neutralGrey700)
            }
        }
        DefaultText {
            Layout.rightMargin: Scaled.w(12)
            visible: root.chosen
            content: "✓"
            style: AppStyles.paragraph01SemiBold.withColor(MyColors.alternativeViolet600)
            Accessible.ignored: true
        }
    }
}
