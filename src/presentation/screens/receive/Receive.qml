import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velorapay

// How to get coins into one of the wallet's currencies: its deposit address (External), or
// for a centralized wallet also the user's username (Internal), chosen by the switch or a
// swipe. Made with what the send dialog was opened with; Cancel asks it to close.
Item {
    id: root

    required property string coin
    required property string network
    required property string assetType // "coin" or "token"
    // The dialog host the page is shown in.
    property Item host

    signal closeRequested

    objectName: "receivePage"
    implicitWidth: 512
    implicitHeight: layout.implicitHeight
    LayoutMirroring.enabled: I18n.isRightToLeft
    LayoutMirroring.childrenInherit: true

    ReceiveViewModel {
        id: receive
        coin: root.coin
        network: root.network
        assetType: root.assetType
    }

    ColumnLayout {
        id: layout
        anchors.fill: parent
        spacing: 16

        PillSwitch {
            id: tabs
            objectName: "receiveSwitch"
            visible: receive.showsSwitch
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.min(root.width, 320)
            currentIndex: pages.currentIndex
            labels: [I18n.t("External"), I18n.t("Internal")]
            names: ["receiveExternalTab", "receiveInternalTab"]
        }

        SwipeView {
            id: pages
            objectName: "receivePages"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: external.implicitHeight
            currentIndex: tabs.currentIndex
            interactive: receive.showsSwitch
            clip: true

            ExternalReceiveTab {
                id: external
                viewModel: receive
                host: root.host
            }
            // Reachable only through the switch: without one, the page is not made.
            Loader {
                active: receive.showsSwitch
                sourceComponent: UsernameWidget {
                    viewModel: receive
                }
            }
        }

        SecondaryButton {
            objectName: "receiveCancel"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 200
            size: ButtonSize.Medium
            text: I18n.t("Cancel")
            onClicked: root.closeRequested()
        }
    }
}
