import QtQuick
import Velorapay

// "Create Username": shown when the signed-in account has no username yet.
AccessPageFrame {
    objectName: "userForgetUsermamePage"
    cardContentHeight: form.implicitHeight

    ClaimUsernameForm {
        id: form
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 24
        anchors.bottomMargin: 24
        mode: ClaimUsernameViewModel.Recovery
    }
}
