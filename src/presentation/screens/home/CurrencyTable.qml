import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velorapay

// The session's currencies in a bordered card: the column headings, then one row each with
// its icon, name, price, balance, dollar value and share of the total.
ListCard {
    id: root

    required property HomeViewModel viewModel
    required property Item dialogs

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        CurrencyColumns {
            Layout.fillWidth: true
            Layout.fillHeight: false
            Layout.preferredHeight: Scaled.h(56)
            asset: DefaultText {
                verticalAlignment: Text.AlignVCenter
                content: I18n.t("Asset")
                style: AppStyles.paragraph02SemiBold.withColor(MyColors.neutralGrey600)
                // Mirrored with the layout: to the right in Arabic and Urdu.
                horizontalAlignment: Text.AlignLeft
            }
            price: DefaultText {
                verticalAlignment: Text.AlignVCenter
                content: I18n.t("Price")
                style: AppStyles.paragraph02SemiBold.withColor(MyColors.neutralGrey600)
            }
            balance: DefaultText {
                verticalAlignment: Text.AlignVCenter
                content: I18n.t("Balance")
                style: AppStyles.paragraph02SemiBold.withColor(MyColors.neutralGrey600)
            }
            share: DefaultText {
                verticalAlignment: Text.AlignVCenter
                content: I18n.t("Portfolio %")
                style: AppStyles.paragraph02SemiBold.withColor(MyColors.neutralGrey600)
                horizontalAlignment: Text.AlignRight
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: MyColors.neutralGrey200
        }
        ListView {
            id: rows
            objectName: "currencyRows"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: root.viewModel ? root.viewModel.rows : []
            ScrollBar.vertical: ScrollBar {}
            Accessible.role: Accessible.Table
            Accessible.name: I18n.t("Currencies")

            delegate: CurrencyRow {
                width: rows.width
                viewModel: root.viewModel
                dialogs: root.dialogs
            }
        }
    }
}
