import QtQuick
import QtQuick.Layouts
import Velorapay

// The filter bar above the history: the type, date and currency chips, in one row from the
// desktop width and in two below it, both kept to the end side. Each chip opens its dialog;
// closing the dialog applies.
ColumnLayout {
    id: root

    required property TransactionViewModel viewModel
    required property Item dialogs

    spacing: 8

    function openDialog(file) {
        const viewModel = root.viewModel;
        // An edit left unapplied in an earlier dialog is forgotten.
        viewModel.resetPending();
        root.dialogs.openFile(Qt.resolvedUrl(file), { viewModel: viewModel },
                          () => viewModel.onFilterApplied(true));
    }

    RowLayout {
        id: firstRow
        Layout.fillWidth: true
        spacing: 12

        Item {
            Layout.fillWidth: true
        }
        Image {
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            source: "qrc:/assets/images/filters.png"
            sourceSize: Qt.size(40, 40)
            Accessible.ignored: true
        }
        DefaultText {
            content: I18n.t("Filters:")
            style: AppStyles.paragraph02SemiBold.withColor(MyColors.neutralGrey900)
        }
        FilterChip {
            objectName: "transactionTypeWidget"
            label: "Transaction type"
            set: root.viewModel.typeChip !== ""
            value: I18n.t(root.viewModel.typeChip)
            onClicked: root.openDialog("TransactionsTypeBody.qml")
            onCleared: root.viewModel.clearFilter(0)
        }
    }
    RowLayout {
        id: secondRow
        visible: !Responsive.isDesktop
        Layout.fillWidth: true
        spacing: 12

        Item {
            Layout.fillWidth: true
        }
    }
    // The date and currency chips follow the type chip from the desktop width and take the
    // second row below it; moved as one, they keep their order.
    RowLayout {
        parent: Responsive.isDesktop ? firstRow : secondRow
        spacing: 12

        FilterChip {
            objectName: "dateRangeWidget"
            label: "Date Range"
            set: root.viewModel.dateChip.range !== "" || root.viewModel.dateChip.period !== ""
            value: root.viewModel.dateChip.range !== "" ? root.viewModel.dateChip.range : I18n.t(root.viewModel.dateChip.period)
            onClicked: root.openDialog("DateRangeBody.qml")
            onCleared: root.viewModel.clearFilter(1)
        }
        FilterChip {
            objectName: "currencyWidget"
            label: "Currency"
            set: root.viewModel.currencyChip.length > 0
            value: set ? root.viewModel.currencyChip[0].label : ""
            onClicked: root.openDialog("CurrencyBody.qml")
            onCleared: root.viewModel.clearFilter(2)

            Repeater {
                model: root.viewModel.currencyChip
                CoinPicture {
                    required property var modelData
                    required property int index
                    width: 24
                    height: 24
                    // More than one icon: each covers half of the one before.
                    x: index * 12
                    currency: ({ icon: modelData.icon || "", coin: "?", isToken: (modelData.badge || "") !== "", badge: modelData.badge || "" })
                }
            }
        }
    }
}
