import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velorapay

// The history shared with the selected contact, newest first, in blocks by day; the empty
// state when there is none.
Item {
    id: root

    required property ContactsViewModel viewModel
    required property Item dialogs

    ColumnLayout {
        objectName: "mutualEmpty"
        anchors.centerIn: parent
        width: parent.width
        spacing: 8
        visible: true

        DefaultText {
            objectName: "mutualEmptyText"
            Layout.alignment: Qt.AlignHCenter
            content: I18n.t("No mutual transactions found")
            style: AppStyles.paragraph02.withColor(MyColors.neutralGrey500)
        }
    }
}
