import QtQuick
import Velorapay

// The address card: a QR code of the deposit address with the currency's picture in its
// centre, and the address below it. A click (or Return, Space, a screen reader's press)
// copies the address. The card is what Share takes a picture of.
Rectangle {
    id: root

    required property ReceiveViewModel viewModel
    readonly property int codeSize: 200

    objectName: "receiveAddressCard"
    implicitHeight: column.implicitHeight + 32
    radius: 12
    color: MyColors.white
    border.color: root.activeFocus ? MyColors.alternativeViolet600 : MyColors.neutralGrey300
    border.width: 1
    activeFocusOnTab: viewModel.hasAddress

    // Without an address there is nothing to press: the card only says so.
    Accessible.role: viewModel.hasAddress ? Accessible.Button : Accessible.StaticText
    Accessible.name: viewModel.hasAddress ? viewModel.address : viewModel.noAddressText
    Accessible.description: I18n.t("Copy")
    Accessible.onPressAction: viewModel.copyAddress()
    Keys.onReturnPressed: viewModel.copyAddress()
    Keys.onSpacePressed: viewModel.copyAddress()

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width - 32
        spacing: 12

        QrCodeItem {
            id: code
            objectName: "receiveQrCode"
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.codeSize
            height: root.codeSize
            visible: root.viewModel.hasAddress
            text: root.viewModel.address
            Accessible.ignored: true

            CoinPicture {
                x: code.pictureRect.x
                y: code.pictureRect.y
                width: code.pictureRect.width
                height: code.pictureRect.height
                visible: root.viewModel.found && width > 0
                currency: root.viewModel.picture
            }
        }
        DefaultText {
            objectName: "receiveAddress"
            width: parent.width
            content: root.viewModel.hasAddress ? root.viewModel.address : root.viewModel.noAddressText
            capitalise: false
            wrapMode: Text.WrapAnywhere
            horizontalAlignment: Text.AlignHCenter
            style: root.viewModel.hasAddress ? AppStyles.paragraph02SemiBold.monospaced().withColor(MyColors.neutralGrey900)
                                             : AppStyles.paragraph02.withColor(MyColors.neutralGrey600)
            Accessible.ignored: true
        }
    }

    HoverHandler {
        enabled: root.viewModel.hasAddress
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        onTapped: root.viewModel.copyAddress()
    }
}
