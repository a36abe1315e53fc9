import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velorapay

// The terms of service and the privacy policy, each opening its page of the product's web
// site in the browser.
SettingsDialog {
    id: root

    required property SettingsViewModel viewModel

    objectName: "legalDialog"
    title: "Legal"
    Component.onCompleted: viewModel.searchLegal("")

    SettingsSearchField {
        objectName: "legalSearch"
        onTextEdited: root.viewModel.searchLegal(text)
    }
    Repeater {
        model: root.viewModel.legalRows
        ColumnLayout {
            required property string modelData
            required property int index
            Layout.fillWidth: true
            spacing: Scaled.h(16)
            Rectangle {
                visible: parent.index > 0
                Layout.fillWidth: true
                implicitHeight: 1
                color: MyColors.neutralGrey200
            }
            TextLink {
                objectName: "legalRow:" + parent.modelData
                Layout.fillWidth: true
                text: I18n.t(parent.modelData)
                style: AppStyles.paragraph02SemiBold.withColor(MyColors.black)
                onClicked: root.viewModel.openLegal(parent.modelData)
            }
        }
    }
}
