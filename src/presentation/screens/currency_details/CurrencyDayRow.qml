import QtQuick
import QtQuick.Layouts
import Velorapay

// One transaction under its day in a currency's details: the category's picture and label
// (with "Pending" while unconfirmed), who it went to or came from, and the signed amount.
Item {
    id: row

    required property int index
    required property string categoryImage
    required property string categoryText
    required property string description
    required property string amount
    required property bool isSend
    required property bool pending

    signal chosen

    objectName: "currencyDayRow:" + index
    implicitHeight: 64
    activeFocusOnTab: true
    Accessible.role: Accessible.ListItem
    Accessible.name: [I18n.t(categoryText), pending ? I18n.t("Pending") : "", description,
                      amountText.spokenText].filter(part => part !== "").join(", ")
    Accessible.onPressAction: row.chosen()
    Keys.onReturnPressed: row.chosen()
    Keys.onSpacePressed: row.chosen()

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: mouse.containsMouse ? MyColors.neutralGrey100 : MyColors.white
        border.color: row.activeFocus ? MyColors.alternativeViolet600 : "transparent"
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 4
        spacing: 10

        Rectangle {
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            radius: 20
            color: MyColors.alternativeViolet50
            Image {
                anchors.centerIn: parent
                width: 22
                height: 22
                source: "qrc:/" + row.categoryImage
                sourceSize: Qt.size(44, 44)
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Row {
                spacing: 6
                DefaultText {
                    content: I18n.t(row.categoryText)
                    style: AppStyles.paragraph02SemiBold.withColor(MyColors.neutralGrey900)
                }
                Rectangle {
                    visible: row.pending
                    anchors.verticalCenter: parent.verticalCenter
                    width: pendingText.implicitWidth + 10
                    height: pendingText.implicitHeight + 4
                    radius: 4
                    color: MyColors.warningYellow50
                    DefaultText {
                        id: pendingText
                        anchors.centerIn: parent
                        content: I18n.t("Pending")
                        style: AppStyles.footer.withColor(MyColors.warningYellow700)
                    }
                }
            }
            DefaultText {
                Layout.fillWidth: true
                content: row.description
                capitalise: false
                elide: Text.ElideRight
                style: AppStyles.paragraph03.withColor(MyColors.neutralGrey600)
            }
        }
        Amount {
            id: amountText
            amount: row.amount
            style: AppStyles.paragraph02SemiBold.withColor(row.isSend ? MyColors.neutralGrey900 : MyColors.successGreen700)
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            row.forceActiveFocus();
            row.chosen();
        }
    }
}
