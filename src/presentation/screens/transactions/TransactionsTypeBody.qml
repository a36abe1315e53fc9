import QtQuick
import QtQuick.Layouts
import Velorapay

// The type filter's dialog: "Sent" or "Received".
FilterDialog {
    id: root

    objectName: "transactionsTypeBody"
    title: "Transaction type"

    GridLayout {
        Layout.fillWidth: true
        columns: 2
        columnSpacing: 12
        Repeater {
            model: ["Sent", "Received"]
            FilterOption {
                required property string modelData
                required property int index
                objectName: "typeOption:" + modelData
                Layout.fillWidth: true
                text: I18n.t(modelData)
                chosen: root.viewModel.pendingType === index
                onClicked: root.viewModel.transactionTypeFilter(index)
            }
        }
    }
}
