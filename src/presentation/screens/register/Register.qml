import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velorapay

// "Sign Up", page 0: the e-mail address, with domain suggestions once an "@" is typed, and
// the acceptance of the privacy policy and terms of service.
Item {
    id: root

    required property AuthViewModel auth
    readonly property RegisterViewModel viewModel: root.auth.registration

    objectName: "registerPage"

    Component.onCompleted: root.viewModel.startEmailPage()

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: Scaled.h(16)

        DefaultText {
            Layout.fillWidth: true
            content: I18n.t("Enter your email address")
            style: AppStyles.heading05Bold.withColor(MyColors.neutralGrey900)
        }
        LabeledInputField {
            id: emailField
            objectName: "registerEmail"
            Layout.fillWidth: true
            label: I18n.t("Email address")
            hint: "name@example.com"
            emailKeyboard: true
            text: root.viewModel.email
            borderColor: root.viewModel.emailError !== "" ? MyColors.errorRed500 : MyColors.neutralGrey500
            errorBorderColor: MyColors.errorRed500
            errorText: root.viewModel.emailError
            onEdited: text => root.viewModel.onEmailFieldValueChange(text)
            onSubmitted: root.viewModel.submitEmail()
            companion: suggestionBox
            onEditingComplete: root.viewModel.hideSuggestions()
        }
        Item {
            Layout.fillHeight: true
        }
        Flow {
            Layout.fillWidth: true
            spacing: 4

            CheckBox {
                id: terms
                objectName: "termsAccepted"
                checked: root.viewModel.termsAccepted
                onToggled: root.viewModel.termsAccepted = checked
                // A screen reader toggles through the action, which the control does not carry out itself.
                Accessible.onToggleAction: root.viewModel.termsAccepted = !checked
                Accessible.onPressAction: root.viewModel.termsAccepted = !checked
                padding: 0
                Accessible.name: [I18n.t("I have read and accepted"), I18n.t("Privacy Policy"), I18n.t("and"), I18n.t("Terms of Service")].join(" ")
                indicator: Rectangle {
                    implicitWidth: 18 * 1.3
                    implicitHeight: 18 * 1.3
                    radius: 4
                    border.width: 2
                    border.color: MyColors.alternativeViolet600
                    color: terms.checked ? MyColors.alternativeViolet600 : MyColors.white
                    Text {
                        anchors.centerIn: parent
                        text: "✓"
                        color: MyColors.white
                        font.pixelSize: 16
                        font.bold: true
                        visible: terms.checked
                    }
                }
            }
            DefaultText {
                height: terms.height
                verticalAlignment: Text.AlignVCenter
                content: I18n.t("I have read and accepted")
                style: AppStyles.paragraph03.withColor(MyColors.neutralGrey700)
            }
            TextLink {
                objectName: "privacyPolicyLink"
                height: terms.height
                text: I18n.t("Privacy Policy")
                onClicked: root.viewModel.openPrivacyPolicy()
            }
            DefaultText {
                height: terms.height
                verticalAlignment: Text.AlignVCenter
                content: I18n.t("and")
                capitalise: false
                style: AppStyles.paragraph03.withColor(MyColors.neutralGrey700)
            }
            TextLink {
                objectName: "termsOfServiceLink"
                height: terms.height
                text: I18n.t("Terms of Service")
                onClicked: root.viewModel.openTermsOfService()
            }
        }
        PrimaryButton {
            objectName: "registerContinue"
            Layout.fillWidth: true
            size: ButtonSize.Large
            text: I18n.t("Continue")
            onClicked: root.viewModel.submitEmail()
        }
    }

    // Over the content below the field, while an "@" is being completed.
    Rectangle {
        id: suggestionBox
        objectName: "emailSuggestions"
        x: 16
        y: 16 + emailField.y + Scaled.h(120) - emailField.height / 2
        width: parent.width - 32
        height: root.viewModel.suggestions.length * Scaled.h(35) + 24
        z: 1
        visible: root.viewModel.suggestionsShown
        radius: 16
        color: MyColors.white
        border.color: MyColors.neutralGrey400

        Column {
            anchors.fill: parent
            anchors.leftMargin: 18
            anchors.rightMargin: 18
            anchors.topMargin: 15
            anchors.bottomMargin: 15

            Repeater {
                model: root.viewModel.suggestions
                delegate: Column {
                    id: suggestion
                    required property string modelData
                    required property int index
                    width: parent.width

                    Rectangle {
                        width: parent.width
                        height: 1
                        color: MyColors.neutralGrey200
                        visible: suggestion.index > 0
                    }
                    ItemDelegate {
                        objectName: "emailSuggestion" + suggestion.index
                        width: parent.width
                        height: 30
                        padding: 0
                        focusPolicy: Qt.NoFocus
                        Accessible.name: suggestion.modelData
                        Accessible.onPressAction: clicked()
                        onClicked: {
                            root.viewModel.updateEmailControllerValue(suggestion.modelData);
                            emailField.field.cursorPosition = emailField.field.length;
                        }
                        background: null
                        contentItem: DefaultText {
                            content: suggestion.modelData
                            capitalise: false
                            verticalAlignment: Text.AlignVCenter
                            style: AppStyles.paragraph02.withColor(MyColors.neutralGrey900)
                        }
                    }
                }
            }
        }
    }
}
