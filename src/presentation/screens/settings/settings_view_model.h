#pragma once

#include "utilities/working_flag.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class LangCubit;
class Sessions;
class Repository;
class SessionCubit;
struct DeleteAccountResponse;

// The settings page and its small dialogs: the preference rows, the language, currency and
// legal pages with their searches, logging out and closing the account. One per user session,
// so the currency choice lasts until the next sign-in or sign-out.
class SettingsViewModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Held by the user session")
  Q_PROPERTY(QString languageName READ languageName NOTIFY languageChanged)
  Q_PROPERTY(QString languageCode READ languageCode NOTIFY languageChanged)
  Q_PROPERTY(QVariantList languages READ languages NOTIFY languagesChanged)
  Q_PROPERTY(QVariantList currencies READ currencies NOTIFY currenciesChanged)
  Q_PROPERTY(QStringList legalRows READ legalRows NOTIFY legalRowsChanged)
  Q_PROPERTY(QString walletTotal READ walletTotal NOTIFY sessionChanged)
  Q_PROPERTY(QString username READ username NOTIFY sessionChanged)
  Q_PROPERTY(QString profileUsername READ profileUsername NOTIFY sessionChanged)
  Q_PROPERTY(QString avatarLetter READ avatarLetter NOTIFY sessionChanged)
  Q_PROPERTY(bool working READ working NOTIFY workingChanged)

public:
  static const QString Currency; // "United States Dollar (USD)", the one currency offered

  SettingsViewModel(Repository& repository, SessionCubit& sessionCubit, LangCubit& langCubit, Sessions& sessions,
                    QObject* parent = nullptr);

  // The preferred-language row: the current language in itself, by its language code.
  static QString nativeLanguageName(const QString& languageCode);
  QString languageName() const;
  QString languageCode() const;

  // The language page's rows ({nativeName, englishName, code}) and the search over their
  // English names.
  QVariantList languages() const { return languages_; }
  Q_INVOKABLE void searchPrefLanguage(const QString& text);
  // Switches the language at once, then tells the backend.
  Q_INVOKABLE void chooseLanguage(const QString& code);

  // The currency page's rows ({name, selected}) and its search.
  QVariantList currencies() const;
  Q_INVOKABLE void searchCurrency(const QString& text);
  Q_INVOKABLE void selectCurrency(const QString& name);

  // The legal page's titles, its search, and the page of a title in the browser.
  QStringList legalRows() const { return legalRows_; }
  Q_INVOKABLE void searchLegal(const QString& text);
  Q_INVOKABLE void openLegal(const QString& title);
  static QString legalPath(const QString& title);

  // What the wallet holds in dollars ("$1,234.50"), or "" when it holds nothing: the
  // close-account dialog warns with it.
  QString walletTotal() const;

  // The account's user name, and the profile's form of it ("ann.velorapay"; "" without one,
  // so the field shows its hint instead of a bare suffix).
  QString username() const;
  QString profileUsername() const;
  QString avatarLetter() const;

  bool working() const { return working_.isOn(); }

  // Signs out on this machine whatever the backend answers: the cookie and the stored
  // credentials go first, so a failed command cannot leave the account one passcode away.
  Q_INVOKABLE void logout(const QString& walletType);
  // Closes the account with its password; an empty password asks for it and sends nothing.
  Q_INVOKABLE void deleteAccount(const QString& password);
  // "Ok" on the account-closed dialog: back to the entry page.
  Q_INVOKABLE void closeDeletePopupClearData();

signals:
  void languageChanged();
  void languagesChanged();
  void currenciesChanged();
  void legalRowsChanged();
  void sessionChanged();
  void workingChanged();
  // The backend accepted the closure; the stored credentials and cookie are already gone.
  void accountClosed();

private:
  QCoro::Task<void> updateLanguage(QString code);
  QCoro::Task<void> logoutTask(QString walletType);
  QCoro::Task<void> deleteAccountTask(QString password);
  void onDeleteAnswer(const DeleteAccountResponse& reply);

  Repository& repository_;
  SessionCubit& sessionCubit_;
  LangCubit& langCubit_;
  Sessions& sessions_;
  QVariantList languages_;
  QString currencySearch_;
  QString selectedCurrency_ = Currency;
  QStringList legalRows_;
  WorkingFlag working_{[this] { emit workingChanged(); }};
};
