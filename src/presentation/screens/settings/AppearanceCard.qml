import QtQuick
import Velorapay

// The appearance card of the settings page: the light theme, the dark one, or whichever the
// desktop prefers (followed while the program runs).
ChoiceCard {
    objectName: "appearanceCard"
    title: I18n.t("Appearance")
    namePrefix: "appearance"
    choices: AppearanceCardState {}
}
