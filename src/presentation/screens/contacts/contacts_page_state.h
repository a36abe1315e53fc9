#pragma once

#include "presentation/screens/contacts/contact_form_view_model.h"
#include "presentation/screens/contacts/contacts_view_model.h"
#include "presentation/screens/page_state.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>
#include <memory>

// What the contacts page and the contact picker hold: the session's contacts view model.
class ContactsPageState : public PageState {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(ContactsViewModel* viewModel READ viewModel CONSTANT)

public:
  using PageState::PageState;
  ContactsViewModel* viewModel() const { return viewModel_; }

private:
  void attach(MyApp& app) override;
  QPointer<ContactsViewModel> viewModel_;
};

// What an add or edit dialog holds: a form of its own, made once the dialog has said which
// kind it is.
class ContactFormState : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ELEMENT
  Q_PROPERTY(ContactFormViewModel::Kind kind MEMBER kind_)
  Q_PROPERTY(ContactFormViewModel* viewModel READ viewModel NOTIFY viewModelChanged)

public:
  using QObject::QObject;
  ContactFormViewModel* viewModel() const { return viewModel_.get(); }

  void classBegin() override {}
  void componentComplete() override;

signals:
  void viewModelChanged();

private:
  ContactFormViewModel::Kind kind_ = ContactFormViewModel::Kind::AddAddress;
  std::unique_ptr<ContactFormViewModel> viewModel_;
};
