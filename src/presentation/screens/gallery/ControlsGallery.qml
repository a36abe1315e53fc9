import QtQuick
import QtQuick.Controls.Basic
import Velorapay

// Every common control in its usual states, for looking at them side by side. Opened by the
// screenshot tool, never by the program's routes.
Rectangle {
    id: root

    color: MyColors.white
    LayoutMirroring.enabled: I18n.isRightToLeft
    LayoutMirroring.childrenInherit: true

    component Caption: DefaultText {
        style: AppStyles.paragraph04SemiBold.withColor(MyColors.neutralGrey600)
        capitalise: false
    }

    Flickable {
        anchors.fill: parent
        contentHeight: page.height + 2 * PaddingConstants.pageHorizonalPadding
        clip: true

        Column {
            id: page

            x: PaddingConstants.pageHorizonalPadding
            y: PaddingConstants.pageHorizonalPadding
            width: root.width - 2 * PaddingConstants.pageHorizonalPadding
            spacing: Scaled.h(20)

            DefaultText {
                content: I18n.t("Dashboard")
                style: AppStyles.heading01SemiBold
            }

            Caption {
                content: "PrimaryButton · small / medium / large / errorRed500"
            }
            Row {
                spacing: Scaled.w(16)
                PrimaryButton {
                    size: ButtonSize.Small
                    text: I18n.t("send")
                }
                PrimaryButton {
                    size: ButtonSize.Medium
                    text: I18n.t("Receive")
                }
                PrimaryButton {
                    size: ButtonSize.Medium
                    color: MyColors.errorRed500
                    text: I18n.t("Delete Account")
                }
            }
            PrimaryButton {
                size: ButtonSize.Large
                width: page.width
                text: I18n.t("Continue")
            }

            Caption {
                content: "SecondaryButton · small / medium / large"
            }
            Row {
                spacing: Scaled.w(16)
                SecondaryButton {
                    size: ButtonSize.Small
                    text: I18n.t("Cancel")
                }
                SecondaryButton {
                    size: ButtonSize.Medium
                    text: I18n.t("Cancel")
                }
                SecondaryButton {
                    size: ButtonSize.Large
                    text: I18n.t("Try Again")
                }
            }

            Caption {
                content: "OutlineButton"
            }
            Rectangle {
                width: page.width
                height: outline.height + Scaled.h(32)
                radius: 16
                color: MyColors.alternativeViolet600

                OutlineButton {
                    id: outline
                    anchors.centerIn: parent
                    width: parent.width - Scaled.w(64)
                }
            }

            Caption {
                content: "PrimaryInputField · empty / filled / obscured"
            }
            Row {
                spacing: Scaled.w(16)
                PrimaryInputField {
                    width: Scaled.w(420)
                    hint: I18n.t("Search")
                }
                PrimaryInputField {
                    width: Scaled.w(420)
                    filled: true
                    text: "bitcoin"
                }
                PrimaryInputField {
                    width: Scaled.w(420)
                    obscureText: true
                    text: "secret"
                }
            }

            Caption {
                content: "LabeledInputField · plain / error / counter"
            }
            Row {
                spacing: Scaled.w(16)
                LabeledInputField {
                    width: Scaled.w(420)
                    label: I18n.t("Email")
                    hint: "name@example.com"
                }
                LabeledInputField {
                    width: Scaled.w(420)
                    label: I18n.t("Password")
                    text: "short"
                    obscureText: true
                    errorText: I18n.t("Password is required")
                    errorBorderColor: MyColors.errorRed500
                }
                LabeledInputField {
                    width: Scaled.w(420)
                    label: I18n.t("Username")
                    text: "velora"
                    maximumLength: 20
                    filled: true
                }
            }

            Caption {
                content: "PinFields · typing / has error / full"
            }
            Row {
                spacing: Scaled.w(40)
                PinFields {
                    text: "12"
                }
                PinFields {
                    text: "1234"
                    hasError: true
                }
            }
            PinFields {
                text: "123456"
            }

            Caption {
                content: "DefaultText · capitalise on / off"
            }
            Row {
                spacing: Scaled.w(40)
                DefaultText {
                    content: "first letter up, Rest As Given"
                    style: AppStyles.paragraph02
                }
                DefaultText {
                    content: "capitalise off"
                    capitalise: false
                    style: AppStyles.paragraph02
                }
            }

            Caption {
                content: "DefaultRichText"
            }
            DefaultRichText {
                width: page.width
                leadText: I18n.t("Password must contain")
                piece1: "8 characters,"
                piece2: "1 number,"
                piece2Style: AppStyles.paragraph03SemiBold.withColor(MyColors.errorRed500)
                piece3: "1 uppercase letter"
                piece4: "and"
                piece5: "no spaces"
            }
            DefaultRichText {
                leadText: "0.5241"
                leadStyle: AppStyles.heading05Bold
                piece1: "BTC"
                piece1Style: AppStyles.heading05Bold.withColor(MyColors.neutralGrey600)
            }

            Caption {
                content: "ChooseServiceCard"
            }
            Row {
                spacing: Scaled.w(16)
                ChooseServiceCard {
                    title: I18n.t("sign in")
                    description: I18n.t("Already have an account?")
                }
                ChooseServiceCard {
                    title: "create account"
                    description: "open a new wallet in a few steps"
                }
            }
        }
    }
}
