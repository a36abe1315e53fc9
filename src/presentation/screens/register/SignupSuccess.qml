import QtQuick
import QtQuick.Layouts
import Velorapay

// "Sign Up", page 6: the account is ready; "Done" opens the dashboard over the entry page.
Item {
    id: root

    required property AuthViewModel auth
    readonly property RegisterViewModel viewModel: root.auth.registration

    objectName: "signupSuccessPage"

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: Scaled.h(12)

        DefaultText {
            Layout.fillWidth: true
            content: I18n.t("You’re all set!")
            style: AppStyles.heading05Bold.withColor(MyColors.neutralGrey900)
        }
        DefaultText {
            Layout.fillWidth: true
            content: I18n.t("Your velorapay username enables seamless peer-to-peer payments.")
            style: AppStyles.paragraph03.withColor(MyColors.neutralGrey700)
            wrapMode: Text.WordWrap
        }
        Item {
            Layout.fillHeight: true
        }
        Image {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 190
            Layout.preferredHeight: 190
            source: "qrc:/assets/images/wallet-succesfully-created.png"
            fillMode: Image.PreserveAspectFit
            Accessible.role: Accessible.Graphic
            Accessible.name: I18n.t("You’re all set!")
        }
        Item {
            Layout.fillHeight: true
        }
        PrimaryButton {
            objectName: "signupDone"
            Layout.fillWidth: true
            size: ButtonSize.Large
            text: I18n.t("Done")
            onClicked: root.viewModel.finish()
        }
    }
}
