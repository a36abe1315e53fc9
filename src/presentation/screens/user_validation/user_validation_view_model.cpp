#include "presentation/screens/user_validation/user_validation_view_model.h"

UserValidationViewModel::UserValidationViewModel(Repository& repository, QObject* parent)
    : QObject(parent), repository_(repository) {}

void UserValidationViewModel::setStoredCredentials(const QString& decodedRecordText) {
  storedCredentials_ = decodedRecordText;
}
