import QtQml
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velorapay

// The deposit-address page: the warning, a token's network and standard, the currency's
// picture and name, the address card, and Copy and Share. Scrolls when the dialog is short.
Flickable {
    id: root

    required property ReceiveViewModel viewModel
    // The dialogs of the page, for the program's own file chooser when the desktop has none.
    property Item host

    objectName: "externalReceiveTab"
    implicitHeight: column.implicitHeight
    contentHeight: column.implicitHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    // Share offers the ways the desktop has; each takes the card as drawn.
    function share(way) {
        if (!card.grabToImage(result => root.viewModel.share(way, result.image)))
            console.warn("ExternalReceiveTab: the address card could not be captured");
    }

    Connections {
        target: root.viewModel
        function onOwnChooserNeeded(suggestedFile) {
            if (!root.host) {
                console.warn("ExternalReceiveTab: no dialog host to ask where to save the picture");
                return;
            }
            root.host.openFile(Qt.resolvedUrl("../../components/SaveFileDialog.qml"), {
                title: I18n.t("Save picture…"),
                suggestedFile: suggestedFile
            }, file => {
                if (file)
                    root.viewModel.savePictureAs(file);
            });
        }
    }

    ColumnLayout {
        id: column
        width: root.width
        spacing: 16

        DefaultText {
            objectName: "receiveMissing"
            visible: !root.viewModel.found
            Layout.fillWidth: true
            Layout.topMargin: 32
            Layout.bottomMargin: 32
            content: root.viewModel.missingText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            style: AppStyles.paragraph01.withColor(MyColors.neutralGrey700)
        }

        Rectangle {
            visible: root.viewModel.found
            Layout.fillWidth: true
            implicitHeight: warning.implicitHeight + 24
            radius: 8
            color: MyColors.warningYellow50
            border.color: MyColors.warningYellow500
            border.width: 1

            RowLayout {
                anchors.fill: parent
                anchors.margins: 12
                spacing: 10
                Image {
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: 24
                    Layout.preferredHeight: 24
                    source: "qrc:/assets/images/warning.png"
                    sourceSize: Qt.size(48, 48)
                    Accessible.ignored: true
                }
                DefaultText {
                    id: warning
                    objectName: "receiveWarning"
                    Layout.fillWidth: true
                    content: root.viewModel.warningText
                    capitalise: false
                    wrapMode: Text.WordWrap
                    // At the start of the line in either direction, whatever the coin's script.
                    horizontalAlignment: Text.AlignLeft
                    style: AppStyles.paragraph03SemiBold.withColor(MyColors.warningYellow700)
                }
            }
        }

        Row {
            objectName: "receiveTags"
            visible: root.viewModel.tags.length > 0
            Layout.alignment: Qt.AlignHCenter
            spacing: 8
            Repeater {
                model: root.viewModel.tags
                NetworkTag {
                    required property string modelData
                    network: modelData
                }
            }
        }

        Row {
            visible: root.viewModel.found
            Layout.alignment: Qt.AlignHCenter
            spacing: 12
            CoinPicture {
                anchors.verticalCenter: parent.verticalCenter
                currency: root.viewModel.picture
            }
            DefaultText {
                objectName: "receiveName"
                anchors.verticalCenter: parent.verticalCenter
                content: root.viewModel.name
                capitalise: false
                style: AppStyles.subheadingSemiBold.withColor(MyColors.neutralGrey900)
            }
        }

        ReceiveAddressWidget {
            id: card
            visible: root.viewModel.found
            Layout.fillWidth: true
            viewModel: root.viewModel
        }

        RowLayout {
            visible: root.viewModel.found
            Layout.fillWidth: true
            spacing: 12
            PrimaryButton {
                objectName: "receiveCopy"
                Layout.fillWidth: true
                size: ButtonSize.Medium
                text: I18n.t("Copy")
                enabled: root.viewModel.hasAddress
                onClicked: root.viewModel.copyAddress()
            }
            SecondaryButton {
                id: shareButton
                objectName: "receiveShare"
                Layout.fillWidth: true
                size: ButtonSize.Medium
                text: I18n.t("Share")
                enabled: root.viewModel.hasAddress
                onClicked: shareMenu.popup(shareButton, 0, shareButton.height)

                Menu {
                    id: shareMenu
                    objectName: "receiveShareMenu"
                    // The ways the desktop offers, as the view model lists them.
                    Instantiator {
                        model: root.viewModel.shareWays
                        delegate: MenuItem {
                            required property var modelData
                            objectName: modelData.name
                            text: modelData.text
                            Accessible.name: text
                            Accessible.onPressAction: triggered()
                            onTriggered: root.share(modelData.way)
                        }
                        onObjectAdded: (index, item) => shareMenu.insertItem(index, item)
                        onObjectRemoved: (index, item) => shareMenu.removeItem(item)
                    }
                }
            }
        }
    }
}
