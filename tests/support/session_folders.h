#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Whether the test runs inside tools/test-session.sh: throw-away XDG folders and a private,
// unlocked keychain. Tests of the real stores must not touch the developer's own.
bool insideTestSession();

// The throw-away home and XDG folders of the test session.
QStringList sessionFolders();

// Every file under root (recursively, hidden ones too) whose bytes contain needle.
QStringList filesContaining(const QString& root, const QByteArray& needle);
