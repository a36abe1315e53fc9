import QtQuick
import QtQuick.Layouts
import Qt.labs.lottieqt
import Velorapay

// The progress panel of a send: the send animation and what is happening; no button, only
// the end of the request closes it.
Rectangle {
    id: root

    property var transaction: ({}) // {isInternal}

    implicitWidth: 360
    implicitHeight: layout.implicitHeight + 48
    radius: 16
    color: MyColors.white
    Accessible.role: Accessible.Animation
    Accessible.name: I18n.t("Transaction in progress...")

    ColumnLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: 24
        spacing: 12
        LottieAnimation {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 160
            Layout.preferredHeight: 160
            source: "qrc:/assets/lottie/lottie-send-loading.json"
            loops: LottieAnimation.Infinite
            autoPlay: true
        }
        DefaultText {
            Layout.alignment: Qt.AlignHCenter
            content: I18n.t("Transaction in progress...")
            style: AppStyles.paragraph01SemiBold.withColor(MyColors.neutralGrey900)
        }
        DefaultText {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            content: root.transaction.isInternal
                     ? I18n.t("Your transaction is currently in progress!")
                     : I18n.t("Your transaction is currently in progress! It’s being verified by the blockchain. Please note that this process might take a few minutes.")
            style: AppStyles.paragraph03.withColor(MyColors.neutralGrey700)
        }
    }
}
