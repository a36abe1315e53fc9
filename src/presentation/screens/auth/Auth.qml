import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velorapay

// The entry page: "Sign in" and "Sign Up" tabs in a white card, each a switcher of step
// pages that the steps themselves move.
AccessPageFrame {
    id: root

    objectName: "authPage"

    AuthViewModel {
        id: authViewModel
    }

    // The step pages of the two switchers.
    Component {
        id: loginStep
        Login {
            auth: authViewModel
        }
    }
    Component {
        id: resetEmailStep
        ResetPassword {
            auth: authViewModel
        }
    }
    Component {
        id: resetCodeStep
        EmailVerifyingPage {
            steps: authViewModel.passwordReset
        }
    }
    Component {
        id: resetPasswordStep
        ForgetPassword {
            steps: authViewModel.passwordReset
        }
    }
    Component {
        id: registerStep
        Register {
            auth: authViewModel
        }
    }
    Component {
        id: registerCodeStep
        EmailVerifyingPage {
            steps: authViewModel.registration
        }
    }
    Component {
        id: registerPasswordStep
        CreatePassword {
            steps: authViewModel.registration
        }
    }
    Component {
        id: passcodeStep
        CreatePasscode {
            auth: authViewModel
        }
    }
    Component {
        id: repeatPasscodeStep
        RepeatPasscode {
            auth: authViewModel
        }
    }
    Component {
        id: usernameStep
        Item {
            objectName: "registerUsernamePage"
            ClaimUsernameForm {
                anchors.fill: parent
                anchors.margins: 16
                mode: ClaimUsernameViewModel.Create
                wizard: authViewModel
            }
        }
    }
    Component {
        id: successStep
        SignupSuccess {
            auth: authViewModel
        }
    }

    cardHeight: tabs.height + 1 + switchers.height
    cardMargin: 0
    spaceAboveShare: 1 / 3

    TabBar {
        id: tabs
        width: parent.width
        background: null

        Repeater {
            model: [I18n.t("Sign in"), I18n.t("Sign Up")]
            TabButton {
                id: tab
                required property string modelData
                required property int index
                objectName: index === 0 ? "signInTab" : "signUpTab"
                text: modelData
                Accessible.name: modelData
                Accessible.onPressAction: tabs.setCurrentIndex(index)
                contentItem: DefaultText {
                    content: tab.text
                    style: AppStyles.subheadingSemiBold.withColor(tab.checked ? MyColors.alternativeViolet600 : MyColors.neutralGrey700)
                    horizontalAlignment: Text.AlignHCenter
                }
                background: Rectangle {
                    color: "transparent"
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 2
                        color: MyColors.alternativeViolet600
                        visible: tab.checked
                    }
                }
            }
        }
    }
    Rectangle {
        id: divider
        anchors.top: tabs.bottom
        width: parent.width
        height: 1
        color: MyColors.neutralGrey200
    }
    StackLayout {
        id: switchers
        anchors.top: divider.bottom
        width: parent.width
        // Never below 54 % of the window: a step page must fit on a laptop screen too.
        height: Responsive.isDesktop ? root.height * 0.54 : Math.max(Scaled.h(400), root.height * 0.54)
        currentIndex: tabs.currentIndex

        StepSwitcher {
            objectName: "signInSwitcher"
            currentIndex: authViewModel.signInPage
            duration: authViewModel.moveMilliseconds
            pages: [loginStep, resetEmailStep, resetCodeStep, resetPasswordStep]
        }
        StepSwitcher {
            objectName: "signUpSwitcher"
            currentIndex: authViewModel.signUpPage
            duration: authViewModel.moveMilliseconds
            pages: [registerStep, registerCodeStep, registerPasswordStep, passcodeStep, repeatPasscodeStep, usernameStep, successStep]
        }
    }
}
