import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Velorapay

// The frame of the transaction progress: a modal layer over a black barrier at 10 % opacity
// that clicks do not close, with its content (the progress panel) in the centre.
Popup {
    id: overlay

    objectName: "transactionOverlay"
    // The transaction the panel shows, as the page handed it over.
    property var transaction: ({})
    // The progress panel, created with `transaction` set.
    property Component panel

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    background: null
    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.1)
    }
    enter: null
    exit: null

    contentItem: Loader {
        sourceComponent: overlay.panel
        onLoaded: if (item.hasOwnProperty("transaction"))
            item.transaction = Qt.binding(() => overlay.transaction)
    }
}
