import QtQuick
import QtQuick.Layouts
import Velorapay

// A settings card of fixed choices: a heading, an optional explanation (both translated by the
// card's user), and the choices as a pill switch, each button named `<namePrefix>:<index>` for
// tests. What the choices are and what choosing one does is the card state's.
Rectangle {
    id: root

    required property string title
    property string description
    required property string namePrefix
    required property ChoiceCardState choices

    implicitHeight: column.implicitHeight + 32
    radius: 16
    color: MyColors.white
    border.color: MyColors.neutralGrey300
    border.width: 1

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 16
        spacing: 0

        DefaultText {
            Layout.fillWidth: true
            content: root.title
            style: AppStyles.paragraph01SemiBold.withColor(MyColors.neutralGrey900)
            Accessible.role: Accessible.Heading
        }
        DefaultText {
            Layout.fillWidth: true
            Layout.topMargin: 8
            visible: root.description.length > 0
            content: root.description
            wrapMode: Text.WordWrap
            style: AppStyles.paragraph02.withColor(MyColors.neutralGrey700)
        }
        PillSwitch {
            objectName: root.namePrefix + "Choices"
            Layout.fillWidth: true
            Layout.maximumWidth: 640
            Layout.topMargin: 24
            currentIndex: root.choices.chosen
            labels: root.choices.labels.map(label => I18n.t(label))
            names: root.choices.labels.map((label, index) => root.namePrefix + ":" + index)
            Accessible.name: root.title
            onChosen: index => root.choices.choose(index)
        }
    }
}
