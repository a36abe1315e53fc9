import QtQuick
import Velorapay

// The sentence of the four password rules under a new password: each rule's words are struck
// through once met and red when "Continue" found it broken. `marks` holds one mark per rule.
DefaultRichText {
    id: root

    required property var marks

    function ruleStyle(rule) {
        const mark = root.marks[rule];
        const base = AppStyles.paragraph03SemiBold.withColor(mark === String(rule) ? MyColors.errorRed500 : MyColors.alternativeViolet900);
        return base.withStrikeOut(mark === "true");
    }

    objectName: "passwordRules"
    leadText: I18n.t("Password should have at least")
    piece1: "8 " + I18n.t("characters") + ","
    piece1Style: ruleStyle(0)
    piece2: "1 " + I18n.t("special character") + ","
    piece2Style: ruleStyle(1)
    piece3: "1 " + I18n.t("number")
    piece3Style: ruleStyle(3)
    piece4: "&"
    piece4Style: AppStyles.paragraph03SemiBold.withColor(MyColors.alternativeViolet900)
    piece5: "1 " + I18n.t("capital letter")
    piece5Style: ruleStyle(2)
}
