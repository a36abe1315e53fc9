#pragma once

#include "core/themes/text_style.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The text styles, all in Inter. A style without a colour of its own takes the theme's text
// colour. Only heading01SemiBold scales (48 sp), fixed at the window size of its first read.
class AppStyles : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(TextStyle heading01SemiBold READ heading01SemiBold CONSTANT)
  Q_PROPERTY(TextStyle heading03Bold READ heading03Bold CONSTANT)
  Q_PROPERTY(TextStyle heading04Bold READ heading04Bold CONSTANT)
  Q_PROPERTY(TextStyle heading05Bold READ heading05Bold CONSTANT)
  Q_PROPERTY(TextStyle heading05SemiBold READ heading05SemiBold CONSTANT)
  Q_PROPERTY(TextStyle heading06Bold READ heading06Bold CONSTANT)
  Q_PROPERTY(TextStyle heading06SemiBold READ heading06SemiBold CONSTANT)
  Q_PROPERTY(TextStyle subheadingSemiBold READ subheadingSemiBold CONSTANT)
  Q_PROPERTY(TextStyle paragraph01 READ paragraph01 CONSTANT)
  Q_PROPERTY(TextStyle paragraph01SemiBold READ paragraph01SemiBold CONSTANT)
  Q_PROPERTY(TextStyle paragraph02 READ paragraph02 CONSTANT)
  Q_PROPERTY(TextStyle paragraph02SemiBold READ paragraph02SemiBold CONSTANT)
  Q_PROPERTY(TextStyle paragraph03 READ paragraph03 CONSTANT)
  Q_PROPERTY(TextStyle paragraph03SemiBold READ paragraph03SemiBold CONSTANT)
  Q_PROPERTY(TextStyle paragraph04 READ paragraph04 CONSTANT)
  Q_PROPERTY(TextStyle paragraph04SemiBold READ paragraph04SemiBold CONSTANT)
  Q_PROPERTY(TextStyle footer READ footer CONSTANT)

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
};
