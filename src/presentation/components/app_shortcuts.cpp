/*
 * Builds the key lists behind the shortcuts and the rows that describe them. rows() calls the same
 * functions the pages bind to, so a changed key shows in both places, and written() puts each list
 * into the desktop's own notation.
 */
#include "presentation/components/app_shortcuts.h"

#include "presentation/screens/dashboard/dashboard_view_model.h"

#include <QKeySequence>
#include <QVariantMap>

namespace {
QString written(const QStringList& sequences) {
  QStringList texts;
  for (const QString& sequence : sequences)
    texts << QKeySequence(sequence).toString(QKeySequence::NativeText);
  return texts.join(QStringLiteral(", "));
}

QVariantMap row(const QString& action, const QStringList& sequences, const QString& page = {}) {
  return {{QStringLiteral("action"), action}, {QStringLiteral("page"), page}, {QStringLiteral("keys"), written(sequences)}};
}
} // namespace

AppShortcuts* AppShortcuts::create(QQmlEngine*, QJSEngine*) {
  return new AppShortcuts;
}

QStringList AppShortcuts::pages() {
  QStringList sequences;
  for (int i = 1; i <= DashboardViewModel::Spacer; ++i)
    sequences << QStringLiteral("Ctrl+%1").arg(i);
  return sequences;
}

QVariantList AppShortcuts::rows() {
  QVariantList list{row(QStringLiteral("Refresh"), refresh()), row(QStringLiteral("Search"), search()),
                    row(QStringLiteral("Hide or show balances"), hideBalances())};
  const QStringList keys = pages();
  const QList<DashboardModel>& entries = DashboardModel::dashboardList();
  // Key i and entry i are paired by position, so dashboardList() must hold at least as many
  // entries as pages() returns, in menu order: index 0 pairs Ctrl+1 with the first entry's title.
  for (int i = 0; i < keys.size(); ++i)
    list << row(QStringLiteral("Go to %s"), {keys[i]}, entries[i].title);
  list << row(QStringLiteral("Keyboard shortcuts"), help()) << row(QStringLiteral("Quit"), quit());
  return list;
}
