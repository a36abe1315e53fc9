import QtQuick
import Velorapay

// The chart's period selector: "1D" and "1W" in a rounded, bordered box; the chosen one is
// filled violet with white text.
Rectangle {
    id: root

    required property MarketViewModel viewModel

    implicitWidth: buttons.implicitWidth + 8
    implicitHeight: buttons.implicitHeight + 8
    radius: 10
    border.color: MyColors.neutralGrey200
    color: MyColors.white

    Row {
        id: buttons
        anchors.centerIn: parent
        spacing: 4

        Repeater {
            model: ["1D", "1W"]

            Rectangle {
                id: button

                required property int index
                required property string modelData
                readonly property bool chosen: root.viewModel.chartPeriod === index

                function choose() {
                    root.viewModel.setChartPeriod(index);
                }

                objectName: "chartPeriod:" + modelData
                width: 52
                height: 34
                radius: 8
                color: chosen ? MyColors.alternativeViolet600 : (hover.hovered ? MyColors.alternativeViolet50 : "transparent")
                border.color: activeFocus ? MyColors.alternativeViolet900 : "transparent"
                activeFocusOnTab: true
                Accessible.role: Accessible.RadioButton
                Accessible.name: modelData
                Accessible.checkable: true
                Accessible.checked: chosen
                Accessible.onPressAction: choose()
                Accessible.onToggleAction: choose()
                Keys.onReturnPressed: choose()
                Keys.onSpacePressed: choose()

                DefaultText {
                    anchors.centerIn: parent
                    content: button.modelData
                    capitalise: false
                    style: AppStyles.paragraph02SemiBold.withColor(button.chosen ? MyColors.onAccent : MyColors.black)
                }
                HoverHandler {
                    id: hover
                    cursorShape: Qt.PointingHandCursor
                }
                TapHandler {
                    onTapped: button.choose()
                }
            }
        }
    }
}
