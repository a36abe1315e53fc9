import QtQuick
import QtQuick.Layouts
import Velorapay

// The notification card of the settings page: which kinds of push message the account gets.
// The switches show what the account holds; a turn asks the view model, and while one change
// is under way the switches wait for it.
Rectangle {
    id: root

    readonly property NotificationsViewModel viewModel: cardState.viewModel

    objectName: "notificationsCard"
    implicitHeight: column.implicitHeight + 32
    radius: 16
    color: MyColors.white
    border.color: MyColors.neutralGrey300
    border.width: 1

    NotificationsCardState {
        id: cardState
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 16
        spacing: 0

        DefaultText {
            Layout.fillWidth: true
            content: I18n.t("Notifications")
            style: AppStyles.paragraph01SemiBold.withColor(MyColors.neutralGrey900)
            Accessible.role: Accessible.Heading
        }
        DefaultText {
            Layout.fillWidth: true
            Layout.topMargin: 8
            content: I18n.t("Control how and when you receive notifications from the app.")
            wrapMode: Text.WordWrap
            style: AppStyles.paragraph02.withColor(MyColors.neutralGrey700)
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: 24
            implicitHeight: rows.implicitHeight
            radius: Scaled.r(12)
            color: MyColors.white

            ColumnLayout {
                id: rows
                width: parent.width
                spacing: 0

                Repeater {
                    model: root.viewModel ? root.viewModel.rows : []

                    delegate: ColumnLayout {
                        id: entry
                        required property var modelData
                        required property int index
                        Layout.fillWidth: true
                        spacing: 0

                        Rectangle {
                            visible: entry.index > 0
                            Layout.fillWidth: true
                            Layout.topMargin: Scaled.h(16)
                            Layout.bottomMargin: Scaled.h(16)
                            implicitHeight: Math.max(1, Scaled.h(1))
                            color: MyColors.neutralGrey200
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 16

                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 0
                                DefaultText {
                                    Layout.fillWidth: true
                                    content: I18n.t(entry.modelData.title)
                                    wrapMode: Text.WordWrap
                                    style: AppStyles.paragraph02SemiBold.withColor(MyColors.black)
                                }
                                DefaultText {
                                    visible: entry.modelData.description !== ""
                                    Layout.fillWidth: true
                                    Layout.topMargin: Scaled.h(8)
                                    content: visible ? I18n.t(entry.modelData.description) : ""
                                    wrapMode: Text.WordWrap
                                    style: AppStyles.paragraph03.withColor(MyColors.neutralGrey700)
                                }
                            }
                            AppSwitch {
                                objectName: "notificationSwitch:" + entry.index
                                Layout.alignment: Qt.AlignTop
                                name: I18n.t(entry.modelData.title)
                                checked: entry.modelData.on
                                enabled: root.viewModel ? !root.viewModel.working : false
                                onToggled: on => root.viewModel.toggle(entry.modelData.index, on)
                            }
                        }
                    }
                }
            }
        }
    }
}
