import QtQuick
import Velorapay

// The overlays of the application, drawn from the state of UiServices: the one busy overlay
// and the transaction progress frame. Place one in the window.
Item {
    id: host

    // The transaction progress panel the frame shows.
    property Component transactionPanel

    TransactionOverlay {
        visible: UiServices.transactionShown
        transaction: UiServices.transactionData
        panel: host.transactionPanel
    }
    BusyOverlay {
        visible: UiServices.busyShown
    }
}
