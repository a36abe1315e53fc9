// The dialogs of the signed-in pages from the keyboard alone: Tab goes round each control a
// screen reader offers (buttons, links, check boxes, tabs, fields, rows) without leaving the
// dialog, and Return on its Close, Cancel or Go Back button closes it.

#include "access_pages_fixture.h"

#include <QAccessible>
#include <QAccessibleInterface>

namespace {

using pagetest::AnnEmail;

struct DialogCase {
  const char* name;
  const char* page;                // the side menu entry of the page it opens from
  std::vector<const char*> opener; // clicked in turn; the last one opens the dialog
  std::function<void()> then = {}; // what else it takes, such as a passcode typed
};

bool interactive(QAccessible::Role role) {
  switch (role) {
  case QAccessible::Button:
  case QAccessible::CheckBox:
  case QAccessible::RadioButton:
  case QAccessible::Link:
  case QAccessible::EditableText:
  case QAccessible::ComboBox:
  case QAccessible::PageTab:
  case QAccessible::ListItem:
  case QAccessible::Slider:
  case QAccessible::SpinBox:
    return true;
  default:
    return false;
  }
}

QString describe(QQuickItem* item) {
  if (!item)
    return QStringLiteral("nothing");
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item);
  return QStringLiteral("%1 \"%2\" (%3)")
      .arg(QString::fromLatin1(item->metaObject()->className()),
           accessible ? accessible->text(QAccessible::Name) : QString(), item->objectName());
}

class KeyboardPages : public pagetest::AccessPages {
protected:
  // The dialog on top of every dialog host of the window, or null.
  QQuickItem* topDialog() const {
    QQuickItem* top = nullptr;
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
      if (item->isVisible())
        if (auto* dialog = item->property("topDialog").value<QQuickItem*>())
          top = dialog;
      for (QQuickItem* child : item->childItems())
        visit(child);
    };
    visit(view.rootObject());
    return top;
  }
  // The items inside `dialog` that a screen reader offers to press or fill, as shown now.
  static QList<QQuickItem*> controlsOf(QQuickItem* dialog) {
    QList<QQuickItem*> found;
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
      if (!item->isVisible() || !item->isEnabled() || item->opacity() == 0)
        return;
      if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item))
        if (interactive(accessible->role()) && !accessible->state().invisible)
          found << item;
      for (QQuickItem* child : item->childItems())
        visit(child);
    };
    visit(dialog);
    return found;
  }
  // Presses Tab round the dialog and checks where the focus goes.
  void tabRound(QQuickItem* dialog) {
    const QList<QQuickItem*> controls = controlsOf(dialog);
    ASSERT_FALSE(controls.isEmpty());
    QSet<QQuickItem*> reached;
    for (int i = 0; i < 2 * controls.size() + 4; ++i) {
      QTest::keyClick(&view, Qt::Key_Tab);
      QQuickItem* focused = view.activeFocusItem();
      ASSERT_TRUE(focused && dialog->isAncestorOf(focused)) << "the focus left the dialog for " << describe(focused).toStdString();
      for (QQuickItem* at = focused; at && at != dialog; at = at->parentItem())
        reached << at;
    }
    for (QQuickItem* control : controls)
      EXPECT_TRUE(reached.contains(control)) << "Tab never reaches " << describe(control).toStdString();
  }
  // Answers the passcode check that guards a change, which then gives way to the next dialog.
  void passcodeChecked() {
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("passcodeCheck"); }, 5000));
    typeDigits("passcodeCheckCells", pagetest::Passcode);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !item("passcodeCheck") && topDialog(); }, 5000));
  }
  // Tabs to the dialog's Close, Cancel or Go Back button and presses Return on it.
  void closeWithReturn(QQuickItem* dialog) {
    QPointer<QQuickItem> open = dialog;
    for (int i = 0; i < 60; ++i) {
      QTest::keyClick(&view, Qt::Key_Tab);
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(view.activeFocusItem());
      const QString name = accessible ? accessible->text(QAccessible::Name) : QString();
      if (name == QLatin1String("Close") || name == QLatin1String("Cancel") || name == QLatin1String("Go Back")) {
        QTest::keyClick(&view, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !open || topDialog() != open; }, 5000)) << "Return did not close it";
        return;
      }
    }
    FAIL() << "no Close, Cancel or Go Back button to reach";
  }
  // Closes, the same way, whatever the case left open beneath the dialog it closed, such as the
  // contact details under the edit form, so that the next case starts from a bare page.
  void closeTheRest() {
    for (int i = 0; i < 4 && topDialog(); ++i)
      ASSERT_NO_FATAL_FAILURE(closeWithReturn(topDialog()));
    ASSERT_FALSE(topDialog()) << describe(topDialog()).toStdString();
  }
};

TEST_F(KeyboardPages, EveryDialogGoesRoundWithTabAndClosesWithReturn) {
  createAccount("bob@example.com", true, "bobby");
  createAccount(AnnEmail, true, "annie");
  backend.control("seed-transactions", {{"email", AnnEmail}, {"count", 5}, {"seed", 1}}); // the history's filters show
  // Bob among her contacts, and sends confirmed with the passcode.
  ASSERT_NO_FATAL_FAILURE(storeContacts(
      AnnEmail, QStringLiteral(R"([{"name":"Bob","image":"","username":"bobby","address":"","isInternal":true,)"
                               R"("addressCurrencyImage":"","coin":"","currency":"","status":"",)"
                               R"("selectedAssetType":"","tokenNetwork":""}])")));
  ASSERT_NO_FATAL_FAILURE(turnOnTwoFactor(AnnEmail));
  startAtEntryPage();
  signInOnThePage(AnnEmail);
  ASSERT_TRUE(QTest::qWaitFor([&] { return pageShown("dashboardPage") && item("currencyRow:BTC"); }, 20000));

  // From the send picker to the summary of a send to Bob by username.
  const std::function<void()> summaryOfASendToBob = [&] {
    ASSERT_NO_FATAL_FAILURE(fillSendFromPicker("BTC", true, "bobby", "0.001"));
    continueToSummary();
  };
  const std::vector<DialogCase> cases = {
      {"profile", "Dashboard", {"headerAvatar"}},
      {"send picker", "Dashboard", {"homeSend"}},
      {"receive picker", "Dashboard", {"homeReceive"}},
      {"currency details", "Dashboard", {"currencyRow:BTC"}},
      {"keyboard shortcuts", "Dashboard", {"menuEntry:Help & Support", "keyboardShortcutsItem"}},
      {"new contact", "Contacts", {"addNewContact"}},
      {"contact by address", "Contacts", {"addNewContact", "addByAddress"}},
      {"contact by username", "Contacts", {"addNewContact", "addByUsername"}},
      {"wallet types", "Contacts", {"addNewContact", "addByAddress", "walletTypeSelector"}},
      {"contact details", "Contacts", {"contactRow:Bob"}},
      {"contact edit", "Contacts", {"contactRow:Bob", "detailsEdit"}},
      {"contact delete question", "Contacts", {"contactRow:Bob", "detailsDelete"}},
      {"send form", "Dashboard", {"homeSend", "pickerRow:BTC"}},
      {"contacts to send to", "Dashboard", {"homeSend", "pickerRow:BTC", "sendContactsLink"}},
      {"username change", "Dashboard", {"headerAvatar", "profileChangeUsername"}},
      {"transaction type filter", "Transactions", {"transactionTypeWidget"}},
      {"date filter", "Transactions", {"dateRangeWidget"}},
      {"currency filter", "Transactions", {"currencyWidget"}},
      {"preferred currency", "Settings", {"preferredCurrencyRow"}},
      {"language", "Settings", {"preferredLanguageRow"}},
      {"legal", "Settings", {"legalCard"}},
      {"close account", "Settings", {"closeAccount"}},
      {"passcode before a new passcode", "Settings", {"changePasscodeCard"}},
      {"passcode before a new password", "Settings", {"changePasswordCard"}},
      {"new passcode", "Settings", {"changePasscodeCard"}, [&] { passcodeChecked(); }},
      {"new password", "Settings", {"changePasswordCard"}, [&] { passcodeChecked(); }},
      {"transaction details", "Transactions", {"transactionRow:0"}},
      {"send summary", "Dashboard", {"homeSend"}, summaryOfASendToBob},
      {"passcode before a send", "Dashboard", {"homeSend"}, [&] {
         ASSERT_NO_FATAL_FAILURE(summaryOfASendToBob());
         click("summaryConfirm");
         ASSERT_TRUE(QTest::qWaitFor([&] { return item("passcodeCheck"); }, 5000));
       }},
  };
  for (const DialogCase& dialogCase : cases) {
    SCOPED_TRACE(dialogCase.name);
    click(QStringLiteral("menuEntry:") + dialogCase.page);
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(dialogCase.opener.front()) && !UiServices::instance().busyShown(); }, 10000));
    QTest::qWait(400); // the page's fade ends; until then it takes no click
    for (const char* opener : dialogCase.opener) {
      ASSERT_TRUE(QTest::qWaitFor([&] { return item(opener) && item(opener)->isVisible(); }, 5000)) << opener;
      if (dialogCase.page == std::string_view("Settings"))
        revealInSettings(opener);
      click(opener);
    }
    if (dialogCase.then) {
      ASSERT_NO_FATAL_FAILURE(dialogCase.then());
    }
    QQuickItem* dialog = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (dialog = topDialog()) != nullptr; }, 5000));
    QTest::qWait(400); // the dialog's own requests and fade settle
    dialog = topDialog();
    tabRound(dialog);
    closeWithReturn(dialog);
    closeTheRest();
  }
}

// The notice after the account is closed has only "Ok", which has the focus: Return answers it and
// the entry page follows.
TEST_F(KeyboardPages, TheAccountClosedNoticeGoesRoundWithTabAndReturnAnswersIt) {
  createAccount(AnnEmail, true, "annie");
  startAtEntryPage();
  signInOnThePage(AnnEmail);
  ASSERT_TRUE(QTest::qWaitFor([&] { return pageShown("dashboardPage"); }, 20000));
  click("menuEntry:Settings");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("closeAccount") && !UiServices::instance().busyShown(); }, 10000));
  QTest::qWait(400); // the page's fade ends
  revealInSettings("closeAccount");
  click("closeAccount");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("closeAccountPassword"); }, 5000));
  item("closeAccountPassword")->forceActiveFocus();
  typeKeys(pagetest::Password);
  click("closeAccountAgree");

  QQuickItem* notice = nullptr;
  ASSERT_TRUE(QTest::qWaitFor([&] { return (notice = item("accountClosedDialog")) && topDialog() == notice; }, 10000));
  QTest::qWait(400); // its fade settles
  tabRound(notice);
  QTest::keyClick(&view, Qt::Key_Tab); // round to "Ok", its only control
  QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(view.activeFocusItem());
  ASSERT_TRUE(focused);
  EXPECT_EQ(focused->text(QAccessible::Name), "Ok");
  QTest::keyClick(&view, Qt::Key_Return);
  EXPECT_TRUE(QTest::qWaitFor([&] { return pageShown("authPage"); }, 20000));
}

} // namespace
