import QtQuick
import Velorapay

// Stands in for the pages of routes whose screens are not part of this build yet, so that
// navigation to them is visible rather than silent.
AppBackground {
    id: root

    required property string routeName

    objectName: "unbuiltRoutePage"

    DefaultText {
        anchors.centerIn: parent
        content: root.routeName
        capitalise: false
        style: AppStyles.heading05Bold.withColor(MyColors.white)
    }
}
