import QtQuick
import QtQuick.Layouts
import Velorapay

// The dashboard's menu: the logo and one entry per page on the violet column; "Spacer"
// pushes the last two entries to the bottom. The entry of the page on show is highlighted.
Rectangle {
    id: root

    required property DashboardViewModel viewModel

    signal chosen(string title)

    // Wider for the languages whose titles run longest.
    implicitWidth: ["pt_BR", "es_AR", "ru_RU"].indexOf(I18n.locale) >= 0 ? 320 : 300
    color: MyColors.menuViolet
    Accessible.role: Accessible.MenuBar
    Accessible.name: I18n.t("Menu")

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: Scaled.h(32)
        anchors.bottomMargin: Scaled.h(24)
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: Window.height > 900 ? Scaled.h(12) : 3

        Image {
            source: "qrc:/assets/images/desktop_dashboard_logo.png"
            Layout.preferredWidth: 200
            Layout.preferredHeight: 200 * sourceSize.height / Math.max(1, sourceSize.width)
            Layout.leftMargin: 14
            Layout.bottomMargin: Scaled.h(24)
            fillMode: Image.PreserveAspectFit
            Accessible.ignored: true
        }
        Repeater {
            model: root.viewModel ? root.viewModel.entries : []

            delegate: Loader {
                required property var modelData
                Layout.fillWidth: true
                Layout.fillHeight: modelData.spacer
                sourceComponent: modelData.spacer ? gap : entry

                Component {
                    id: gap
                    Item {}
                }
                Component {
                    id: entry
                    SideMenuEntry {
                        icon: "qrc:/" + modelData.icon
                        title: modelData.title
                        highlighted: root.viewModel.pageIndex === modelData.index
                        onChosen: root.chosen(modelData.title)
                    }
                }
            }
        }
    }
}
