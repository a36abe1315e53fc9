#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

// What the desktop offers for sharing a picture with its accompanying text, and the
// desktop's own chooser of where to save a file.
class Share : public QObject {
  Q_OBJECT
public:
  // The text, or the picture, put on the clipboard; the picture saved to a file.
  enum class Way { CopyText, CopyPicture, SavePicture };
  Q_ENUM(Way)

  struct SaveChoice {
    enum class Outcome {
      Chosen,    // `path` is the local file the user chose
      Cancelled, // the user closed the chooser without choosing
      NoChooser, // the desktop has no chooser to offer: the caller asks with its own
    };
    Outcome outcome = Outcome::NoChooser;
    QString path;
  };

  using QObject::QObject;

  // The ways this desktop offers, in the order they are listed.
  virtual QList<Way> ways() const = 0;
  // Asks the user where to save a file, offering `name` in `folder`.
  virtual QCoro::Task<SaveChoice> chooseSaveFile(QString title, QString folder, QString name) = 0;
};
