/*
 * Checks how a field's ordered key and value pairs become the record sent to the backend. The
 * pairs are written as a bare text form, the MD5 of that text becomes the field id, and the JSON
 * map starts with that id. The table runs each source through one of the two builders and compares
 * text, id and exact JSON; the pinned ids then check the hash against literal values, without the
 * helper used in the table.
 */
#include "data/api/api_utils.h"

#include <QCryptographicHash>
#include <algorithm>
#include <gtest/gtest.h>

namespace {
// Lower-case hex of the digest, 32 characters, the form the ids are compared in.
QString md5(const char* text) {
  return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex());
}

struct FieldCase {
  const char* name;
  SourceMap source;
  bool withTarget;
  // Order matters here: the id is a hash of this text, so swapping two pairs gives another id.
  const char* textForm;
  const char* fieldMapWithoutId; // the field map's JSON text after "id"
};

class FieldRecordTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldRecordTest, IdIsMd5OfTextFormAndMapKeepsWireOrder) {
  const FieldCase& c = GetParam();
  const FieldRecord record =
      c.withTarget ? ApiUtils::initiateFieldWithTarget(c.source) : ApiUtils::initiateField(c.source);
  EXPECT_EQ(ApiUtils::textForm(c.source), QString::fromUtf8(c.textForm));
  EXPECT_EQ(record.fieldId, md5(c.textForm));
  // The prefix opens the object and the id, the hash follows, then a quote and comma; the case's
  // text supplies the rest and the closing brace. Comparing dumped text rather than parsed JSON is
  // what makes key order count.
  const std::string expected = std::string(R"({"id":")") + record.fieldId.toStdString() + "\"," + c.fieldMapWithoutId;
  EXPECT_EQ(record.fieldMap.dump(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, FieldRecordTest,
    ::testing::Values(FieldCase{"email",
                                {{"type", "email"}, {"name", "email_address"}, {"value", "ana@example.com"}},
                                false,
                                "{type: email, name: email_address, value: ana@example.com}",
                                R"("type":"email","name":"email_address","value":"ana@example.com"})"},
                      // The id follows the caller's order (target second), the map puts target last.
                      FieldCase{"code",
                                {{"type", "otp"}, {"target", "ana@example.com"}, {"name", "otp"}, {"value", "123456"}},
                                true,
                                "{type: otp, target: ana@example.com, name: otp, value: 123456}",
                                R"("type":"otp","name":"otp","value":"123456","target":"ana@example.com"})"},
                      FieldCase{"absent device",
                                {{"type", "device_id"}, {"name", "device_id"}, {"value", std::optional<QString>()}},
                                false,
                                "{type: device_id, name: device_id, value: null}",
                                R"("type":"device_id","name":"device_id","value":null})"},
                      FieldCase{"integer notification",
                                {{"type", "notifications"}, {"name", "news_notifications"}, {"value", 1}},
                                false,
                                "{type: notifications, name: news_notifications, value: 1}",
                                R"("type":"notifications","name":"news_notifications","value":1})"},
                      // Texts are written bare: quotes, braces and non-ASCII letters are hashed as typed.
                      FieldCase{
                          "bare text",
                          {{"type", "contacts"}, {"name", "contacts"}, {"value", QStringLiteral("[{\"n\":\"Zoë\"}]")}},
                          false,
                          "{type: contacts, name: contacts, value: [{\"n\":\"Zoë\"}]}",
                          R"("type":"contacts","name":"contacts","value":"[{\"n\":\"Zoë\"}]"})"}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so "absent device" becomes
      // absent_device.
      std::string name = info.param.name;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

TEST(FieldRecord, PinnedIdsOfTheBackendsExamples) {
  EXPECT_EQ(
      ApiUtils::initiateField({{"type", "email"}, {"name", "email_address"}, {"value", "ana@example.com"}}).fieldId,
      QStringLiteral("ee4a21421f26d17588161c6546e8c497"));
  EXPECT_EQ(ApiUtils::initiateFieldWithTarget(
                {{"type", "otp"}, {"target", "ana@example.com"}, {"name", "otp"}, {"value", "123456"}})
                .fieldId,
            QStringLiteral("f20b015b85eddfa02b1fc8cd2a3cfe99"));
  // An absent value is hashed as the word null, so this is the MD5 of {type: device_id, name:
  // device_id, value: null}.
  EXPECT_EQ(ApiUtils::initiateField({{"type", "device_id"}, {"name", "device_id"}, {"value", std::nullopt}}).fieldId,
            QStringLiteral("52aec97e1689b6181d9f8db7a33cdf07"));
}
} // namespace
