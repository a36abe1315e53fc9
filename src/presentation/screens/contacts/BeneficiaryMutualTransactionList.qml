import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velorapay

// The history shared with the selected contact, in blocks by local day, each row as the
// currency details draw it; a row opens the transaction's details. The empty state shows
// only once the history has been read: while its first load runs, the busy overlay covers it.
Item {
    id: root

    required property ContactsViewModel viewModel
    required property Item dialogs

    ColumnLayout {
        objectName: "mutualEmpty"
        anchors.centerIn: parent
        width: parent.width
        spacing: 12
        visible: !root.viewModel.mutualPending && root.viewModel.mutual.count === 0

        Image {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 160
            Layout.preferredHeight: 133
            source: "qrc:/assets/images/no-transactions-image.png"
            sourceSize: Qt.size(320, 266)
            fillMode: Image.PreserveAspectFit
            Accessible.ignored: true
        }
        DefaultText {
            objectName: "mutualEmptyText"
            Layout.alignment: Qt.AlignHCenter
            content: I18n.t("No mutual transactions found")
            style: AppStyles.paragraph02.withColor(MyColors.neutralGrey600)
        }
    }

    ListView {
        id: days
        objectName: "mutualRows"
        anchors.fill: parent
        visible: root.viewModel.mutual.count > 0
        clip: true
        model: root.viewModel.mutual
        reuseItems: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        Accessible.role: Accessible.List
        Accessible.name: I18n.t("Mutual History")
        section.property: "dayTitle"
        section.delegate: Column {
            id: day
            // The day, as the list hands it to its heading.
            readonly property string title: section
            width: days.width
            topPadding: 12
            spacing: 6
            DefaultText {
                content: day.title
                capitalise: false
                style: AppStyles.paragraph03SemiBold.withColor(MyColors.neutralGrey600)
                Accessible.role: Accessible.Heading
            }
            Rectangle {
                width: parent.width
                height: 1
                color: MyColors.neutralGrey200
            }
        }
        delegate: CurrencyDayRow {
            width: days.width
            onChosen: root.dialogs.openFile(Qt.resolvedUrl("../transactions/TransactionDetails.qml"), {
                details: root.viewModel.mutualDetailsOf(index)
            })
        }
    }
}
