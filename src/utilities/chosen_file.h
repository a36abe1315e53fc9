#pragma once

#include <QString>

class QUrl;

// The local file a file chooser named: a file: URL, or the bare absolute path Qt's own
// chooser gives for a name typed into it; "" for anything else.
QString chosenLocalFile(const QUrl& chosen);
