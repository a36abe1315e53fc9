import QtQuick
import Velorapay

// The auto-lock card of the settings page: how long the window may stay without input before
// the passcode is asked for again. A locked desktop or a sleeping machine locks it at once.
ChoiceCard {
    objectName: "autoLockCard"
    title: I18n.t("Auto-Lock")
    description: I18n.t("Ask for your passcode after a time without activity, and whenever your computer locks or goes to sleep.")
    namePrefix: "autoLock"
    choices: AutoLockCardState {}
}
