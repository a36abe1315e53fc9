import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velorapay

// One choice of a filter dialog: outlined in violet with a thicker border while chosen, in
// grey otherwise; an icon before the text when given.
AbstractButton {
    id: root

    property bool chosen: false
    property var currency: null // a coin picture's map, for the currency dialog

    checkable: false
    implicitHeight: 48
    Accessible.role: Accessible.Button
    Accessible.checkable: true
    Accessible.checked: chosen
    Accessible.name: text
    Accessible.onPressAction: root.clicked()

    background: Rectangle {
        radius: 10
        color: root.hovered ? MyColors.neutralGrey100 : MyColors.white
        border.width: root.chosen || root.activeFocus ? 2 : 1
        border.color: root.chosen || root.activeFocus ? MyColors.alternativeViolet600 : MyColors.neutralGrey300
    }
    contentItem: RowLayout {
        spacing: 8
        CoinPicture {
            visible: root.currency !== null
            Layout.preferredWidth: 28
            Layout.preferredHeight: 28
            Layout.leftMargin: 8
            currency: root.currency || ({ icon: "", coin: "", isToken: false, badge: "" })
        }
        DefaultText {
            Layout.fillWidth: true
            horizontalAlignment: root.currency !== null ? Text.AlignLeft : Text.AlignHCenter
            content: root.text
            capitalise: false
            elide: Text.ElideRight
            style: AppStyles.paragraph03SemiBold.withColor(root.chosen ? MyColors.alternativeViolet600 : MyColors.neutralGrey900)
        }
    }
}
