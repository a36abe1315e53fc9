import QtQuick
import QtQuick.Layouts
import Velorapay

// "My Balance": the session's dollar total, when it was read, and Send and Receive.
Rectangle {
    id: root

    required property HomeViewModel viewModel
    // The page's dialogs (the dashboard's DialogHost), where the currency picker opens.
    required property Item dialogs

    function pick(transactionType) {
        dialogs.openFile(Qt.resolvedUrl("../select_currency/SelectCurrency.qml"),
                     { transactionType: transactionType });
    }

    implicitHeight: layout.implicitHeight + 2 * Scaled.h(24)
    radius: 16
    color: MyColors.alternativeViolet50
    border.color: MyColors.alternativeViolet400

    ColumnLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: Scaled.h(24)
        spacing: Scaled.h(8)

        DefaultText {
            content: I18n.t("My Balance")
            style: AppStyles.paragraph02.withColor(MyColors.neutralGrey700)
        }
        Amount {
            objectName: "homeTotal"
            amount: root.viewModel ? root.viewModel.total : ""
            style: AppStyles.heading03Bold.withColor(MyColors.neutralGrey900)
        }
        DefaultText {
            objectName: "homeUpdated"
            readonly property var updated: root.viewModel ? root.viewModel.lastUpdated : undefined
            visible: content !== ""
            content: !root.viewModel ? "" : root.viewModel.refreshFailed
                ? I18n.t("Could not refresh; these figures may be out of date")
                : (updated && !isNaN(updated.getTime()) ? I18n.t("Updated") + " " + Qt.formatTime(updated, "HH:mm") : "")
            capitalise: false
            style: AppStyles.paragraph03.withColor(root.viewModel && root.viewModel.refreshFailed
                                                   ? MyColors.errorRed600 : MyColors.neutralGrey600)
        }
        RowLayout {
            spacing: Scaled.w(12)
            Layout.topMargin: Scaled.h(8)

            PrimaryButton {
                objectName: "homeSend"
                size: ButtonSize.Medium
                text: I18n.t("Send")
                onClicked: root.pick("send")
            }
            SecondaryButton {
                objectName: "homeReceive"
                size: ButtonSize.Medium
                text: I18n.t("Receive")
                onClicked: root.pick("receive")
            }
        }
    }
}
