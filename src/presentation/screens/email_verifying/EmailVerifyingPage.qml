import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velorapay

// The e-mailed six-digit code, for registration or a password reset (whichever `steps`
// belong to): the sixth digit sends it; a new code may be asked for after five minutes.
Item {
    id: root

    required property CodeAndPasswordSteps steps

    objectName: "emailVerifyingPage"

    Component.onCompleted: {
        root.steps.startCodePage();
        code.focusField();
    }

    VerifyingCountdown {
        id: countdown
        steps: root.steps
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: Scaled.h(16)

        DefaultText {
            Layout.fillWidth: true
            content: I18n.t("Email Verification")
            style: AppStyles.heading05Bold.withColor(MyColors.neutralGrey900)
        }
        DefaultText {
            objectName: "codeSentTo"
            Layout.fillWidth: true
            content: I18n.t("You're almost there! Just enter the 6-digit code that we sent to") + " " + root.steps.email
            capitalise: false
            style: AppStyles.paragraph03.withColor(MyColors.neutralGrey700)
            wrapMode: Text.WordWrap
        }
        PinFields {
            id: code
            objectName: "emailCode"
            Layout.alignment: Qt.AlignHCenter
            text: root.steps.emailOtp
            hasError: root.steps.codeError
            onEdited: text => root.steps.emailOtp = text
            onCompleted: root.steps.checkCode()
            onTapped: root.steps.codeError = false
        }
        Item {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: countdown.expired ? resend.implicitWidth : waiting.implicitWidth
            implicitHeight: Math.max(resend.implicitHeight, waiting.implicitHeight)

            DefaultText {
                id: waiting
                objectName: "resendCountdown"
                visible: !countdown.expired
                content: I18n.t("Resend code in") + " " + countdown.remaining
                style: AppStyles.paragraph03SemiBold.withColor(MyColors.primaryPurple700)
            }
            TextLink {
                id: resend
                objectName: "resendCode"
                visible: countdown.expired
                text: I18n.t("Didn’t receive code?")
                onClicked: countdown.resend()
            }
        }
        Item {
            Layout.fillHeight: true
        }
        OutlineButton {
            objectName: "codeGoBack"
            Layout.fillWidth: true
            text: "Go Back"
            borderColor: MyColors.alternativeViolet600
            labelColor: MyColors.alternativeViolet600
            onClicked: root.steps.leaveCodePage()
        }
    }
}
