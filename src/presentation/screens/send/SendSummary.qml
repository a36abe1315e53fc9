import QtQuick
import QtQuick.Layouts
import Velorapay

// What will be sent, to whom and with which fee, with the quote's countdown; Confirm asks for
// the passcode when the account wants it, then sends. As the result page (`preview`) it says
// "Successful" and Done closes the send dialog too. Confirm is never the default button:
// Enter alone does not send.
Rectangle {
    id: root

    required property Item host
    required property SendViewModel viewModel
    required property Item sendDialog
    required property bool preview

    readonly property var s: viewModel.summary

    objectName: preview ? "sendResult" : "sendSummary"
    anchors.centerIn: parent
    // Covers the send dialog beneath it.
    width: sendDialog.width
    height: Math.min(parent.height - 48, Math.max(sendDialog.height, layout.implicitHeight + 48))
    radius: 16
    color: MyColors.white
    border.color: MyColors.neutralGrey200
    Accessible.role: Accessible.Dialog
    Accessible.name: s.title || I18n.t("Send")
    LayoutMirroring.enabled: I18n.isRightToLeft
    LayoutMirroring.childrenInherit: true

    Component.onCompleted: if (!preview)
        viewModel.summaryOpened()
    Component.onDestruction: if (!preview)
        viewModel.summaryClosed()

    Connections {
        target: root.preview ? null : root.viewModel
        function onSent() {
            root.host.openFile(Qt.resolvedUrl("SendSummary.qml"), {
                viewModel: root.viewModel,
                sendDialog: root.sendDialog,
                preview: true
            }, null, "transparent");
        }
    }

    function confirm() {
        if (!viewModel.canConfirm)
            return;
        if (!viewModel.needsPasscode()) {
            viewModel.confirm();
            return;
        }
        const model = viewModel;
        host.open(passcodeCheck, {
            check: digits => model.checkPasscode(digits)
        }, accepted => {
            if (accepted === true)
                model.confirm();
        });
    }

    Component {
        id: passcodeCheck
        CurrentPasscode {}
    }

    ColumnLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: 24
        spacing: 12

        DefaultText {
            content: root.s.title || ""
            capitalise: false
            style: AppStyles.heading05Bold.withColor(MyColors.neutralGrey900)
            Accessible.role: Accessible.Heading
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: header.implicitHeight + 32
            radius: 12
            color: MyColors.neutralGrey100
            ColumnLayout {
                id: header
                anchors.fill: parent
                anchors.margins: 16
                spacing: 4
                DefaultText {
                    content: I18n.t("You're sending")
                    style: AppStyles.paragraph03.withColor(MyColors.neutralGrey700)
                }
                DefaultText {
                    objectName: "summaryTotal"
                    content: (root.s.total || "") + " " + (root.s.coin || "")
                    capitalise: false
                    style: AppStyles.heading05Bold.withColor(MyColors.neutralGrey900)
                }
                DefaultText {
                    content: root.s.totalInDollar || ""
                    capitalise: false
                    style: AppStyles.paragraph03.withColor(MyColors.neutralGrey700)
                }
                DefaultText {
                    objectName: root.preview ? "resultSuccessful" : ""
                    visible: root.preview
                    content: "✓ " + I18n.t("Successful")
                    style: AppStyles.paragraph02SemiBold.withColor(MyColors.successGreen500)
                }
            }
        }

        SendFigureRow {
            objectName: "summaryContact"
            visible: (root.s.contactName || "") !== ""
            Layout.fillWidth: true
            caption: I18n.t("Name")
            value: root.s.contactName || ""
            strong: true
        }
        SendFigureRow {
            visible: (root.s.address || "") === ""
            Layout.fillWidth: true
            caption: I18n.t("To")
            value: root.s.to || ""
            strong: true
        }
        // An outside address in full, in blocks of four with its first and last six characters
        // in bold: what a lookalike address is made to match.
        SendFigureRow {
            objectName: "summaryAddress"
            visible: (root.s.address || "") !== ""
            Layout.fillWidth: true
            caption: I18n.t("To")
            value: root.s.address || ""
            spokenValue: root.s.to || ""
            styled: true
            monospace: true
        }
        DefaultText {
            objectName: "summaryLookalike"
            visible: !root.preview && (root.s.lookalike || "") !== ""
            Layout.fillWidth: true
            content: I18n.t("This address looks like one you know, but it is not the same:") + " " + (root.s.lookalike || "") + ". " + I18n.t("Check every character before you confirm.")
            capitalise: false
            wrapMode: Text.WrapAnywhere
            style: AppStyles.paragraph03SemiBold.withColor(MyColors.errorRed500)
            Accessible.role: Accessible.AlertMessage
        }
        SendFigureRow {
            visible: (root.s.network || "") !== ""
            Layout.fillWidth: true
            caption: I18n.t("Network")
            value: root.s.network || ""
        }
        SendFigureRow {
            Layout.fillWidth: true
            caption: I18n.t("Network fee")
            value: root.s.networkFee || ""
        }
        SendFigureRow {
            Layout.fillWidth: true
            caption: I18n.t("Transaction type")
            value: root.s.type || ""
        }
        SendFigureRow {
            Layout.fillWidth: true
            caption: I18n.t("Recipient will receive")
            value: (root.s.receive || "") + "\n" + (root.s.receiveInDollar || "")
        }
        SendFigureRow {
            objectName: "summaryCountdown"
            visible: !root.preview && root.viewModel.secondsLeft >= 0
            Layout.fillWidth: true
            caption: I18n.t("Quote will expire in")
            value: root.viewModel.secondsLeft > 0 ? root.viewModel.secondsLeft + "s" : "0"
        }
        DefaultText {
            objectName: "summaryOutcomeUnknown"
            visible: !root.preview && root.viewModel.outcomeUnknown
            Layout.fillWidth: true
            content: I18n.t("We could not confirm whether this payment went through. Check your transactions before sending again.")
            wrapMode: Text.WordWrap
            style: AppStyles.paragraph03SemiBold.withColor(MyColors.errorRed500)
            Accessible.role: Accessible.AlertMessage
        }

        // The result: the transaction's hash and its page on the block explorer.
        SendFigureRow {
            visible: root.preview && (root.viewModel.result.hash || "") !== ""
            Layout.fillWidth: true
            caption: I18n.t("Transaction ID")
            value: root.viewModel.result.hash || ""
            monospace: true
        }
        RowLayout {
            visible: root.preview
            Layout.alignment: Qt.AlignRight
            spacing: 16
            TextLink {
                visible: (root.viewModel.result.hash || "") !== ""
                text: I18n.t("Copy")
                onClicked: UiServices.copyTextMarginToast(root.viewModel.result.hash)
            }
            TextLink {
                visible: (root.viewModel.result.explorer || "") !== ""
                text: I18n.t("View on block explorer")
                onClicked: UiServices.launchURL(root.viewModel.result.explorer)
            }
        }

        Item {
            Layout.fillHeight: true
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 8
            spacing: 12
            visible: !root.preview
            SecondaryButton {
                objectName: "summaryGoBack"
                Layout.fillWidth: true
                size: ButtonSize.Medium
                text: I18n.t("Go Back")
                onClicked: root.host.close(root)
            }
            PrimaryButton {
                objectName: root.viewModel.outcomeUnknown ? "summaryNewQuote" : "summaryConfirm"
                Layout.fillWidth: true
                size: ButtonSize.Medium
                text: root.viewModel.outcomeUnknown ? I18n.t("Get a new quote") : I18n.t("Confirm")
                enabled: root.viewModel.outcomeUnknown ? !root.viewModel.quoting : root.viewModel.canConfirm
                onClicked: root.viewModel.outcomeUnknown ? root.viewModel.requestNewQuote() : root.confirm()
            }
        }
        PrimaryButton {
            objectName: root.preview ? "resultDone" : ""
            visible: root.preview
            Layout.fillWidth: true
            size: ButtonSize.Medium
            text: I18n.t("Done")
            onClicked: root.host.close(root.sendDialog)
        }
    }
}
