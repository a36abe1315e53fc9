/*
 * Checks the password rules as lists of four marks, one per rule, and the form that applies them
 * to a password and its confirmation. The form shows typing marks during edits and submit marks
 * after judge(), and start() returns it to the unjudged state.
 */
#include "presentation/screens/create_password/new_password_form.h"
#include "utilities/password_rules.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

struct RuleCase {
  const char* password;
  QStringList typing; // marks while typing
  // A broken rule is marked by its own index here and by "false" while typing; a kept one is
  // "true" in both.
  QStringList submit; // marks on "Continue"
};

class PasswordRuleMarks : public ::testing::TestWithParam<RuleCase> {};

TEST_P(PasswordRuleMarks, JudgeEachRuleOnItsOwn) {
  // Some rows hold full-width characters, so the bytes must be decoded as UTF-8.
  const QString password = QString::fromUtf8(GetParam().password);
  EXPECT_EQ(PasswordRules::typingMarks(password), GetParam().typing);
  EXPECT_EQ(PasswordRules::submitMarks(password), GetParam().submit);
}

// In order the rows try length, a symbol, spaces and a digit. "Ab1!" is too short and fails just
// the first, giving "0". The full-width parenthesis counts as a symbol, but ¥ and ～ don't. An
// empty password fails all four, the space rule included.
INSTANTIATE_TEST_SUITE_P(
    Passwords, PasswordRuleMarks,
    ::testing::Values(RuleCase{"Abcdef1!", {"true", "true", "true", "true"}, {"true", "true", "true", "true"}},
                      RuleCase{"ABCDEFGH1", {"true", "false", "true", "true"}, {"true", "1", "true", "true"}},
                      RuleCase{"Ab1!", {"false", "true", "true", "true"}, {"0", "true", "true", "true"}},
                      RuleCase{"Abcdefg!", {"true", "true", "true", "false"}, {"true", "true", "true", "3"}},
                      RuleCase{"abcd efg1", {"true", "false", "false", "true"}, {"true", "1", "2", "true"}},
                      RuleCase{"Abcdefg1（", {"true", "true", "true", "true"}, {"true", "true", "true", "true"}},
                      RuleCase{"Abcdefg1¥", {"true", "false", "true", "true"}, {"true", "1", "true", "true"}},
                      RuleCase{"Abcdefg1～", {"true", "false", "true", "true"}, {"true", "1", "true", "true"}},
                      RuleCase{"", {"false", "false", "false", "false"}, {"0", "1", "2", "3"}}));

TEST(NewPasswordForm, MismatchMarksBothFieldsUntilTheTextsAgree) {
  NewPasswordForm form;
  form.start();
  EXPECT_EQ(form.ruleMarks(), PasswordRules::unjudged());
  form.editPassword("Abcdef1!");
  form.editConfirmPassword("Abcdef1");
  EXPECT_FALSE(form.judge());
  EXPECT_TRUE(form.mismatch());
  EXPECT_EQ(form.ruleMarks(), (QStringList{"true", "true", "true", "true"}));
  // The edit alone clears the mismatch, without another judge().
  form.editConfirmPassword("Abcdef1!");
  EXPECT_FALSE(form.mismatch()) << "equal again";
  EXPECT_TRUE(form.judge());

  form.editPassword("Ab1!");
  form.editConfirmPassword("Ab1!");
  EXPECT_FALSE(form.judge()) << "equal texts that break a rule";
  // The flag goes up whenever judge() fails, even for equal texts.
  EXPECT_TRUE(form.mismatch());
  EXPECT_EQ(form.ruleMarks().at(0), "0");
  // Typing replaces the submit marks, so "0" turns back into "false".
  form.editPassword("");
  EXPECT_EQ(form.ruleMarks(), (QStringList{"false", "false", "false", "false"}));
}

TEST(NewPasswordForm, StartingAgainClearsEverything) {
  NewPasswordForm form;
  // Moves the fields away from their starting values first, so that the checks can show start()
  // resetting them.
  form.editPassword("x");
  form.togglePasswordVisible();
  form.toggleConfirmPasswordVisible();
  form.judge();
  form.start();
  EXPECT_TRUE(form.password().isEmpty());
  EXPECT_TRUE(form.confirmPassword().isEmpty());
  EXPECT_FALSE(form.mismatch());
  EXPECT_FALSE(form.passwordVisible());
  EXPECT_FALSE(form.confirmPasswordVisible());
  EXPECT_EQ(form.ruleMarks(), PasswordRules::unjudged());
}

} // namespace
