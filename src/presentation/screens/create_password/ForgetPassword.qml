import Velorapay

// The new password at the end of a password reset.
CreatePassword {
    objectName: "forgetPasswordPage"
    title: I18n.t("Create New Password")
}
