/*
 * Builds small JSON settings files as text, applies them to a bound record and checks the fields,
 * the errors and the log. Setting makes one entry, Category wraps entries under a type name, and
 * Apply adds the version and hands the bytes over; With does all three for a single value. The
 * overrides write straight into the record, so within a test each call builds on the values left
 * by the one before.
 */
#include <gmock/gmock.h>

#include "core/settings/SettingsOverrides.h"
#include "core/settings/SettingsRecord.h"
#include "platform/Files.h"
#include "support/LogCapture.h"
#include "support/Matchers.h"
#include "support/TempPaths.h"

namespace kavrel {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Record {
    int Count = 1;
    float Scale = 1;
    bool Flag = false;
    QString Text = "text";
    std::optional<QString> Nullable = "text";
    QStringList Names = {"old"};
    std::array<int, 2> Key{};
    Color Tint;

    // The first argument is the type name a category must carry, and the others are the fields
    // that a setting can reach by name.
    KAVREL_SETTINGS_RECORD("app.Thing+Settings", Count, Scale, Flag, Text, Nullable, Names, Key, Tint)
};

struct SettingsOverridesTest : testing::Test {
    // Values is bound once and is declared before Overrides, so it outlives the object that writes
    // to it.
    SettingsOverridesTest() { Overrides.Bind(Values); }

    // The value goes in as raw JSON, so a string must bring its own quotes: Count and 2 give
    // {"Name": "Count", "Value": 2}.
    static QString Setting(const QString& name, const QString& value) {
        return QString(R"({"Name": "%1", "Value": %2})").arg(name, value);
    }
    static QString Category(const QStringList& settings, const QString& type = Record::RecordTypeName) {
        return QString(R"({"Type": "%1", "Settings": [%2]})").arg(type, settings.join(','));
    }
    // The version is a piece of JSON with its trailing comma, so that an empty string leaves the
    // whole key out.
    void Apply(const QStringList& categories, const QString& version = R"("FormatVersion": 1,)") const {
        Overrides.Apply(QString(R"({%1 "Categories": [%2]})").arg(version, categories.join(',')).toUtf8(), "my.json");
    }
    // Returns the shared record and not a copy, so a later call changes what an earlier reference
    // shows.
    const Record& With(const QString& name, const QString& value) const {
        Apply({Category({Setting(name, value)})});
        return Values;
    }

    Record Values;
    SettingsOverrides Overrides;
    test::LogCapture Logged;
};

TEST_F(SettingsOverridesTest, ConvertsValuesToTheFieldsType) {
    // Halves go to the even neighbour, 12.5 to 12 but 13.5 to 14. A number may also come as a
    // string with blanks around it.
    for (const auto& [value, count] : {std::pair{"12.5", 12}, {"13.5", 14}, {"13.7", 14}, {R"(" -12")", -12}}) {
        EXPECT_EQ(With("Count", value).Count, count) << value;
    }
    EXPECT_EQ(With("Scale", R"("0.25")").Scale, 0.25F);
    EXPECT_EQ(With("Scale", "3").Scale, 3);
    EXPECT_TRUE(With("Flag", R"("True")").Flag);
    EXPECT_FALSE(With("Flag", "false").Flag);
    EXPECT_EQ(With("Text", R"(" ü ")").Text, " ü ");
    EXPECT_TRUE(With("Text", "null").Text.isNull());
    EXPECT_EQ(With("Nullable", "null").Nullable, std::nullopt);
    EXPECT_THAT(With("Names", R"(["a", "b"])").Names, ElementsAre("a", "b"));
    // A list replaces the former one, so an empty list clears the two names set just before.
    EXPECT_THAT(With("Names", "[]").Names, ElementsAre());
    EXPECT_THAT(With("Key", R"([4, "5"])").Key, ElementsAre(4, 5));
    // Channels that are not named become 0 and do not keep their former value.
    EXPECT_EQ(With("Tint", R"({"r": 1, "b": 0.5})").Tint, (Color{1, 0, 0.5F, 0}));
    EXPECT_THAT(Logged.Lines(), ElementsAre());
}

TEST_F(SettingsOverridesTest, ABadValueIsLoggedAndEndsTheWork) {
    // 3e9 is beyond an int and 1e300 beyond a float. Conversion goes one way only: a number may be
    // written as text, but a text field refuses a number. An array must match the field's length.
    const std::pair<std::string, const char*> cases[] = {
        {"Flag", R"("yes")"}, {"Flag", "1"},       {"Count", "true"},    {"Count", "null"},
        {"Count", "3e9"},     {"Count", "1e300"},  {"Scale", "1e300"},   {"Text", "12"},
        {"Names", "[1]"},     {"Names", R"("a")"}, {"Key", "[1, 2, 3]"}, {"Tint", R"("red")"},
    };
    for (const auto& [name, value] : cases) {
        // A valid setting follows the bad one. Nullable keeping its text below shows that nothing
        // after the failure is applied.
        const QStringList settings{Setting(name.c_str(), value), Setting("Nullable", "null")};
        EXPECT_THAT([&] { Apply({Category(settings)}); },
                    ThrowsMessage<SettingsError>(AllOf(HasSubstr("my.json"), HasSubstr(name))))
            << value;
        // Should nothing have been logged, value gives an empty string for the index -1, and the
        // test fails instead of crashing.
        EXPECT_EQ(Logged.Lines().value(Logged.Lines().size() - 1).toStdString(),
                  "Failed setting: " + name + " on app.Thing+Settings. Version mismatch?");
    }
    EXPECT_EQ(Values.Nullable, "text");
    EXPECT_THAT(Values.Names, ElementsAre("old"));

    EXPECT_THROW(With("Count", "[1]"), SettingsError);
    // An array for a plain number throws as well but adds no log line, so the count stays at one
    // line per case.
    EXPECT_EQ(Logged.Lines().size(), std::ssize(cases));
}

TEST_F(SettingsOverridesTest, SkipsWhatItDoesNotKnow) {
    // Another version, or none, skips the whole file without a log line.
    Apply({Category({Setting("Scale", "5")})}, R"("FormatVersion": 2,)");
    Apply({Category({Setting("Scale", "5")})}, "");
    Apply({Category({Setting("Scale", "5")}, "app.Thing.Settings"),
           Category({Setting("scale", "5"), Setting("Count", "2"), Setting("Count", "3")})});

    EXPECT_EQ(Values.Scale, 1);
    EXPECT_EQ(Values.Count, 3);
    EXPECT_THAT(Logged.Lines(), ElementsAre("Unable to find local type for the serialized type! Version mismatch?"));
}

TEST_F(SettingsOverridesTest, AFileMayBeMissingButNotMalformed) {
    const test::TempPaths paths;
    const QString path = paths.PersistentData + "/cfg/settings.json";
    Overrides.ApplyFile(path);

    // The three leading bytes are a UTF-8 byte order mark, which the reader has to accept before
    // the JSON.
    Files::Write(path, "\xEF\xBB\xBF{\"FormatVersion\": 1, \"Categories\": [" +
                           Category({Setting("Count", "7")}).toUtf8() + "]}");
    Overrides.ApplyFile(path);
    EXPECT_EQ(Values.Count, 7);

    for (const char* text : {"", "{", "[]", R"({"FormatVersion": 1, "Categories": 3})"}) {
        Files::Write(path, text);
        EXPECT_THAT([&] { Overrides.ApplyFile(path); }, ThrowsMessage<SettingsError>(HasSubstr(path.toStdString())))
            << text;
    }
}

}  // namespace
}  // namespace kavrel
