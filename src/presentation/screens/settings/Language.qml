import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velorapay

// The seven languages, each in itself and in English; a click switches the whole window at
// once (mirrored for Arabic and Urdu) and tells the backend. The dialog stays open in the new
// language.
SettingsDialog {
    id: root

    required property SettingsViewModel viewModel

    objectName: "languageDialog"
    title: "Languages"
    Component.onCompleted: viewModel.searchPrefLanguage("")

    SettingsSearchField {
        objectName: "languageSearch"
        onTextEdited: root.viewModel.searchPrefLanguage(text)
    }
    ListView {
        objectName: "languageList"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: contentHeight
        Layout.minimumHeight: Math.min(contentHeight, Scaled.h(120))
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.viewModel.languages
        delegate: SettingsChoiceRow {
            required property var modelData
            required property int index
            objectName: "languageRow:" + modelData.code
            width: ListView.view.width
            title: modelData.nativeName
            subtitle: modelData.englishName
            chosen: modelData.code === root.viewModel.languageCode
            divider: index > 0
            onClicked: root.viewModel.chooseLanguage(modelData.code)
        }
    }
}
