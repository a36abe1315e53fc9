import QtQuick
import QtQuick.Layouts
import Qt.labs.lottieqt
import Velorapay

// The first page of every run: the start animation plays once, then the backend is asked
// which page to start on. When it cannot answer, the page says so and offers to ask again.
Rectangle {
    id: root

    objectName: "splashPage"
    color: MyColors.white

    SplashController {
        id: controller
    }

    LottieAnimation {
        id: animation

        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 2 * Scaled.w(10))
        height: implicitWidth > 0 ? width * implicitHeight / implicitWidth : 0
        source: "qrc:/assets/lottie/lottie-splash.json"
        loops: 1
        autoPlay: true
        visible: controller.phase !== SplashController.Unanswered
        Accessible.ignored: true

        onFinished: controller.playbackFinished()
        onStatusChanged: {
            if (status === LottieAnimation.Ready)
                controller.playbackStarted(1000 * (endFrame - startFrame) / Math.max(1, frameRate));
            else if (status === LottieAnimation.Error)
                controller.playbackFinished(); // an animation that cannot be read must not hold the start
        }
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(Scaled.w(544), root.width - 2 * Scaled.w(24))
        spacing: Scaled.h(24)
        visible: controller.phase === SplashController.Unanswered

        DefaultText {
            objectName: "splashUnansweredText"
            Layout.fillWidth: true
            content: I18n.t("Velorapay could not be reached. Check your connection and try again.")
            style: AppStyles.paragraph02.withColor(MyColors.neutralGrey900)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        PrimaryButton {
            objectName: "splashRetryButton"
            Layout.alignment: Qt.AlignHCenter
            size: ButtonSize.Medium
            text: I18n.t("Try Again")
            onClicked: controller.retry()
        }
    }
}
