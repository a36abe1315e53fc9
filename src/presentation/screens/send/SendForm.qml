import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velorapay

// The send form: the External | Internal switch, the currency, the recipient, the amount
// with its unit switch, the note and the figures of the current quote, then Continue.
ScrollView {
    id: root

    required property SendViewModel viewModel
    required property Item dialog // the send dialog, which the summary opens over

    implicitHeight: form.implicitHeight
    contentWidth: availableWidth
    clip: true

    // A click into the username or the amount field clears an amount of exactly "0".
    function clearZeroAmount() {
        if (viewModel.amountText === "0")
            amount.text = viewModel.editAmount("");
    }

    function openSummary() {
        if (!viewModel.continueToSummary())
            return;
        dialog.host.openFile(Qt.resolvedUrl("SendSummary.qml"), {
            viewModel: viewModel,
            sendDialog: dialog,
            preview: false
        }, null, "transparent");
    }

    ColumnLayout {
        id: form
        width: root.availableWidth
        spacing: 14

        PillSwitch {
            objectName: "sendKind"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 320
            currentIndex: root.viewModel.internal ? 1 : 0
            labels: [I18n.t("External"), I18n.t("Internal")]
            names: ["externalTab", "internalTab"]
            onChosen: index => root.viewModel.chooseInternal(index === 1)
        }

        SendCurrencyCard {
            Layout.fillWidth: true
            currency: root.viewModel.currency
            onClicked: {
                const host = root.dialog.host;
                const row = root.viewModel.currency;
                host.close(root.dialog);
                host.openFile(Qt.resolvedUrl("../currency_details/CurrencyDetails.qml"), {
                    currency: row, coin: row.coin, type: row.type, network: row.network
                });
            }
        }

        RowLayout {
            Layout.fillWidth: true
            DefaultText {
                Layout.fillWidth: true
                content: I18n.t("Recipient")
                style: AppStyles.paragraph02SemiBold.withColor(MyColors.neutralGrey900)
            }
            // The saved contacts: the picker replaces this dialog and opens it again, filled.
            TextLink {
                objectName: "sendContactsLink"
                text: I18n.t("Contacts")
                onClicked: {
                    const host = root.dialog.host;
                    host.close(root.dialog);
                    host.openFile(Qt.resolvedUrl("../contacts/SendContacts.qml"), {});
                }
            }
        }
        LabeledInputField {
            id: recipient
            objectName: "sendRecipient"
            Layout.fillWidth: true
            hint: root.viewModel.internal ? I18n.t("Username") : I18n.t("Wallet Address")
            textStyle: root.viewModel.internal ? AppStyles.paragraph02 : AppStyles.paragraph02.monospaced()
            text: root.viewModel.recipient
            // A name pasted with its suffix (as Receive copies it) shows it once.
            suffixText: root.viewModel.internal && !root.viewModel.usernameIsEmpty
                        && !root.viewModel.recipient.trim().toLowerCase().endsWith(".velorapay") ? ".velorapay" : ""
            onEdited: text => root.viewModel.editRecipient(text)
            field.onActiveFocusChanged: if (field.activeFocus && root.viewModel.internal)
                root.clearZeroAmount()
            suffix: Component {
                TextLink {
                    objectName: "sendPaste"
                    text: I18n.t("Paste")
                    rightPadding: 12
                    leftPadding: 12
                    onClicked: root.viewModel.pasteRecipient()
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            DefaultText {
                Layout.fillWidth: true
                content: I18n.t("Amount")
                style: AppStyles.paragraph02SemiBold.withColor(MyColors.neutralGrey900)
            }
            TextLink {
                objectName: "sendUnitSwitch"
                text: "⇄ " + root.viewModel.otherUnit
                Accessible.name: I18n.t("Amount") + ": " + root.viewModel.otherUnit
                onClicked: root.viewModel.flipUnit()
            }
        }
        LabeledInputField {
            id: amount
            objectName: "sendAmount"
            Layout.fillWidth: true
            hint: root.viewModel.amountUnit
            accessibleName: I18n.t("Amount")
            text: root.viewModel.amountText
            suffixText: root.viewModel.amountText !== "" ? root.viewModel.amountUnit : ""
            field.inputMethodHints: Qt.ImhFormattedNumbersOnly
            field.onActiveFocusChanged: if (field.activeFocus)
                root.clearZeroAmount()
            onEdited: text => {
                const kept = root.viewModel.editAmount(text);
                if (kept !== text)
                    amount.text = kept;
            }
        }
        DefaultText {
            objectName: "sendAmountError"
            visible: root.viewModel.amountError !== ""
            Layout.fillWidth: true
            content: root.viewModel.amountError
            wrapMode: Text.WordWrap
            style: AppStyles.paragraph03.withColor(MyColors.errorRed500)
            Accessible.role: Accessible.AlertMessage
        }

        LabeledInputField {
            objectName: "sendNote"
            Layout.fillWidth: true
            label: I18n.t("Note")
            hint: I18n.t("Leave a note")
            maximumLength: 30
        }

        SendFigureRow {
            Layout.fillWidth: true
            caption: I18n.t("Network Fee")
            value: root.viewModel.networkFeeText
        }
        SendFigureRow {
            Layout.fillWidth: true
            caption: I18n.t("Total Amount") + " + " + I18n.t("Fee")
            value: root.viewModel.totalText
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 8
            spacing: 12
            SecondaryButton {
                objectName: "sendCancel"
                Layout.fillWidth: true
                size: ButtonSize.Medium
                text: I18n.t("Cancel")
                onClicked: root.dialog.host.close(root.dialog)
            }
            PrimaryButton {
                objectName: "sendContinue"
                Layout.fillWidth: true
                size: ButtonSize.Medium
                text: I18n.t("Continue")
                onClicked: root.openSummary()
            }
        }
    }
}
