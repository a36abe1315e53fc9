import QtQml

// Opens the send flow for a contact (ContactsViewModel.sendTarget): another user's username
// goes through the currency picker, an outside address straight to the send dialog of its
// currency. The recipient and the contact's name travel with it to the summary.
QtObject {
    function open(host, target) {
        if (target.isInternal) {
            host.openFile(Qt.resolvedUrl("../select_currency/SelectCurrency.qml"), {
                transactionType: "internalcontacts",
                recipient: target.recipient,
                contactName: target.name
            });
        } else {
            host.openFile(Qt.resolvedUrl("../send/Send.qml"), {
                coin: target.coin,
                type: target.type,
                network: target.network,
                transactionType: "externalcontacts",
                recipient: target.recipient,
                contactName: target.name
            });
        }
    }
}
