import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velorapay

// The currency sent: its picture, balance and dollar value; a click opens its details.
AbstractButton {
    id: root

    required property var currency // the view model's currency map

    implicitHeight: row.implicitHeight + 24
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: I18n.t("Total Balance") + ": " + balanceText.spokenText
    Accessible.onPressAction: root.clicked()

    background: Rectangle {
        radius: 12
        color: root.hovered ? MyColors.neutralGrey100 : MyColors.white
        border.color: root.visualFocus ? MyColors.alternativeViolet600 : MyColors.neutralGrey400
    }
    contentItem: RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12
        CoinPicture {
            currency: root.currency
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            DefaultText {
                content: I18n.t("Total Balance")
                style: AppStyles.paragraph03.withColor(MyColors.neutralGrey700)
            }
            Amount {
                id: balanceText
                amount: root.currency.balanceLine || ""
                style: AppStyles.paragraph02SemiBold.withColor(MyColors.neutralGrey900)
            }
            Amount {
                amount: root.currency.value || ""
                style: AppStyles.paragraph03.withColor(MyColors.neutralGrey600)
            }
        }
        DefaultText {
            content: I18n.isRightToLeft ? "‹" : "›"
            style: AppStyles.heading05Bold.withColor(MyColors.neutralGrey700)
        }
    }
}
