import QtQuick
import QtQuick.Controls.Basic
import QtMultimedia
import Velorapay

// The introduction film of a first run, over the whole window (cropping what does not fit),
// without controls; OnboardController decides when it gives way to the entry page (at once
// where the window draws in software, which draws no video). The gradient under it is the
// film's own first picture, so loading shows no black page.
AppBackground {
    id: root

    objectName: "onboardPage"

    OnboardController {
        id: controller

        filmDrawn: root.GraphicsInfo.api !== GraphicsInfo.Software

        onPlayingChanged: {
            if (playing)
                player.play();
            else
                player.pause();
        }
    }

    MediaPlayer {
        id: player

        objectName: "onboardPlayer"
        source: controller.film
        videoOutput: film

        onMediaStatusChanged: {
            if (mediaStatus === MediaPlayer.LoadedMedia)
                controller.loaded();
            else if (mediaStatus === MediaPlayer.EndOfMedia)
                controller.ended();
            else if (mediaStatus === MediaPlayer.InvalidMedia)
                controller.failed("invalid media");
        }
        onPositionChanged: controller.progressed(player.position, player.duration)
        onErrorOccurred: (error, errorString) => controller.failed(errorString)
    }

    VideoOutput {
        id: film

        objectName: "onboardFilm"
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectCrop
        Accessible.ignored: true
    }

    // The no-internet page can be pushed over this one; the film waits beneath it.
    StackView.onActivating: controller.setCovered(false)
    StackView.onDeactivated: controller.setCovered(true)
}
