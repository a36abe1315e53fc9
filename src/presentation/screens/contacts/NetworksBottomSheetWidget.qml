import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velorapay

// The wallet type of a new address contact: the session's currencies with a search; a row
// closes the sheet with that currency's row, the cross with nothing.
Rectangle {
    id: root

    required property Item host

    objectName: "walletTypeSheet"
    anchors.centerIn: parent
    width: Math.min(parent.width - 2 * Scaled.w(24), 520)
    height: Math.min(parent.height - 2 * Scaled.h(24), 640)
    radius: 16
    color: MyColors.white
    Accessible.role: Accessible.Dialog
    Accessible.name: I18n.t("Wallet Type")
    LayoutMirroring.enabled: I18n.isRightToLeft
    LayoutMirroring.childrenInherit: true

    function choose(row) {
        Qt.callLater(root.host.close, root, row);
    }

    CurrencySelectViewModel {
        id: currencies
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        RowLayout {
            Layout.fillWidth: true
            DefaultText {
                Layout.fillWidth: true
                content: I18n.t("Wallet Type")
                style: AppStyles.heading05Bold.withColor(MyColors.neutralGrey900)
                Accessible.role: Accessible.Heading
            }
            ToolButton {
                objectName: "walletTypeClose"
                text: "✕"
                Accessible.name: I18n.t("Close")
                Accessible.onPressAction: root.host.close(root)
                onClicked: root.host.close(root)
            }
        }
        SearchField {
            objectName: "walletTypeSearch"
            Layout.fillWidth: true
            placeholderText: I18n.t("Search wallets")
            focus: true
            onTextEdited: currencies.search(text)
        }
        ListView {
            id: rows
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: currencies.rows
            ScrollBar.vertical: ScrollBar {}
            Accessible.role: Accessible.List
            Accessible.name: I18n.t("Wallet Type")

            delegate: Item {
                id: row
                required property var modelData
                objectName: "walletTypeRow:" + modelData.coin + (modelData.isToken ? ":" + modelData.network : "")
                width: rows.width
                height: 64
                activeFocusOnTab: true
                Accessible.role: Accessible.ListItem
                Accessible.name: modelData.isToken ? modelData.name + ", " + modelData.network : modelData.name
                Accessible.onPressAction: root.choose(modelData)
                Keys.onReturnPressed: root.choose(modelData)
                Keys.onSpacePressed: root.choose(modelData)

                Rectangle {
                    anchors.fill: parent
                    color: hover.hovered || row.activeFocus ? MyColors.alternativeViolet50 : "transparent"
                }
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    anchors.rightMargin: 8
                    spacing: 12
                    CoinPicture {
                        currency: row.modelData
                        Layout.preferredWidth: 36
                        Layout.preferredHeight: 36
                    }
                    DefaultText {
                        content: row.modelData.name
                        capitalise: false
                        style: AppStyles.paragraph02SemiBold.withColor(MyColors.neutralGrey900)
                    }
                    NetworkTag {
                        visible: row.modelData.isToken
                        network: row.modelData.network
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                }
                HoverHandler {
                    id: hover
                    cursorShape: Qt.PointingHandCursor
                }
                TapHandler {
                    onTapped: root.choose(row.modelData)
                }
            }
        }
    }
}
