import QtQuick
import QtQuick.Layouts
import Velorapay

// Stands in for a dashboard page whose screen is not part of this build yet: its header bar
// and its name with the arguments it was opened with, so that choosing it is visible.
ColumnLayout {
    id: root

    required property Item frame
    property string title
    property string pageName
    property var arguments: ({})

    objectName: "placeholderPage:" + pageName
    spacing: 0

    MainHeaderBar {
        Layout.fillWidth: true
        frame: root.frame
        title: root.title
        hideSearch: true
    }
    DefaultText {
        Layout.fillWidth: true
        Layout.fillHeight: true
        content: root.pageName + " " + JSON.stringify(root.arguments)
        capitalise: false
        style: AppStyles.paragraph01.withColor(MyColors.neutralGrey500)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
