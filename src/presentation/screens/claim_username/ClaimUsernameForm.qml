import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velorapay

// The username claim: the name with its ".velorapay" suffix, whether it is free, suggestions
// for a taken one, and the button that claims it.
ColumnLayout {
    id: root

    property int mode: ClaimUsernameViewModel.Recovery
    property AuthViewModel wizard: null
    readonly property ClaimUsernameViewModel viewModel: state.viewModel
    readonly property string actionText: mode === ClaimUsernameViewModel.Update ? I18n.t("Update Username") : I18n.t("Create Username")

    spacing: Scaled.h(12)

    ClaimUsernameFormState {
        id: state
        mode: root.mode
        wizard: root.wizard
    }

    DefaultText {
        Layout.fillWidth: true
        content: root.actionText
        style: AppStyles.heading05Bold.withColor(MyColors.neutralGrey900)
    }
    DefaultText {
        Layout.fillWidth: true
        content: I18n.t("Your velorapay username enables seamless peer-to-peer payments.")
        style: AppStyles.paragraph03.withColor(MyColors.neutralGrey700)
        wrapMode: Text.WordWrap
    }
    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 50
        radius: 8
        border.color: field.activeFocus ? MyColors.alternativeViolet600 : MyColors.neutralGrey500
        color: MyColors.white

        TapHandler {
            onTapped: field.forceActiveFocus()
        }
        Row {
            anchors.verticalCenter: parent.verticalCenter
            x: 16
            // A username reads left to right in every language: "ann" then ".velorapay".
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
            TextInput {
                id: field
                objectName: "usernameField"
                activeFocusOnTab: true
                width: Math.max(1, contentWidth + 1)
                font: AppStyles.paragraph02.font
                color: MyColors.neutralGrey900
                text: root.viewModel ? root.viewModel.username : ""
                onTextEdited: root.viewModel.edit(text)
                Accessible.role: Accessible.EditableText
                Accessible.name: I18n.t("Username")
            }
            Text {
                // Not looked up: the placeholder reads the same in every language.
                text: root.viewModel && !root.viewModel.usernameIsEmpty ? ".velorapay" : "Username.velorapay"
                font: AppStyles.paragraph02.font
                color: root.viewModel && !root.viewModel.usernameIsEmpty ? MyColors.neutralGrey900 : MyColors.placeholderTextColor
            }
        }
    }
    DefaultText {
        objectName: "usernameAvailability"
        Layout.fillWidth: true
        content: root.viewModel ? root.viewModel.availabilityText : ""
        capitalise: false
        style: AppStyles.paragraph03.withColor(root.viewModel && root.viewModel.availability === ClaimUsernameViewModel.Available ? MyColors.successGreen700 : MyColors.errorRed500)
    }
    Flow {
        Layout.fillWidth: true
        spacing: 6
        visible: root.viewModel && !root.viewModel.usernameIsEmpty && root.viewModel.suggestions.length > 0

        DefaultText {
            content: I18n.t("Suggestions") + ":"
            style: AppStyles.paragraph03.withColor(MyColors.neutralGrey700)
        }
        Repeater {
            model: root.viewModel ? root.viewModel.suggestions : []
            AbstractButton {
                id: suggestion
                required property string modelData
                required property int index
                objectName: "usernameSuggestion" + index
                implicitWidth: label.implicitWidth
                implicitHeight: label.implicitHeight
                Accessible.role: Accessible.Button
                Accessible.name: modelData
                Accessible.onPressAction: clicked()
                onClicked: root.viewModel.chooseSuggestion(modelData)
                contentItem: DefaultText {
                    id: label
                    content: suggestion.modelData + (suggestion.index + 1 < root.viewModel.suggestions.length ? ", " : "")
                    capitalise: false
                    style: AppStyles.paragraph03SemiBold.withColor(MyColors.primaryPurple500)
                }
            }
        }
    }
    Item {
        Layout.fillHeight: true
    }
    PrimaryButton {
        objectName: "claimUsernameButton"
        Layout.fillWidth: true
        size: ButtonSize.Large
        text: root.actionText
        onClicked: root.viewModel.submit()
    }
}
