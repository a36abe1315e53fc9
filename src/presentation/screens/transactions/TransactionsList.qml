import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velorapay

// The listed transactions in a bordered card: the column headings, then one row each, in a
// view that makes only the rows on screen. Pulling the rows down past the top reloads them.
ListCard {
    id: root

    required property TransactionViewModel viewModel
    required property Item dialogs

    TransactionColumns {
        id: tableColumns
        width: root.width
        mirrored: root.LayoutMirroring.enabled
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: Scaled.h(56)

            DefaultText {
                x: tableColumns.typeX
                width: 200
                anchors.verticalCenter: parent.verticalCenter
                content: I18n.t("Transaction type")
                // Mirrored with the layout: to the right in Arabic and Urdu.
                horizontalAlignment: Text.AlignLeft
                style: AppStyles.paragraph02SemiBold.withColor(MyColors.neutralGrey600)
            }
            DefaultText {
                x: tableColumns.assetX
                anchors.verticalCenter: parent.verticalCenter
                content: I18n.t("Asset")
                style: AppStyles.paragraph02SemiBold.withColor(MyColors.neutralGrey600)
            }
            DefaultText {
                x: tableColumns.amountX
                width: 200
                anchors.verticalCenter: parent.verticalCenter
                content: I18n.t("Amount")
                horizontalAlignment: Text.AlignHCenter
                style: AppStyles.paragraph02SemiBold.withColor(MyColors.neutralGrey600)
            }
            DefaultText {
                x: tableColumns.dateX
                width: 200
                anchors.verticalCenter: parent.verticalCenter
                content: I18n.t("Date")
                horizontalAlignment: Text.AlignRight
                style: AppStyles.paragraph02SemiBold.withColor(MyColors.neutralGrey600)
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: MyColors.neutralGrey200
        }
        DefaultText {
            objectName: "transactionsNoMatch"
            visible: root.viewModel && root.viewModel.loaded && root.viewModel.model.count === 0
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Scaled.h(32)
            content: I18n.t("No matching transactions")
            style: AppStyles.paragraph02.withColor(MyColors.neutralGrey600)
        }
        ListView {
            id: rows
            objectName: "transactionRows"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: root.viewModel ? root.viewModel.model : null
            reuseItems: true
            boundsBehavior: Flickable.DragOverBounds
            onDragEnded: if (contentY < -Scaled.h(80)) root.viewModel.getTransactions()
            ScrollBar.vertical: ScrollBar {}
            Keys.onUpPressed: decrementCurrentIndex()
            Keys.onDownPressed: incrementCurrentIndex()
            Accessible.role: Accessible.Table
            Accessible.name: I18n.t("Transactions")

            delegate: TransactionRow {
                width: rows.width
                columns: tableColumns
                selected: root.viewModel.selectedRow === index
                last: index === rows.count - 1
                onChosen: {
                    const viewModel = root.viewModel;
                    if (!viewModel.choose(index))
                        return;
                    root.dialogs.openFile(Qt.resolvedUrl("TransactionDetails.qml"), {
                        details: viewModel.details
                    }, () => viewModel.closeDetails());
                }
            }
        }
    }
}
