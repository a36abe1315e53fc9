import QtQuick
import QtQuick.Layouts
import Velorapay

// The appearance card of the settings page: the light theme, the dark one, or whichever the
// desktop prefers (followed while the program runs).
Rectangle {
    id: root

    objectName: "appearanceCard"
    implicitHeight: column.implicitHeight + 32
    radius: 16
    color: MyColors.white
    border.color: MyColors.neutralGrey300
    border.width: 1

    AppearanceCardState {
        id: appearance
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 16
        spacing: 24

        DefaultText {
            Layout.fillWidth: true
            content: I18n.t("Appearance")
            style: AppStyles.paragraph01SemiBold.withColor(MyColors.neutralGrey900)
            Accessible.role: Accessible.Heading
        }
        PillSwitch {
            objectName: "appearanceChoices"
            Layout.fillWidth: true
            Layout.maximumWidth: 640
            currentIndex: appearance.chosen
            labels: appearance.labels.map(label => I18n.t(label))
            names: ["appearance:0", "appearance:1", "appearance:2"]
            Accessible.name: I18n.t("Appearance")
            onChosen: index => appearance.choose(index)
        }
    }
}
