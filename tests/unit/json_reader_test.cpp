/*
 * Pins down how JSON text is parsed, read member by member and written back. Two tables drive
 * parameterised tests: helperCases runs a reading helper on a small object and expects a text or a
 * ReadError, while documentCases parses a whole text and compares what is written back, or expects
 * no document. Results are compared as text, so that helpers of different types fit one table. The
 * remaining tests cover lists of records, the wording of errors, documents built from Json, and
 * string buffers shared while a SharedTexts object lives.
 */
#include "data/models/json_reader.h"
#include "data/models/shared_texts.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// For texts that must be valid. If one is not, value() throws and the test fails there instead of
// reading an empty optional.
JsonDocument parse(const char* text) {
  return JsonDocument::parse(text).value();
}

// What one helper makes of one member: the value it read, or a ReadError.
struct HelperCase {
  const char* name;
  const char* json;
  // Calls one helper and turns its result into text. A ReadError must pass through it uncaught.
  std::function<QString(const JsonObjectReader&)> read;
  const char* expected; // nullptr: ReadError
};

void PrintTo(const HelperCase& c, std::ostream* os) {
  *os << c.name;
}

class JsonReaderHelpers : public ::testing::TestWithParam<HelperCase> {};

// The reader is built outside the expectations, so a ReadError from its constructor cannot pass
// for one from the helper under test.
TEST_P(JsonReaderHelpers, ReadOrFail) {
  const HelperCase& c = GetParam();
  const JsonDocument json = parse(c.json);
  const JsonObjectReader in(json.root());
  if (c.expected) {
    EXPECT_EQ(c.read(in).toStdString(), c.expected);
  } else {
    EXPECT_THROW(c.read(in), ReadError);
  }
}

// The marker keeps an absent member apart from an empty text, which a plain empty string could not
// do.
QString text(const std::optional<QString>& v) {
  return v ? *v : QStringLiteral("<absent>");
}
// toText() shows the kind as well as the value: an integer gives "3" and a real gives "3.0".
QString number(const std::optional<Number>& v) {
  return v ? v->toText() : QStringLiteral("<absent>");
}
// The default format has six significant digits, hence "1.23457e+23" in the table. It also drops
// the kind, so 2 and 2.0 both give "2".
QString real(std::optional<double> v) {
  return v ? QString::number(*v) : QStringLiteral("<absent>");
}
QString integer(std::optional<std::int64_t> v) {
  return v ? QString::number(*v) : QStringLiteral("<absent>");
}
// For checks that return nothing. If the check throws, "ok" is never reached and the case counts
// as a ReadError.
QString checked(const std::function<void()>& check) {
  check();
  return QStringLiteral("ok");
}

// Missing and null count as the same absence: a default or an empty optional covers both, and a
// required member fails on both. A wrong type fails even where a default or Presence::Optional is
// given. At the edges, 9223372036854775807 is the largest 64-bit signed integer and is read, one
// more is refused as an integer, and larger numbers count as reals. Numeric text must be a finite
// number from the first character to the last, so " 12", "12abc" and "inf" fail.
const HelperCase helperCases[] = {
    // Texts
    {"TextPresent", R"({"k":"a"})", [](auto& in) { return in.text("k"); }, "a"},
    {"TextRequiredMissing", R"({})", [](auto& in) { return in.text("k"); }, nullptr},
    {"TextRequiredNull", R"({"k":null})", [](auto& in) { return in.text("k"); }, nullptr},
    {"TextWrongType", R"({"k":1})", [](auto& in) { return in.text("k"); }, nullptr},
    {"TextDefaultWhenMissing", R"({})", [](auto& in) { return in.textOr("k", "d"); }, "d"},
    {"TextDefaultWhenNull", R"({"k":null})", [](auto& in) { return in.textOr("k", "d"); }, "d"},
    {"TextDefaultNotForWrongType", R"({"k":false})", [](auto& in) { return in.textOr("k", "d"); }, nullptr},
    {"TextEmptyIsNotAbsent", R"({"k":""})", [](auto& in) { return in.textOr("k", "d"); }, ""},
    {"TextAbsent", R"({"k":null})", [](auto& in) { return text(in.optionalText("k")); }, "<absent>"},
    {"TextKeyTwiceLastWins", R"({"k":"a","k":"b"})", [](auto& in) { return in.text("k"); }, "b"},
    {"TextUtf8", R"({"k":"Ünïcode €"})", [](auto& in) { return in.text("k"); }, "Ünïcode €"},
    {"TextNotKeptOptional", R"({})", [](auto& in) { return checked([&] { in.checkText("k", Presence::Optional); }); },
     "ok"},
    {"TextNotKeptRequired", R"({})", [](auto& in) { return checked([&] { in.checkText("k", Presence::Required); }); },
     nullptr},
    {"TextNotKeptWrongType", R"({"k":[]})",
     [](auto& in) { return checked([&] { in.checkText("k", Presence::Optional); }); }, nullptr},
    // Numbers keep their kind
    {"NumberInteger", R"({"k":3})", [](auto& in) { return in.number("k").toText(); }, "3"},
    {"NumberReal", R"({"k":3.0})", [](auto& in) { return in.number("k").toText(); }, "3.0"},
    {"NumberHugeUnsignedIsReal", R"({"k":18446744073709551615})",
     [](auto& in) { return QString::number(in.number("k").isInteger()); }, "0"},
    {"NumberBeyond64BitsIsReal", R"({"k":123456789012345678901234})",
     [](auto& in) { return in.number("k").isInteger() ? QStringLiteral("integer") : real(in.real("k")); },
     "1.23457e+23"},
    {"NumberNumericTextIsWrong", R"({"k":"3"})", [](auto& in) { return in.number("k").toText(); }, nullptr},
    {"NumberDefault", R"({"k":null})", [](auto& in) { return in.numberOr("k", Number(1.0)).toText(); }, "1.0"},
    {"NumberAbsent", R"({})", [](auto& in) { return number(in.optionalNumber("k")); }, "<absent>"},
    // Reals accept both kinds
    {"RealFromInteger", R"({"k":2})", [](auto& in) { return real(in.real("k")); }, "2"},
    {"RealFromReal", R"({"k":0.5})", [](auto& in) { return real(in.real("k")); }, "0.5"},
    {"RealWrongType", R"({"k":"0.5"})", [](auto& in) { return real(in.realOr("k", 0)); }, nullptr},
    {"RealBooleanIsWrong", R"({"k":true})", [](auto& in) { return real(in.real("k")); }, nullptr},
    // Integers refuse reals, 3.0 included
    {"Integer", R"({"k":-7})", [](auto& in) { return integer(in.integer("k")); }, "-7"},
    {"IntegerRealIsWrong", R"({"k":3.0})", [](auto& in) { return integer(in.integer("k")); }, nullptr},
    {"IntegerFractionIsWrong", R"({"k":3.5})", [](auto& in) { return integer(in.integerOr("k", 0)); }, nullptr},
    {"IntegerOutOfRange", R"({"k":9223372036854775808})", [](auto& in) { return integer(in.integer("k")); }, nullptr},
    {"IntegerLargest", R"({"k":9223372036854775807})", [](auto& in) { return integer(in.integer("k")); },
     "9223372036854775807"},
    {"IntegerDefault", R"({})", [](auto& in) { return integer(in.integerOr("k", 4)); }, "4"},
    {"IntegerNotKeptWrongType", R"({"k":"1"})",
     [](auto& in) { return checked([&] { in.checkInteger("k", Presence::Optional); }); }, nullptr},
    // Flags
    {"Boolean", R"({"k":true})", [](auto& in) { return QString::number(in.boolean("k")); }, "1"},
    {"BooleanFromNumberIsWrong", R"({"k":1})",
     [](auto& in) { return QString::number(in.optionalBoolean("k").value_or(false)); }, nullptr},
    // Number or numeric text
    {"NumericTextNumber", R"({"k":12})", [](auto& in) { return real(in.realOrNumericText("k")); }, "12"},
    {"NumericText", R"({"k":"-12.5e2"})", [](auto& in) { return real(in.realOrNumericText("k")); }, "-1250"},
    {"NumericTextTrailing", R"({"k":"12abc"})", [](auto& in) { return real(in.realOrNumericText("k")); }, nullptr},
    {"NumericTextEmpty", R"({"k":""})", [](auto& in) { return real(in.realOrNumericText("k")); }, nullptr},
    {"NumericTextSpaces", R"({"k":" 12"})", [](auto& in) { return real(in.realOrNumericText("k")); }, nullptr},
    {"NumericTextInfinity", R"({"k":"inf"})", [](auto& in) { return real(in.realOrNumericText("k")); }, nullptr},
    {"NumericTextMissing", R"({})", [](auto& in) { return real(in.realOrNumericText("k")); }, nullptr},
    // Arrays of texts and numbers
    {"Texts", R"({"k":["a","b"]})", [](auto& in) { return in.texts("k", Presence::Required).join(','); }, "a,b"},
    {"TextsAbsentOptional", R"({})", [](auto& in) { return in.texts("k", Presence::Optional).join(','); }, ""},
    {"TextsAbsentRequired", R"({})", [](auto& in) { return in.texts("k", Presence::Required).join(','); }, nullptr},
    {"TextsNullElement", R"({"k":["a",null]})", [](auto& in) { return in.texts("k", Presence::Optional).join(','); },
     nullptr},
    {"TextsNotArray", R"({"k":"a"})", [](auto& in) { return in.texts("k", Presence::Optional).join(','); }, nullptr},
    {"Reals", R"({"k":[1,2.5]})", [](auto& in) { return QString::number(in.reals("k", Presence::Required).at(1)); },
     "2.5"},
    {"RealsTextElement", R"({"k":[1,"2"]})",
     [](auto& in) { return QString::number(in.reals("k", Presence::Required).size()); }, nullptr},
    // Objects
    {"ObjectRequiredNull", R"({"k":null})", [](auto& in) { return QString::number(in.object("k").is_object()); },
     nullptr},
    {"ObjectWrongType", R"({"k":[]})", [](auto& in) { return QString::number(in.optionalObject("k").has_value()); },
     nullptr},
    {"ObjectAbsent", R"({"k":null})", [](auto& in) { return QString::number(in.optionalObject("k").has_value()); },
     "0"},
};

// The case name becomes part of the test name, so it must be unique within the table and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Members, JsonReaderHelpers, ::testing::ValuesIn(helperCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct Pair {
  QString a;
  // The fallback makes an element without the member visible: {"a":"x"} gives "x" and an empty
  // object gives "none".
  static Pair fromJson(JsonValue json) { return {JsonObjectReader(json).textOr("a", "none")}; }
};

// By default a null in the list makes the whole read fail. With NullElement::EmptyObject it is
// read like {}, so the second record gets its text from the fallback in Pair.
TEST(JsonReaderObjects, NullElementsAreRejectedUnlessTheyStandForEmptyObjects) {
  const JsonDocument json = parse(R"({"list":[{"a":"x"},null]})");
  const JsonObjectReader in(json.root());
  EXPECT_THROW(in.records<Pair>("list", Presence::Required), ReadError);
  const QList<Pair> read = in.records<Pair>("list", Presence::Required, NullElement::EmptyObject);
  // Stops here on a wrong size, because the lines below index both elements.
  ASSERT_EQ(read.size(), 2);
  EXPECT_EQ(read[0].a, "x");
  EXPECT_EQ(read[1].a, "none");
}

// The first element is good, so the failure has to come from the second. Presence::Optional
// excuses a missing list but not a bad element in one that is there.
TEST(JsonReaderObjects, ElementsThatAreNotObjectsFail) {
  const JsonDocument json = parse(R"({"list":[{"a":"x"},"y"]})");
  EXPECT_THROW(JsonObjectReader(json.root()).records<Pair>("list", Presence::Required), ReadError);
  EXPECT_THROW(JsonObjectReader(json.root()).checkRecords<Pair>("list", Presence::Optional), ReadError);
}

TEST(JsonReaderObjects, PerElementReaderKeepsOrder) {
  const JsonDocument json = parse(R"({"list":[{"a":"1"},{"a":"2"},{"a":"3"}]})");
  // The function's return type decides the element type of the list, here int.
  const auto read = JsonObjectReader(json.root()).objects("list", Presence::Required, [](JsonValue element) {
    return JsonObjectReader(element).text("a").toInt();
  });
  EXPECT_EQ(read, (QList<int>{1, 2, 3}));
}

// The constructor itself throws, before a member is asked for, and null is refused just like an
// array.
TEST(JsonReaderObjects, ANonObjectValueCannotBeRead) {
  EXPECT_THROW(JsonObjectReader(parse("[1]").root()), ReadError);
  EXPECT_THROW(JsonObjectReader(parse("null").root()), ReadError);
}

TEST(ReadErrorMessage, NamesTheKeyButNotTheValue) {
  // The member is there but holds a number, so text() fails with the value at hand. If the message
  // quoted it, a password in a malformed reply would end up wherever the error is printed.
  const JsonDocument json = parse(R"({"password":12345})");
  try {
    JsonObjectReader(json.root()).text("password");
    // Without this the test would pass silently if nothing were thrown.
    FAIL() << "no ReadError";
  } catch (const ReadError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("\"password\""), std::string::npos);
    EXPECT_EQ(message.find("12345"), std::string::npos);
  }
}

// What a reply's text becomes, written back as Json: kinds and key order kept.
struct DocumentCase {
  const char* name;
  const char* text;
  const char* written; // nullptr: not JSON
};

void PrintTo(const DocumentCase& c, std::ostream* os) {
  *os << c.name;
}

class JsonDocuments : public ::testing::TestWithParam<DocumentCase> {};

// Compares the compact dump, so a change in key order, number kind or escaping shows up as a
// different text.
TEST_P(JsonDocuments, ParseAndWriteBack) {
  const DocumentCase& c = GetParam();
  const std::optional<JsonDocument> document = JsonDocument::parse(c.text);
  if (!c.written) {
    EXPECT_FALSE(document.has_value());
    // There is no document to write back, so the case ends here.
    return;
  }
  ASSERT_TRUE(document.has_value());
  EXPECT_EQ(toJson(document->root()).dump(), c.written);
}

// An integer too big for 64 bits becomes a real, and "w" after it shows that parsing carries on
// correctly. 18446744073709551615 still fits 64 unsigned bits and is written back digit for digit.
// An escaped letter comes back as plain UTF-8. 1e400 lies beyond the range of a double, which ends
// near 1.8e308, and makes the whole text unreadable, as does the byte 0xff, which cannot occur in
// UTF-8.
const DocumentCase documentCases[] = {
    {"KeyOrderKept", R"({"z":1,"a":{"y":[true,null],"b":"t"}})", R"({"z":1,"a":{"y":[true,null],"b":"t"}})"},
    {"NumberKindsKept", R"([3,3.0,-1,18446744073709551615])", R"([3,3.0,-1,18446744073709551615])"},
    {"EscapesRead", R"(["a\"b\u00e9"])", R"(["a\"bé"])"},
    {"IntegerBeyond64BitsBecomesReal", R"({"v":123456789012345678901234,"w":[1]})",
     R"({"v":1.2345678901234569e+23,"w":[1]})"},
    {"ScalarRoot", R"("text")", R"("text")"},
    {"NotJson", "not json", nullptr},
    {"Truncated", R"({"a":)", nullptr},
    {"RealOverflow", "[1e400]", nullptr},
    {"BadUtf8", "[\"\xff\"]", nullptr},
    {"Empty", "", nullptr},
};

INSTANTIATE_TEST_SUITE_P(Texts, JsonDocuments, ::testing::ValuesIn(documentCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JsonDocumentOf, ReadsWhatJsonHolds) {
  const JsonDocument document = JsonDocument::of(Json{{"b", 2}, {"a", "x"}});
  // Both the copy and the source are read afterwards, so copying must leave each of them usable.
  const JsonDocument copy = document;
  EXPECT_EQ(JsonObjectReader(copy.root()).text("a"), "x");
  EXPECT_EQ(JsonObjectReader(document.root()).integer("b"), 2);
}

TEST(SharedTexts, RepeatedShortTextsShareOneStringWhileInScope) {
  const JsonDocument json = parse(R"({"list":[{"a":"ETH"},{"a":"ETH"},{"a":"https://explorer.example.com/tx/0x1"}]})");
  // Reads the same document anew at each call, so the two results differ only by whether a sharing
  // scope was open.
  const auto readAll = [&] { return JsonObjectReader(json.root()).records<Pair>("list", Presence::Required); };
  QList<Pair> shared;
  {
    // The inner block ends the sharing before the checks, which shows that the texts outlive the
    // scope that shared them.
    const SharedTexts sharing;
    shared = readAll();
  }
  EXPECT_EQ(shared[0].a, "ETH");
  EXPECT_EQ(shared[1].a, "ETH");
  // Equal addresses mean one buffer for both strings. constData() is needed because data() on a
  // non-const string would detach it and give it a buffer of its own.
  EXPECT_EQ(shared[0].a.constData(), shared[1].a.constData());
  // For the long address the content is checked but not whether it is shared.
  EXPECT_EQ(shared[2].a, "https://explorer.example.com/tx/0x1");

  // Read with no SharedTexts alive, so the two equal texts must have separate buffers.
  const QList<Pair> copied = readAll();
  EXPECT_NE(copied[0].a.constData(), copied[1].a.constData()) << "no sharing outside a scope";
}

TEST(SharedTexts, ManyDistinctTextsEachReadBackExactlyAndShared) {
  // A thousand texts, each read twice with all the others between: every read gives its own
  // text, and the second read shares the first's however many came between.
  Json list = Json::array();
  // Lists t0 to t999 and then the same again, which puts equal texts exactly 1000 places apart.
  for (int round = 0; round < 2; ++round)
    for (int i = 0; i < 1000; ++i)
      list.push_back({{"a", "t" + std::to_string(i)}});
  const JsonDocument json = JsonDocument::of(Json{{"list", list}});
  // Must be alive during the read below, since sharing applies while the texts are being read.
  const SharedTexts sharing;
  const QList<Pair> read = JsonObjectReader(json.root()).records<Pair>("list", Presence::Required);
  ASSERT_EQ(read.size(), 2000);
  // Element 1234 must be t234. A text mistaken for another while sharing would show up here, with
  // its index.
  for (int i = 0; i < 2000; ++i)
    ASSERT_EQ(read[i].a, QStringLiteral("t%1").arg(i % 1000)) << i;
  // Elements 0 and 1000 both hold t0 and must use one buffer, although 999 other texts were read
  // in between.
  for (int i = 0; i < 1000; ++i)
    ASSERT_EQ(read[i].a.constData(), read[i + 1000].a.constData()) << i;
}

} // namespace
