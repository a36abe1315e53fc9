import QtQuick
import QtQuick.Layouts
import Velorapay

// The application's keyboard shortcuts, as AppShortcuts declares them: what each does and its
// keys, one row each.
SettingsDialog {
    id: root

    objectName: "keyboardShortcutsDialog"
    title: "Keyboard shortcuts"

    Repeater {
        model: AppShortcuts.rows
        RowLayout {
            id: line
            required property var modelData
            readonly property string action: modelData.page === "" ? I18n.t(modelData.action)
                                                                    : I18n.t(modelData.action).replace("%s", I18n.t(modelData.page))
            objectName: "shortcutRow:" + modelData.keys
            Layout.fillWidth: true
            spacing: Scaled.w(16)
            Accessible.role: Accessible.StaticText
            Accessible.name: action + ": " + modelData.keys

            DefaultText {
                Layout.fillWidth: true
                content: line.action
                capitalise: false
                style: AppStyles.paragraph02.withColor(MyColors.black)
            }
            DefaultText {
                // Keys read left to right in every language.
                content: "\u2066" + line.modelData.keys + "\u2069"
                capitalise: false
                style: AppStyles.paragraph02SemiBold.withColor(MyColors.neutralGrey700)
            }
        }
    }
}
