import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velorapay

// The currencies balances are shown in; the dollar is the only one offered, so a choice here
// is kept for the session and changes nothing else.
SettingsDialog {
    id: root

    required property SettingsViewModel viewModel

    objectName: "preferredCurrencyDialog"
    title: "Preferred Currency"
    Component.onCompleted: viewModel.searchCurrency("")

    SettingsSearchField {
        objectName: "currencySearch"
        onTextEdited: root.viewModel.searchCurrency(text)
    }
    Repeater {
        model: root.viewModel.currencies
        SettingsChoiceRow {
            required property var modelData
            required property int index
            objectName: "currencyRow"
            Layout.fillWidth: true
            title: I18n.t(modelData.name)
            chosen: modelData.selected
            divider: index > 0
            onClicked: root.viewModel.selectCurrency(modelData.name)
        }
    }
}
