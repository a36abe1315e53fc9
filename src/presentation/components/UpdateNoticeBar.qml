import QtQuick
import QtQuick.Layouts
import Velorapay

// The notice that a newer version of Velorapay is published: what it is, a link to its
// release notes (opened in the browser) and a button that dismisses it. Shows only while the
// notice has something to say. A screen reader reads it as a group named by its message as the
// focus enters it.
Rectangle {
    id: root

    required property UpdateNotice notice

    objectName: "updateNotice"
    visible: root.notice !== null && root.notice.shown
    implicitHeight: row.implicitHeight + 16
    color: MyColors.alternativeViolet50
    border.color: MyColors.alternativeViolet600
    border.width: 1
    radius: 8
    Accessible.role: Accessible.Grouping
    Accessible.name: root.notice ? root.notice.message : ""

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 8
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        spacing: 16

        DefaultText {
            objectName: "updateNoticeMessage"
            Layout.fillWidth: true
            content: root.notice ? root.notice.message : ""
            capitalise: false
            wrapMode: Text.WordWrap
            // At the start of the line in either direction, although the text starts with a Latin name.
            horizontalAlignment: Text.AlignLeft
            style: AppStyles.paragraph03SemiBold.withColor(MyColors.neutralGrey900)
            Accessible.ignored: true
        }
        TextLink {
            objectName: "updateNoticeNotes"
            text: I18n.t("Release notes")
            onClicked: root.notice.openReleaseNotes()
        }
        CloseButton {
            objectName: "updateNoticeDismiss"
            Accessible.name: I18n.t("Dismiss")
            onClicked: root.notice.dismiss()
        }
    }
}
