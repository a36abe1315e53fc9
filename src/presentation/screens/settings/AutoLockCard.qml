import QtQuick
import QtQuick.Layouts
import Velorapay

// The auto-lock card of the settings page: how long the window may stay without input before
// the passcode is asked for again. A locked desktop or a sleeping machine locks it at once.
Rectangle {
    id: root

    objectName: "autoLockCard"
    implicitHeight: column.implicitHeight + 32
    radius: 16
    color: MyColors.white
    border.color: MyColors.neutralGrey300
    border.width: 1

    AutoLockCardState {
        id: lockState
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 16
        spacing: 0

        DefaultText {
            Layout.fillWidth: true
            content: I18n.t("Auto-Lock")
            style: AppStyles.paragraph01SemiBold.withColor(MyColors.neutralGrey900)
            Accessible.role: Accessible.Heading
        }
        DefaultText {
            Layout.fillWidth: true
            Layout.topMargin: 8
            content: I18n.t("Ask for your passcode after a time without activity, and whenever your computer locks or goes to sleep.")
            wrapMode: Text.WordWrap
            style: AppStyles.paragraph02.withColor(MyColors.neutralGrey700)
        }
        PillSwitch {
            objectName: "autoLockChoices"
            Layout.topMargin: 24
            Layout.fillWidth: true
            Layout.maximumWidth: 640
            currentIndex: lockState.chosen
            labels: lockState.labels.map(label => I18n.t(label))
            names: ["autoLock:0", "autoLock:1", "autoLock:2", "autoLock:3", "autoLock:4"]
            onChosen: index => lockState.choose(index)
        }
    }
}
