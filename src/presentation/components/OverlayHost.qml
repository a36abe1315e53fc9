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
    // Made the first time it shows, and kept: the first frame does not wait for its animation
    // player.
    Loader {
        active: false
        source: "BusyOverlay.qml"
        Binding on active {
            when: UiServices.busyShown
            value: true
            restoreMode: Binding.RestoreNone
        }
    }
}
