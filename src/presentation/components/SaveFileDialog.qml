import QtQuick
import QtQuick.Dialogs
import Velorapay

// The program's own "save as" chooser, for a desktop that offers none: Qt's file dialog,
// opened through a DialogHost. It closes with the chosen file's URL, or with nothing when
// the user cancels.
Item {
    id: root

    required property Item host
    required property string title
    required property url suggestedFile

    objectName: "saveFileDialog"
    anchors.fill: parent

    FileDialog {
        id: chooser
        objectName: "saveFileChooser"
        fileMode: FileDialog.SaveFile
        title: root.title
        // Qt's own chooser would read Open and leave its buttons untranslated.
        acceptLabel: I18n.t("Save")
        rejectLabel: I18n.t("Cancel")
        selectedFile: root.suggestedFile
        currentFolder: {
            const path = root.suggestedFile.toString();
            return path.substring(0, path.lastIndexOf("/"));
        }
        onAccepted: root.host.close(root, chooser.selectedFile)
        onRejected: root.host.close(root)
    }

    Component.onCompleted: chooser.open()
}
