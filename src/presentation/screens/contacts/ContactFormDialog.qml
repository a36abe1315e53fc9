import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velorapay

// Adding a contact by wallet address or by username, or editing the selected contact: the
// name, the address (with Paste and its check) or the username (with its check mark), the
// wallet type of a new address, and the save. Nothing is saved until the check of what is
// typed now has answered.
Rectangle {
    id: root

    required property Item host
    required property int kind // ContactFormViewModel.Kind
    readonly property ContactFormViewModel form: state.viewModel
    readonly property bool editing: kind === ContactFormViewModel.Edit
    readonly property bool internal: form ? form.internal : kind === ContactFormViewModel.AddUsername

    objectName: editing ? "editContactDialog" : (internal ? "addUsernameContactDialog" : "addAddressContactDialog")
    anchors.centerIn: parent
    width: Math.min(parent.width - 2 * Scaled.w(24), 560)
    height: Math.min(parent.height - 2 * Scaled.h(24), layout.implicitHeight + 48)
    radius: 16
    color: MyColors.white
    Accessible.role: Accessible.Dialog
    Accessible.name: title.text
    LayoutMirroring.enabled: I18n.isRightToLeft
    LayoutMirroring.childrenInherit: true

    ContactFormState {
        id: state
        kind: root.kind
    }
    Connections {
        target: root.form
        function onSaved() {
            root.host.close(root);
        }
    }

    function openNetworks() {
        root.host.openFile(Qt.resolvedUrl("NetworksBottomSheetWidget.qml"), {}, row => {
            if (row)
                root.form.chooseNetwork(row.coin, row.network, row.type);
        });
    }

    ColumnLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: 24
        spacing: 14

        DefaultText {
            id: title
            content: root.editing ? I18n.t("Edit Contact") : I18n.t("Add New Contact")
            style: AppStyles.heading05Bold.withColor(MyColors.neutralGrey900)
            Accessible.role: Accessible.Heading
        }
        LabeledInputField {
            objectName: "contactNameField"
            Layout.fillWidth: true
            label: I18n.t("Name")
            hint: I18n.t("Ann Lee")
            text: root.form ? root.form.name : ""
            onEdited: text => root.form.editName(text)
            Component.onCompleted: field.forceActiveFocus()
        }
        LabeledInputField {
            id: valueField
            objectName: "contactValueField"
            Layout.fillWidth: true
            label: root.internal ? (root.editing ? I18n.t("Username") : I18n.t("velorapay username"))
                                 : I18n.t("Wallet Address")
            hint: root.internal ? I18n.t("velorapayuser") : I18n.t("Enter or paste wallet address")
            textStyle: root.internal ? AppStyles.paragraph02 : AppStyles.paragraph02.monospaced()
            text: root.form ? root.form.value : ""
            errorText: root.form ? root.form.addressError : ""
            suffixText: root.internal && valueField.text.trim() !== ""
                        && !valueField.text.trim().toLowerCase().endsWith(".velorapay") ? ".velorapay" : ""
            onEdited: text => root.form.editValue(text)
            suffix: root.internal ? checkMark : pasteLink
        }
        Component {
            id: pasteLink
            TextLink {
                objectName: "contactPaste"
                text: I18n.t("Paste")
                rightPadding: 12
                leftPadding: 12
                onClicked: root.form.pasteValue()
            }
        }
        Component {
            id: checkMark
            Item {
                objectName: "usernameCheck"
                readonly property int check: root.form ? root.form.check : ContactFormViewModel.Unchecked
                implicitWidth: 36
                implicitHeight: 24
                Accessible.role: Accessible.Indicator
                Accessible.name: check === ContactFormViewModel.Valid ? "✓"
                                 : (check === ContactFormViewModel.Invalid ? I18n.t("Username does not exist") : "")
                BusyIndicator {
                    anchors.centerIn: parent
                    width: 20
                    height: 20
                    running: parent.check === ContactFormViewModel.Checking
                    visible: running
                }
                DefaultText {
                    objectName: parent.check === ContactFormViewModel.Valid ? "usernameValid" : "usernameInvalid"
                    anchors.centerIn: parent
                    visible: parent.check === ContactFormViewModel.Valid || parent.check === ContactFormViewModel.Invalid
                    content: parent.check === ContactFormViewModel.Valid ? "✓" : "✕"
                    capitalise: false
                    style: AppStyles.paragraph01SemiBold.withColor(parent.check === ContactFormViewModel.Valid
                                                                   ? MyColors.successGreen500 : MyColors.errorRed500)
                }
            }
        }
        // A check that got no answer is no mistake of the user's: it says so apart from the
        // field's error, and the next change or Paste asks again.
        DefaultText {
            objectName: "contactCheckFailed"
            Layout.fillWidth: true
            visible: root.form && root.form.check === ContactFormViewModel.Failed
            wrapMode: Text.WordWrap
            content: root.internal ? I18n.t("The username could not be checked. Please try again.")
                                   : I18n.t("The address could not be checked. Please try again.")
            style: AppStyles.paragraph03.withColor(MyColors.warningYellow700)
            Accessible.role: Accessible.AlertMessage
        }
        DefaultText {
            objectName: "contactSavedAs"
            Layout.fillWidth: true
            visible: root.form && root.form.savedAs !== ""
            wrapMode: Text.WordWrap
            content: root.form ? I18n.t("Already saved as %d").replace("%d", root.form.savedAs) : ""
            capitalise: false
            style: AppStyles.paragraph03.withColor(MyColors.warningYellow700)
            Accessible.role: Accessible.AlertMessage
        }

        DefaultText {
            visible: root.kind === ContactFormViewModel.AddAddress
            content: I18n.t("Wallet Type")
            style: AppStyles.paragraph02.withColor(MyColors.neutralGrey900)
        }
        AbstractButton {
            id: walletType
            objectName: "walletTypeSelector"
            visible: root.kind === ContactFormViewModel.AddAddress
            readonly property var network: root.form ? root.form.network : ({})
            readonly property bool chosen: network.coin !== undefined
            Layout.fillWidth: true
            implicitHeight: 56
            hoverEnabled: true
            Accessible.role: Accessible.ComboBox
            Accessible.name: I18n.t("Wallet Type") + ": " + (chosen ? network.name : I18n.t("Select Wallet Type"))
            Accessible.onPressAction: root.openNetworks()
            onClicked: root.openNetworks()

            background: Rectangle {
                radius: 8
                color: walletType.hovered ? MyColors.neutralGrey50 : MyColors.white
                border.color: walletType.visualFocus ? MyColors.alternativeViolet600 : MyColors.neutralGrey500
            }
            contentItem: RowLayout {
                spacing: 10
                Item {
                    Layout.leftMargin: 12
                    Layout.preferredWidth: walletType.chosen ? 32 : 0
                    Layout.preferredHeight: 32
                    CoinPicture {
                        anchors.fill: parent
                        visible: walletType.chosen
                        currency: walletType.chosen ? walletType.network : ({ coin: "", icon: "", isToken: false, badge: "" })
                    }
                }
                DefaultText {
                    objectName: "walletTypeName"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft // set, so that it follows the mirrored layout
                    content: walletType.chosen ? walletType.network.name : I18n.t("Select Wallet Type")
                    style: AppStyles.paragraph02.withColor(walletType.chosen ? MyColors.neutralGrey900 : MyColors.placeholderTextColor)
                }
                DefaultText {
                    Layout.rightMargin: 12
                    content: "▾"
                    capitalise: false
                    style: AppStyles.paragraph01.withColor(MyColors.neutralGrey600)
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 8
            spacing: 12
            SecondaryButton {
                objectName: "contactFormCancel"
                Layout.fillWidth: true
                size: ButtonSize.Medium
                text: I18n.t("Cancel")
                onClicked: root.host.close(root)
            }
            PrimaryButton {
                objectName: "contactFormSave"
                Layout.fillWidth: true
                size: ButtonSize.Medium
                text: root.editing ? I18n.t("Save Changes") : I18n.t("Add Contact")
                enabled: root.form && !root.form.working
                onClicked: root.form.submit()
            }
        }
    }
}
