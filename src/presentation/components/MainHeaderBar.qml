import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velorapay

// The top bar every dashboard page draws: the menu button (below the desktop width), the
// page's title, its search field (unless hidden) and the user's avatar, above a thin line.
Item {
    id: root

    // The dashboard frame the page is shown in (Dashboard.qml): its drawer and the avatar.
    required property Item frame
    property string title
    property string hint
    property bool hideSearch: false
    property alias searchText: search.text
    // Extra controls the page puts before the avatar (a refresh button, say).
    default property alias actions: actionRow.data

    signal searchEdited(string text)

    // Ctrl+F on a page with a search.
    function focusSearch() {
        search.forceActiveFocus();
        search.selectAll();
    }

    implicitHeight: Scaled.h(88)

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Scaled.w(24)
        anchors.rightMargin: Scaled.w(24)
        spacing: Scaled.w(16)

        ToolButton {
            objectName: "dashboardMenuButton"
            visible: !Responsive.isDesktop
            icon.source: "qrc:/assets/images/menu_icon.png"
            icon.width: 35
            icon.height: 35
            Accessible.name: I18n.t("Menu")
            Accessible.onPressAction: clicked()
            onClicked: root.frame.openDrawer()
        }
        DefaultText {
            objectName: "headerTitle"
            content: I18n.t(root.title)
            style: AppStyles.heading05Bold.withColor(MyColors.neutralGrey900)
            Accessible.role: Accessible.Heading
        }
        Item {
            Layout.fillWidth: true
        }
        SearchField {
            id: search
            objectName: "headerSearch"
            visible: !root.hideSearch
            Layout.preferredWidth: Scaled.w(360)
            placeholderText: I18n.t(root.hint)
            onTextEdited: root.searchEdited(text)
        }
        Item {
            Layout.fillWidth: true
        }
        Row {
            id: actionRow
            spacing: Scaled.w(12)
            Layout.alignment: Qt.AlignVCenter
        }
        ToolButton {
            objectName: "hideBalances"
            icon.source: BalancePrivacy.hidden ? "qrc:/assets/images/eye_closed_icon.png" : "qrc:/assets/images/eye_icon.png"
            icon.width: 28
            icon.height: 28
            icon.color: MyColors.neutralGrey600
            Accessible.name: I18n.t(BalancePrivacy.hidden ? "Show balances" : "Hide balances")
            Accessible.onPressAction: BalancePrivacy.toggle()
            ToolTip.visible: hovered
            ToolTip.text: Accessible.name + " (Ctrl+H)"
            onClicked: BalancePrivacy.toggle()
        }
        Rectangle {
            objectName: "headerAvatar"
            Layout.preferredWidth: Scaled.w(48)
            Layout.preferredHeight: Layout.preferredWidth
            radius: width / 2
            color: MyColors.alternativeViolet50
            border.color: MyColors.alternativeViolet400
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: I18n.t("Profile")
            Accessible.onPressAction: openProfile()
            Keys.onReturnPressed: openProfile()
            Keys.onSpacePressed: openProfile()

            // The profile opens as a modal dialog over a dark barrier.
            function openProfile() {
                root.frame.dialogs.openFile(Qt.resolvedUrl("../screens/personal_information/PersonalInformation.qml"), {});
            }
            TapHandler {
                onTapped: parent.openProfile()
            }
            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }

            DefaultText {
                id: letter
                objectName: "avatarLetter"
                anchors.centerIn: parent
                content: root.frame ? root.frame.avatarLetter : ""
                capitalise: false
                style: AppStyles.heading06Bold.withColor(MyColors.alternativeViolet600)
            }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: MyColors.neutralGrey200
    }
}
