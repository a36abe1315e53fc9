#pragma once

#include "core/themes/text_style.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The text styles, all in Inter. A style without a colour of its own takes the active theme's
// text colour, and the two with a colour take their token's value in the active theme; a change
// of theme announces stylesChanged. Only heading01SemiBold scales (48 sp), fixed at the window size of its first read.
class AppStyles : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(TextStyle heading01SemiBold READ heading01SemiBold NOTIFY stylesChanged)
  Q_PROPERTY(TextStyle heading03Bold READ heading03Bold NOTIFY stylesChanged)
  Q_PROPERTY(TextStyle heading04Bold READ heading04Bold NOTIFY stylesChanged)
  Q_PROPERTY(TextStyle heading05Bold READ heading05Bold NOTIFY stylesChanged)
  Q_PROPERTY(TextStyle heading05SemiBold READ heading05SemiBold NOTIFY stylesChanged)
  Q_PROPERTY(TextStyle heading06Bold READ heading06Bold NOTIFY stylesChanged)
  Q_PROPERTY(TextStyle heading06SemiBold READ heading06SemiBold NOTIFY stylesChanged)
  Q_PROPERTY(TextStyle subheadingSemiBold READ subheadingSemiBold NOTIFY stylesChanged)
  Q_PROPERTY(TextStyle paragraph01 READ paragraph01 NOTIFY stylesChanged)
  Q_PROPERTY(TextStyle paragraph01SemiBold READ paragraph01SemiBold NOTIFY stylesChanged)
  Q_PROPERTY(TextStyle paragraph02 READ paragraph02 NOTIFY stylesChanged)
  Q_PROPERTY(TextStyle paragraph02SemiBold READ paragraph02SemiBold NOTIFY stylesChanged)
  Q_PROPERTY(TextStyle paragraph03 READ paragraph03 NOTIFY stylesChanged)
  Q_PROPERTY(TextStyle paragraph03SemiBold READ paragraph03SemiBold NOTIFY stylesChanged)
  Q_PROPERTY(TextStyle paragraph04 READ paragraph04 NOTIFY stylesChanged)
  Q_PROPERTY(TextStyle paragraph04SemiBold READ paragraph04SemiBold NOTIFY stylesChanged)
  Q_PROPERTY(TextStyle footer READ footer NOTIFY stylesChanged)

public:
  // Loads the typeface the styles name.
  explicit AppStyles(QObject* parent = nullptr);

  static TextStyle heading01SemiBold();
  static TextStyle heading03Bold();
  static TextStyle heading04Bold();
  static TextStyle heading05Bold();
  static TextStyle heading05SemiBold();
  static TextStyle heading06Bold(); // weight 600, the same as heading06SemiBold
  static TextStyle heading06SemiBold();
  static TextStyle subheadingSemiBold();
  static TextStyle paragraph01();
  static TextStyle paragraph01SemiBold();
  static TextStyle paragraph02();
  static TextStyle paragraph02SemiBold();
  static TextStyle paragraph03();
  static TextStyle paragraph03SemiBold();
  static TextStyle paragraph04();
  static TextStyle paragraph04SemiBold();
  static TextStyle footer();

signals:
  void stylesChanged();
};
