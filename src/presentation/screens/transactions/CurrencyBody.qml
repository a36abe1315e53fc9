import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velorapay

// The currency filter's dialog: every currency of the wallet as it stood when the dialog
// opened; each click adds or removes one.
FilterDialog {
    id: root

    // Taken once: a refresh of the session while the dialog is open does not move the rows.
    readonly property var choices: viewModel.currencyOptions.map(option => Object.assign({}, option))

    objectName: "currencyBody"
    title: "Cryptocurrencies"

    ListView {
        id: list
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(contentHeight, Window.height * 0.5)
        clip: true
        spacing: 8
        model: root.choices.length
        ScrollBar.vertical: ScrollBar {}
        delegate: FilterOption {
            required property int index
            readonly property var option: root.choices[index]
            objectName: "currencyOption:" + option.coin + ":" + option.network
            width: list.width
            text: option.name + (option.badge !== "" ? " (" + option.network + ")" : "")
            currency: ({ icon: option.icon, coin: option.coin, isToken: option.badge !== "", badge: option.badge })
            chosen: root.viewModel.currencyOptions.some(o => o.chosen && o.coin === option.coin && o.type === option.type && o.network === option.network)
            onClicked: root.viewModel.transactionSelectedCurrenciesFilter(option.coin, option.type, option.network, option.name)
        }
    }
}
