import QtQuick
import QtQuick.Layouts
import Velorapay

// The first step of adding a contact: by username (another user of the service) or by wallet
// address (an outside wallet of one currency). A choice replaces this dialog by its form.
Rectangle {
    id: root

    required property Item host

    objectName: "addContactsDialog"
    anchors.centerIn: parent
    width: Math.min(parent.width - 2 * Scaled.w(24), 560)
    height: Math.min(parent.height - 2 * Scaled.h(24), layout.implicitHeight + 48)
    radius: 16
    color: MyColors.white
    Accessible.role: Accessible.Dialog
    Accessible.name: I18n.t("Add New Contact")
    LayoutMirroring.enabled: I18n.isRightToLeft
    LayoutMirroring.childrenInherit: true

    // Once the click that chose has been delivered (closing during it would hand the rest of
    // the click to what lies beneath).
    function choose(kind) {
        Qt.callLater(swap, kind);
    }
    function swap(kind) {
        const host = root.host;
        host.close(root);
        host.openFile(Qt.resolvedUrl("ContactFormDialog.qml"), { kind: kind });
    }

    ColumnLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        DefaultText {
            content: I18n.t("Add New Contact")
            style: AppStyles.heading05Bold.withColor(MyColors.neutralGrey900)
            Accessible.role: Accessible.Heading
        }
        DefaultText {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            content: I18n.t("You can add a beneficiary to easily send them assets. Please choose one of the following methods to add a beneficiary:")
            style: AppStyles.paragraph02.withColor(MyColors.neutralGrey600)
        }
        ChooseServiceCard {
            objectName: "addByUsername"
            Layout.fillWidth: true
            title: I18n.t("By Username")
            description: I18n.t("Enter the username of your friend or beneficiary for internal transactions in the app.")
            onClicked: root.choose(ContactFormViewModel.AddUsername)
        }
        ChooseServiceCard {
            objectName: "addByAddress"
            Layout.fillWidth: true
            title: I18n.t("By Wallet Address")
            description: I18n.t("Enter the external wallet address of your friend or beneficiary and select the type of wallet (Ethereum, Bitcoin, etc.).")
            onClicked: root.choose(ContactFormViewModel.AddAddress)
        }
        SecondaryButton {
            objectName: "addContactsCancel"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 200
            size: ButtonSize.Medium
            text: I18n.t("Cancel")
            onClicked: root.host.close(root)
        }
    }
}
