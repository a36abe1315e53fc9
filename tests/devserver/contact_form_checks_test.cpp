// The contact form's address check against the development backend: an answer that the
// address is wrong, one that it is right, and checks that got no answer (a server error, a bad
// gateway, an answer past the request timeout, a cut link), which say neither.

#include "api/api_test_fixture.h"
#include "client_backend.h"
#include "presentation/screens/contacts/contact_form_view_model.h"
#include "presentation/screens/contacts/contacts_view_model.h"
#include "presentation/screens/transactions/transaction_view_model.h"
#include "state/user_session.h"
#include "support/toast_recorder.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>

namespace {

using Check = ContactFormViewModel::Check;
// A well-formed address that belongs to nobody on the backend.
const QString OutsideBitcoin = QStringLiteral("bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq");
const QString NoAddress = QStringLiteral("bc1qnot-an-address");
constexpr auto CouldNotCheck = "The address could not be checked. Please try again.";

class ContactFormChecks : public ApiFixture {
public:
  // Answers later than two seconds are given up on.
  void shortTimeout() {
    BackendConfig::setCurrent(BackendConfig::fromValues(QString::fromStdString(backend->baseUrl() + "/"),
                                                        QString::fromStdString(backend->certificatePath()),
                                                        QStringLiteral("2")));
  }

protected:
  void SetUp() override {
    ApiFixture::SetUp();
    devtest::pointClientAt(backend);
    devtest::signUp(backend, "ann@example.com");
    MainAppResponse signedIn = awaitTask(repository.authenticationApi().login("ann@example.com", devtest::Password));
    ASSERT_EQ(signedIn.status, Number(1));
    sessions.current()->publish(std::move(signedIn.session));
  }
  // Types the address into a new form and waits for its check.
  ContactFormViewModel& checked(const QString& address) {
    form.editName(QStringLiteral("Ann Lee"));
    form.editValue(address);
    waitForCheck();
    return form;
  }
  void waitForCheck() {
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.check() != Check::Checking; }, 20000));
  }
  QString chosenNetwork() const { return form.network().value(QStringLiteral("name")).toString(); }

  devtest::Server backend{devtest::clientBackendOptions()};
  TransactionViewModel history{repository, sessionCubit};
  ContactsViewModel contacts{repository, sessionCubit, *sessions.current(), &history};
  ContactFormViewModel form{repository, sessionCubit, contacts, ContactFormViewModel::Kind::AddAddress};
  ToastRecorder toasts;
};

struct AddressCheckCase {
  const char* name;
  QString address;
  std::function<void(ContactFormChecks&, const devtest::Server&)> fault;
  Check check;
  const char* error;
  const char* network; // the wallet type the check chose, "" for none
};

class AddressCheck : public ContactFormChecks, public ::testing::WithParamInterface<AddressCheckCase> {};

TEST_P(AddressCheck, TellsAWrongAddressFromACheckThatGotNoAnswer) {
  const AddressCheckCase& c = GetParam();
  if (c.fault)
    c.fault(*this, backend);
  checked(c.address);
  EXPECT_EQ(form.check(), c.check);
  EXPECT_EQ(form.addressError(), QString::fromUtf8(c.error));
  EXPECT_EQ(chosenNetwork(), QString::fromUtf8(c.network));
  backend.control("clear-faults"); // a cut still running holds nothing after the case
}

void failNext(int status, const devtest::Server& backend) {
  backend.control("fail-next", {{"count", 1}, {"status", status}, {"body", R"({"status":0,"msg":"upstream"})"}});
}

INSTANTIATE_TEST_SUITE_P(
    ContactFormChecks, AddressCheck,
    ::testing::Values(
        AddressCheckCase{"wrong_address", NoAddress, {}, Check::Invalid, "x Invalid wallet address", ""},
        AddressCheckCase{"right_address", OutsideBitcoin, {}, Check::Valid, "", "Bitcoin"},
        AddressCheckCase{"server_error", OutsideBitcoin,
                         [](ContactFormChecks&, const devtest::Server& backend) { failNext(500, backend); },
                         Check::Failed, "", ""},
        AddressCheckCase{"bad_gateway", OutsideBitcoin,
                         [](ContactFormChecks&, const devtest::Server& backend) { failNext(502, backend); },
                         Check::Failed, "", ""},
        AddressCheckCase{"past_the_timeout", NoAddress,
                         [](ContactFormChecks& test, const devtest::Server& backend) {
                           test.shortTimeout();
                           backend.control("delay", {{"ms", 4000}, {"count", 1}});
                         },
                         Check::Failed, "", ""},
        AddressCheckCase{"cut_link", NoAddress,
                         [](ContactFormChecks& test, const devtest::Server& backend) {
                           test.shortTimeout();
                           // Far longer than the check may take to be asked on a loaded
                           // machine: the check must meet the cut, not its end.
                           backend.control("cut", {{"ms", 30000}});
                         },
                         Check::Failed, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Add is refused, saying why, until a check of the address has answered; its refusal asks
// again, and so do the next change of the text and Paste.
TEST_F(ContactFormChecks, AFailedCheckRefusesAddUntilACheckAnswers) {
  QSignalSpy saved(&form, &ContactFormViewModel::saved);
  failNext(500, backend);
  ASSERT_EQ(checked(NoAddress).check(), Check::Failed);
  failNext(500, backend);
  form.submit();
  EXPECT_EQ(toasts.messages(), QStringList{CouldNotCheck});
  EXPECT_EQ(form.check(), Check::Checking) << "asked again";
  waitForCheck();
  EXPECT_EQ(form.check(), Check::Failed);

  // The next change of the text asks again; this time the answer comes.
  form.editValue(OutsideBitcoin);
  EXPECT_EQ(form.check(), Check::Checking);
  waitForCheck();
  EXPECT_EQ(form.check(), Check::Valid);

  // So does Paste, even of the same text.
  failNext(502, backend);
  QGuiApplication::clipboard()->setText(OutsideBitcoin);
  form.pasteValue();
  waitForCheck();
  EXPECT_EQ(form.check(), Check::Failed);
  form.submit();
  EXPECT_EQ(toasts.messages(), QStringList({CouldNotCheck, CouldNotCheck}));
  waitForCheck();
  ASSERT_EQ(form.check(), Check::Valid);
  EXPECT_EQ(saved.count(), 0);
  form.submit();
  ASSERT_TRUE(saved.wait(20000));
  const auto list = ContactList::decode(sessionCubit.session().details->contacts->value);
  ASSERT_TRUE(list && list->entries().size() == 1);
  EXPECT_EQ(list->entries()[0].contact->address, OutsideBitcoin);
  EXPECT_EQ(list->entries()[0].contact->currency, QStringLiteral("Bitcoin"));
}

} // namespace
