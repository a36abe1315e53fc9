#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>

class LangCubit;

// Operations every part of the client shares. Stateless: stored values live in the
// platform stores, reached through the platform service registry.
class Utils {
public:
  // --- Stored values (utils_stored_values.cpp) -------------------------------------
  static QCoro::Task<std::optional<QString>> getCookie();
  static void setCookie(const QString& value);
  static void removeCookie();
  static QCoro::Task<std::optional<QString>> getCredentials(); // the Base64 text
  static void setCredentials(const QString& base64);           // "" clears
  static void setBiometricType();
  static QCoro::Task<std::optional<QString>> getFcmToken();
  static void setFcmToken(const QString& token); // an empty token is never stored
  static void removeFcmToken();
  static QCoro::Task<QLocale> getSelectedLanguage();
  static QLocale localeForCode(const QString& stored); // exact match; anything else is en_US
  // Switches the visible language at once, then completes when the stored code is written.
  static QCoro::Task<void> changeLanguage(QString code, QLocale locale, LangCubit& langCubit);

  // --- Encoders (utils_encoders.cpp) ------------------------------------------------
  static QString generateMd5(const QString& text);
  static QString base64EncodeString(const nlohmann::ordered_json& object);
  static QString base64DecodeString(const QString& text); // "" on malformed input
  static QString getAppHeader();
  static std::optional<QString> getDeviceId();

  // The clock that the "project" header and the news ages read; tests fix it.
  static QDateTime now();
  static void setClock(std::function<QDateTime()> clock); // an empty function restores the real clock

  // --- Dates and texts (utils_dates.cpp, utils_texts.cpp) ----------------------------
  static QString formatDateText(const QString& date);
  static QString getCorrectWordingTitle(int day);
  static QString getTimingFormat(const QDateTime& time);
  static QString getMonthName(const QDateTime& time);
  static QString getNewsDifferenceDate(const QString& published);
  static QString removeUrls(const QString& text);
  static QString formatAddress(const QString& text);
  static QString getImageForTransaction(const QString& category);

  // --- User-interface services (utils_ui.cpp; the state is UiServices) ----------------
  // The busy overlay and the transaction progress panel are held by an OverlayScope.
  static void copyTextMarginToast(const QString& text);
  static std::optional<QString> getClipboardText();
  static bool launchURL(const QString& address); // false when refused or not opened
};
