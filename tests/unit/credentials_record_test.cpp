/*
 * Checks how a passcode record is written as JSON and as its stored text, and how both are read
 * back. The constants at the top tie the two forms together: writing must give exactly these
 * texts, and reading must accept them. A table of JSON texts then separates gaps that are
 * tolerated from input that is refused.
 */
#include "data/models/credentials_record.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {
constexpr const char* KnownJson = R"({"biometrics_type":"passcode","value":"123456","wallet_type":"centralized"})";
// The exact text that toStoredForm() must give for the record in KnownJson. A change here would
// mean that records already stored may no longer match.
constexpr const char* KnownStoredForm =
    "eyJiaW9tZXRyaWNzX3R5cGUiOiJwYXNzY29kZSIsInZhbHVlIjoiMTIzNDU2Iiwid2FsbGV0X3R5cGUiOiJjZW50cmFsaXplZCJ9";
} // namespace

TEST(CredentialsRecord, WritesMembersInOrderAndWalletTypeInLowerCase) {
  // The capital C is deliberate: KnownJson holds the type in lower case, so the comparison fails
  // if the text is passed through unchanged.
  const auto record = CredentialsRecord::forPasscode(QStringLiteral("123456"), QStringLiteral("Centralized"));
  EXPECT_EQ(record.toJson().dump(), KnownJson);
  EXPECT_EQ(record.toStoredForm().toStdString(), KnownStoredForm);
}

TEST(CredentialsRecord, ReadsBackWhatItStored) {
  // The leading zeros would be lost if the value were ever handled as a number: 000042 would come
  // back as 42.
  const auto stored = CredentialsRecord::forPasscode(QStringLiteral("000042"), QStringLiteral("centralized"));
  const auto read = CredentialsRecord::fromStoredForm(stored.toStoredForm());
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->biometricsType, "passcode");
  EXPECT_EQ(read->value, "000042");
  EXPECT_EQ(CredentialsRecord::fromStoredForm(QString::fromLatin1(KnownStoredForm))->value, "123456");
}

struct ReadCase {
  const char* name;
  const char* jsonText;
  bool readable;
  const char* biometricsType;
  const char* value;
};

// GoogleTest finds this by argument type and shows the case's name instead of the raw bytes of the
// struct.
void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << c.name;
}

class CredentialsRecordReading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(CredentialsRecordReading, ReadsTheTwoMembersItNeeds) {
  const ReadCase& c = GetParam();
  const auto read = CredentialsRecord::fromJsonText(QString::fromUtf8(c.jsonText));
  // Has to be an ASSERT: the lines below dereference the result, which must not happen when it is
  // empty.
  ASSERT_EQ(read.has_value(), c.readable);
  if (!c.readable)
    return;
  EXPECT_EQ(read->biometricsType, c.biometricsType);
  EXPECT_EQ(read->value, c.value);
}

// A missing or null value reads as "0", while an empty one stays empty, so the two remain
// distinguishable. A missing kind becomes an empty text. A value written as a number is refused
// rather than converted, yet a wallet_type of the wrong type does no harm.
INSTANTIATE_TEST_SUITE_P(
    Records, CredentialsRecordReading,
    ::testing::Values(
        ReadCase{"Complete", KnownJson, true, "passcode", "123456"},
        ReadCase{"MissingValueReadsZero", R"({"biometrics_type":"passcode"})", true, "passcode", "0"},
        ReadCase{"NullValueReadsZero", R"({"biometrics_type":"passcode","value":null})", true, "passcode", "0"},
        ReadCase{"EmptyValueStaysEmpty", R"({"biometrics_type":"passcode","value":""})", true, "passcode", ""},
        ReadCase{"MissingKindReadsEmpty", R"({"value":"123456"})", true, "", "123456"},
        ReadCase{"WalletTypeIsNotRead", R"({"biometrics_type":"passcode","value":"1","wallet_type":7})", true,
                 "passcode", "1"},
        ReadCase{"NumberValueIsMalformed", R"({"biometrics_type":"passcode","value":123456})", false, "", ""},
        ReadCase{"NotAnObject", R"(["passcode","123456"])", false, "", ""},
        ReadCase{"NotJson", "biometrics_type=passcode", false, "", ""}, ReadCase{"Empty", "", false, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Three different failures: no text at all, characters outside the encoding, and a text that
// decodes properly but is not JSON.
TEST(CredentialsRecord, MalformedStoredFormIsAFailure) {
  EXPECT_FALSE(CredentialsRecord::fromStoredForm(QString()).has_value());
  EXPECT_FALSE(CredentialsRecord::fromStoredForm(QStringLiteral("!!not base64!!")).has_value());
  EXPECT_FALSE(CredentialsRecord::fromStoredForm(QStringLiteral("aGDyfC4hg91ruPR=")).has_value()); // "hello world"
}
