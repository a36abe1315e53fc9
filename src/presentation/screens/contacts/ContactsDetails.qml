import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velorapay

// The selected contact: its avatar, name and username or address (with Copy), Send, the
// history shared with it, Edit Contact and Delete Contact (after a question).
Rectangle {
    id: root

    required property Item host
    required property ContactsViewModel viewModel
    readonly property var contact: viewModel.selected

    objectName: "contactDetails"
    anchors.centerIn: parent
    width: Math.min(parent.width - 2 * Scaled.w(24), 640)
    height: Math.min(parent.height - 2 * Scaled.h(24), 760)
    radius: 16
    color: MyColors.white
    Accessible.role: Accessible.Dialog
    Accessible.name: contact.name || ""
    LayoutMirroring.enabled: I18n.isRightToLeft
    LayoutMirroring.childrenInherit: true

    Component.onCompleted: viewModel.getMutualTransaction()

    ContactSender {
        id: sender
    }
    Connections {
        target: root.viewModel
        function onDeleted() {
            root.host.close(root);
        }
    }

    function send() {
        const target = root.viewModel.sendTarget();
        if (target.recipient === undefined)
            return; // the view model said why
        const host = root.host;
        host.close(root);
        sender.open(host, target);
    }
    function edit() {
        const host = root.host;
        host.close(root);
        host.openFile(Qt.resolvedUrl("ContactFormDialog.qml"), { kind: ContactFormViewModel.Edit });
    }
    function askToDelete() {
        root.host.openFile(Qt.resolvedUrl("DeleteContactConfirm.qml"), { name: root.contact.name }, confirmed => {
            if (confirmed)
                root.viewModel.deleteContact();
        });
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        RowLayout {
            Layout.fillWidth: true
            spacing: 16

            ContactAvatar {
                size: 64
                initials: root.contact.initials || ""
                badge: root.contact.isInternal ? "" : (root.contact.currencyImage || "")
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4
                RowLayout {
                    spacing: 6
                    DefaultText {
                        objectName: "detailsName"
                        Layout.maximumWidth: root.width - 220
                        content: root.contact.name || ""
                        capitalise: false
                        elide: Text.ElideRight
                        style: AppStyles.heading06Bold.withColor(MyColors.neutralGrey900)
                        Accessible.role: Accessible.Heading
                    }
                    Image {
                        visible: root.contact.isInternal === true
                        source: "qrc:/assets/images/logo-icon.png"
                        Layout.preferredWidth: 20
                        Layout.preferredHeight: 20
                        sourceSize: Qt.size(40, 40)
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    TextEdit {
                        objectName: "detailsValue"
                        Layout.fillWidth: true
                        horizontalAlignment: TextEdit.AlignLeft // set, so that it follows the mirrored layout
                        text: root.contact.subtitle || ""
                        readOnly: true
                        selectByMouse: true
                        wrapMode: TextEdit.WrapAnywhere
                        textFormat: TextEdit.PlainText
                        font: (root.contact.isInternal ? AppStyles.paragraph03 : AppStyles.paragraph03.monospaced()).font
                        color: MyColors.neutralGrey600
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    TextLink {
                        objectName: "detailsCopy"
                        visible: (root.contact.value || "") !== ""
                        text: I18n.t("Copy")
                        onClicked: UiServices.copyTextMarginToast(root.contact.subtitle)
                    }
                }
            }
            ToolButton {
                objectName: "detailsClose"
                Layout.alignment: Qt.AlignTop
                text: "✕"
                Accessible.name: I18n.t("Close")
                Accessible.onPressAction: root.host.close(root)
                onClicked: root.host.close(root)
            }
        }

        PrimaryButton {
            objectName: "detailsSend"
            Layout.fillWidth: true
            size: ButtonSize.Medium
            text: I18n.t("Send")
            onClicked: root.send()
        }

        DefaultText {
            content: I18n.t("Mutual History")
            style: AppStyles.paragraph01SemiBold.withColor(MyColors.neutralGrey900)
            Accessible.role: Accessible.Heading
        }
        BeneficiaryMutualTransactionList {
            Layout.fillWidth: true
            Layout.fillHeight: true
            viewModel: root.viewModel
            dialogs: root.host
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            SecondaryButton {
                objectName: "detailsEdit"
                Layout.fillWidth: true
                size: ButtonSize.Medium
                text: I18n.t("Edit Contact")
                onClicked: root.edit()
            }
            PrimaryButton {
                objectName: "detailsDelete"
                Layout.fillWidth: true
                size: ButtonSize.Medium
                color: MyColors.errorRed500
                text: I18n.t("Delete Contact")
                enabled: !root.viewModel.saving
                onClicked: root.askToDelete()
            }
        }
    }
}
