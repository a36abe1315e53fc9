import QtQuick
import QtQuick.Layouts
import Velorapay

// The label-and-value rows of a transaction's details; addresses and ids read in a fixed-width
// face and carry a copy button.
ColumnLayout {
    id: root

    required property var rows

    spacing: 10

    Repeater {
        model: root.rows

        RowLayout {
            id: line

            required property var modelData
            required property int index

            Layout.fillWidth: true
            spacing: 8

            SendFigureRow {
                objectName: "transactionDetail:" + line.modelData.label
                Layout.fillWidth: true
                caption: I18n.t(line.modelData.label)
                value: line.modelData.translate ? I18n.t(line.modelData.value) : line.modelData.value
                monospace: line.modelData.monospaced
            }
            TextLink {
                objectName: "transactionCopy:" + line.modelData.label
                visible: line.modelData.copy && line.modelData.value !== ""
                text: I18n.t("Copy")
                Accessible.name: I18n.t("Copy") + " " + I18n.t(line.modelData.label)
                onClicked: UiServices.copyTextMarginToast(line.modelData.value)
            }
        }
    }
}
