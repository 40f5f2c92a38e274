/*
 * Checks how the language manager settles on a language, reads and caches its tables, parses them,
 * names fonts and finds animation data, together with the functions that turn locales and names
 * into languages. The manager works on demand: the language is resolved and a table read at the
 * first question that needs them, so tests prepare the store and the files before asking. The
 * parameterised suites pair one input with one expected result per row. The closing test repeats a
 * save and a restart with a database file.
 */
#include "LocalisationTestSupport.h"
#include "localisation/LocalizeKey.h"
#include "platform/engine/anim/SkeletonData.h"
#include "platform/foundation/store/SqliteStore.h"
#include "support/CaseName.h"

namespace tt::localisation::test {
namespace {

struct ResolveCase {
    const char* name;
    Language device;
    const char* stored;  // nullptr: nothing stored
    Language expected;
};

class ResolveLanguage : public ManagerFixture, public ::testing::WithParamInterface<ResolveCase> {};

TEST_P(ResolveLanguage, StoredChoiceThenDeviceThenEnglish) {
    const ResolveCase& c = GetParam();
    // A null pointer leaves the key absent, which differs from storing an empty text: the empty
    // text counts as a stored choice and gives English even on a Korean device.
    if (c.stored != nullptr) store.setText(LocalizeManager::KEY_LANGUGE, c.stored);
    make(c.device);
    // The order of these three checks matters: the flag is 0 until currentLanguge() resolves the
    // language, and 1 from then on.
    EXPECT_EQ(0, manager->isLoadLanguage());
    EXPECT_EQ(c.expected, manager->currentLanguge());
    EXPECT_EQ(1, manager->isLoadLanguage());
    // Resolving stores nothing.
    EXPECT_EQ(c.stored != nullptr, store.has(LocalizeManager::KEY_LANGUGE));
}

// A stored text wins over the device even when it is not a language name: "german" on a French
// device gives English, not French. Names must match exactly, case included. Thai shows that the
// two sources are treated differently: as a device language it has no table and becomes English,
// but as a stored name it is valid and is returned as it is.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResolveLanguage,
    ::testing::Values(
        ResolveCase{"FrenchDevice", Language::French, nullptr, Language::French},
        ResolveCase{"ThaiDevice", Language::Thai, nullptr, Language::English},
        ResolveCase{"GenericChinese", Language::Chinese, nullptr, Language::ChineseSimplified},
        ResolveCase{"TraditionalDevice", Language::ChineseTraditional, nullptr,
                    Language::ChineseTraditional},
        ResolveCase{"UnknownDevice", Language::Unknown, nullptr, Language::English},
        ResolveCase{"StoredGerman", Language::English, "German", Language::German},
        ResolveCase{"StoredWinsOverDevice", Language::Japanese, "Russian", Language::Russian},
        ResolveCase{"StoredLowerCase", Language::French, "german", Language::English},
        ResolveCase{"StoredPath", Language::French, "../../etc/passwd", Language::English},
        ResolveCase{"StoredEmpty", Language::Korean, "", Language::English},
        ResolveCase{"StoredUnsupportedName", Language::English, "Thai", Language::Thai}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ManagerFixture, AStoredTextThatIsNoLanguageNameIsLoggedAndGivesEnglishTexts) {
    // The text contains the name of a language, but only an exact name counts, so it is logged and
    // English is used. The French device is not consulted.
    store.setText(LocalizeManager::KEY_LANGUGE, "Localize/../English");
    make(Language::French);
    EXPECT_EQ("Level {0}", manager->LocalizeByKey("level_x"));
    EXPECT_TRUE(log.contains("is not a language name"));
}

TEST_F(ManagerFixture, FreshFrenchDeviceLoadsTheFrenchTableOnFirstLookup) {
    make(Language::French);
    // Making the manager reads no table; the first lookup does, and tableReads() counts it.
    EXPECT_EQ(0, manager->tableReads());
    EXPECT_EQ("Niveau {0}", manager->LocalizeByKey("level_x"));
    EXPECT_EQ(1, manager->tableReads());
    EXPECT_FALSE(store.has(LocalizeManager::KEY_LANGUGE));
}

TEST_F(ManagerFixture, SettingTheLanguageStoresItRaisesTheEventAndSwapsTheTable) {
    make(Language::English);
    EXPECT_EQ("Level {0}", manager->LocalizeByKey("level_x"));
    // The list is declared before the subscription whose handler writes to it, so it is destroyed
    // after it.
    std::vector<Language> raised;
    auto subscription = manager->changeLanguage.Subscribe([&](Language l) { raised.push_back(l); });
    manager->setCurrentLanguge(Language::Korean);
    EXPECT_EQ("Korean", store.getText(LocalizeManager::KEY_LANGUGE));
    EXPECT_EQ("레벨 {0}", manager->LocalizeByKey("level_x"));
    // The language in use again: all of it again, the event included.
    manager->setCurrentLanguge(Language::Korean);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((std::vector<Language>{Language::Korean, Language::Korean}), raised);
}

TEST_F(ManagerFixture, ALanguageSeenBeforeIsNotReadAgain) {
    make(Language::English);
    // This lookup is made for its side effect: a table is read when a key is asked for, so without
    // it English would not be cached yet.
    manager->LocalizeByKey("ok");
    manager->setCurrentLanguge(Language::Japanese);
    manager->LocalizeByKey("ok");
    manager->setCurrentLanguge(Language::English);
    EXPECT_EQ("OK", manager->LocalizeByKey("ok"));
    manager->setCurrentLanguge(Language::Japanese);
    EXPECT_EQ("OK", manager->LocalizeByKey("ok"));
    // "OK" reads the same in both languages and cannot tell the tables apart; this key can.
    EXPECT_EQ("言語", manager->LocalizeByKey("language"));
    // Three language changes cost two reads in all, one for English and one for Japanese.
    EXPECT_EQ(2, manager->tableReads());
}

// A missing key gives a visible text instead of an empty one, and the warning names both the
// language and the key. "LEVEL_X" counts as missing although "level_x" is in the table.
TEST_F(ManagerFixture, AMissingKeyIsFramedByUnderscoresAndWarned) {
    make(Language::German);
    EXPECT_EQ("_no_such_key_", manager->LocalizeByKey("no_such_key"));
    EXPECT_TRUE(log.contains("Language German, Key no_such_key"));
    // Keys are case-sensitive.
    EXPECT_EQ("_LEVEL_X_", manager->LocalizeByKey("LEVEL_X"));
}

TEST_F(ManagerFixture, HelpersFormatTheFirstArgument) {
    make(Language::ChineseSimplified);
    // The helpers are free functions that find the current manager by themselves. The number and
    // the text argument both take the place of {0}.
    EXPECT_EQ("第12关", LocalizeFormat("level_x", 12));
    EXPECT_EQ("领取 x2", LocalizeFormat("claim_x", "2"));
    EXPECT_EQ("_nothing_", LocalizeKey("nothing"));
    // formatText() replaces each {0} and not just the first: "a{0}b{0}" with "-" becomes "a-b-".
    EXPECT_EQ("a-b-", formatText("a{0}b{0}", "-"));
    // Without a manager the helpers still answer: a key that exists in the tables comes back
    // framed, just like an unknown one.
    manager.reset();
    EXPECT_EQ("_level_x_", LocalizeKey("level_x"));
}

// A resources folder with an English table only.
class MissingTables : public ManagerFixture {
protected:
    // SetUp() runs before the test body, so the English file is in place by the time a test calls
    // make() on this folder.
    void SetUp() override { writeFile(dir / "Localize/English.txt", "level_x,Level {0}\nok,OK\n"); }
    tt::test::TempDir dir;
};

TEST_F(MissingTables, AMissingFileChosenAfterEnglishWasLoadedShowsEnglish) {
    make(Language::English, dir.path());
    EXPECT_EQ("OK", manager->LocalizeByKey("ok"));
    manager->setCurrentLanguge(Language::Italian);
    EXPECT_EQ("OK", manager->LocalizeByKey("ok"));
    // The English table read for the first lookup is used again. The missing Italian file adds
    // nothing to the count, and English is not read a second time.
    EXPECT_EQ(1, manager->tableReads());
}

TEST_F(MissingTables, AMissingFileOnAFreshStartLoadsTheEnglishFile) {
    // The stored name decides here, not the English device, so no English table is in memory when
    // the Italian file turns out to be missing. The fallback has to read it from disk.
    store.setText(LocalizeManager::KEY_LANGUGE, "Italian");
    make(Language::English, dir.path());
    EXPECT_EQ("Level {0}", manager->LocalizeByKey("level_x"));
    manager->setCurrentLanguge(Language::English);
    EXPECT_EQ("OK", manager->LocalizeByKey("ok"));
}

TEST_F(MissingTables, NoTableAtAllStillAnswersWithFramedKeys) {
    // The root folder itself does not exist, so the English fallback fails as well, and the lookup
    // still has to return a text.
    make(Language::English, dir.path() / "nothing");
    EXPECT_EQ("_ok_", manager->LocalizeByKey("ok"));
}

// One stray quote used to drop the whole table and show raw keys: only its row goes.
TEST_F(MissingTables, AStrayQuoteOnTheFirstLineCostsOnlyThatRow) {
    // This replaces the file written by SetUp() and must come before the first lookup. If the
    // opening quote on the first line were left to run, it would swallow the rows below it up to
    // the next quote. Instead the parser gives up that row and goes on at the next line, so "ok",
    // the quoted "play" and "quit" are all found, while "broken" is treated as missing.
    writeFile(dir / "Localize/English.txt",
              "\"broken,Broken\nok,OK\nplay,\"Play, now\"\nx\"y,bad\nquit,Quit\n");
    make(Language::English, dir.path());
    EXPECT_EQ("OK", manager->LocalizeByKey("ok"));
    EXPECT_EQ("Play, now", manager->LocalizeByKey("play"));
    EXPECT_EQ("Quit", manager->LocalizeByKey("quit"));
    EXPECT_EQ("_broken_", manager->LocalizeByKey("broken"));
}

// One table text and what parsing must make of it. A case without a warning demands that nothing
// at all is logged, so a new log line in the parser can fail rows that have nothing to do with it.
struct ParseCase {
    const char* name;
    const char* csv;
    std::vector<std::pair<std::string, std::string>> expected;
    const char* warning;  // nullptr: none expected
};

class ParseTable : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTable, ReadsKeysAndTexts) {
    // The capture has to be in place before the parser runs. parseTable() is static, so no manager
    // or store is needed.
    LogCapture log;
    const ParseCase& c = GetParam();
    LocalizeTable table = LocalizeManager::parseTable(c.csv, "Localize/Test");
    // The expected pairs become a table first and whole tables are compared, so a surplus row
    // fails just as a missing one does.
    EXPECT_EQ(LocalizeTable(c.expected.begin(), c.expected.end()), table);
    if (c.warning != nullptr) {
        EXPECT_TRUE(log.contains(c.warning)) << c.warning;
    } else {
        EXPECT_TRUE(log.lines.empty());
    }
}

// A comma or line break inside quotes belongs to the text, and a doubled quote stands for one. A
// row ends at LF, CRLF or a lone CR, and a CR inside quotes is turned into LF. "lonely" without a
// comma gives an empty text and a warning, but "a," is an empty text on purpose and gives none. Of
// two rows with one key the first stays. Blank lines, rows with an empty key and rows with a stray
// quote are dropped without a log line.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseTable,
    ::testing::Values(
        ParseCase{"Plain", "a,A\nb,B\n", {{"a", "A"}, {"b", "B"}}, nullptr},
        ParseCase{"FurtherCellsIgnored", "a,A,extra,more\n", {{"a", "A"}}, nullptr},
        ParseCase{"BlankLineAndEmptyKeySkipped",
                  "a,A\n\n,orphan\nb,B\r\n",
                  {{"a", "A"}, {"b", "B"}},
                  nullptr},
        ParseCase{"QuotedCommasBreaksAndQuotes",
                  "a,\"one, two\nthree \"\"x\"\"\"\n",
                  {{"a", "one, two\nthree \"x\""}},
                  nullptr},
        ParseCase{"KeyWithoutText", "lonely\nb,B\n", {{"lonely", ""}, {"b", "B"}}, "has no text"},
        ParseCase{"DuplicateKeepsFirst", "a,first\na,second\n", {{"a", "first"}}, "occurs again"},
        ParseCase{"EmptyText", "a,\n", {{"a", ""}}, nullptr},
        ParseCase{"SpacesKept", " a , A \n", {{" a ", " A "}}, nullptr},
        ParseCase{"BadRowSkipped", "a,A\nb\"x,B\nc,C\n", {{"a", "A"}, {"c", "C"}}, nullptr},
        ParseCase{"LoneCrInAQuotedText", "a,\"one\rtwo\"\r", {{"a", "one\ntwo"}}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

struct FontNameCase {
    const char* current;
    const char* group;
    const char* expected;
};

class ReplaceFontName : public ::testing::TestWithParam<FontNameCase> {};

// The suffix starts at the first underscore and is kept with it, so "Latin_Bold_Shadow" for Korean
// becomes "Korean_Bold_Shadow"; cutting at the last one would lose "_Bold". Without an underscore,
// or with an empty name, the group name is the whole result.
TEST_P(ReplaceFontName, KeepsThePartFromTheFirstUnderscore) {
    EXPECT_EQ(GetParam().expected,
              LocalizeManager::ReplaceFontName(GetParam().current, GetParam().group));
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplaceFontName,
                         ::testing::Values(FontNameCase{"Latin_Outline", "Japan", "Japan_Outline"},
                                           FontNameCase{"Latin_Bold_Shadow", "Korean",
                                                        "Korean_Bold_Shadow"},
                                           FontNameCase{"Latin", "Japan", "Japan"},
                                           FontNameCase{"", "Russian", "Russian"},
                                           FontNameCase{"_Bold", "Latin", "Latin_Bold"}),
                         [](const auto& info) {
                             // Googletest accepts only plain characters in a case name, and these
                             // strings contain underscores or are empty, so they go through
                             // caseName().
                             return tt::test::caseName(std::string(info.param.current) + " to " +
                                                       info.param.group);
                         });

TEST_F(ManagerFixture, FontGroupsFollowTheMapAndDefaultToLatin) {
    make(Language::English);
    EXPECT_EQ("Latin", manager->fontGroup(Language::English));
    // Group names are not always language names: Japanese maps to "Japan". A language without an
    // entry in the map, such as Thai, gets "Latin".
    EXPECT_EQ("Japan", manager->fontGroup(Language::Japanese));
    EXPECT_EQ("Russian", manager->fontGroup(Language::Russian));
    EXPECT_EQ("ChineseTraditional", manager->fontGroup(Language::ChineseTraditional));
    EXPECT_EQ("Latin", manager->fontGroup(Language::Thai));
    const FontAsset* korean = manager->fontAsset("Korean");
    ASSERT_NE(nullptr, korean);
    EXPECT_EQ(platform::FontFace::Korean, korean->face);
    // The index selects one face inside a font file that holds several.
    EXPECT_EQ(1, korean->faceIndex);
    // A name that is not a known group gives null, whether it is shaped like a path or merely
    // unknown.
    EXPECT_EQ(nullptr, manager->fontAsset("../Localize/English"));
    EXPECT_EQ(nullptr, manager->fontAsset("Klingon"));
}

// A skeletal stand-in asset with one clip named after its language.
std::string clipJson(const std::string& name) {
    return R"({"clips":[{"name":")" + name + R"(","duration":1,"timelines":[]}]})";
}

class Animations : public ManagerFixture {
protected:
    // Each set of files covers one path. Title exists in both languages, Well only in English, and
    // Broken has Japanese data that cannot be parsed beside good English data.
    void SetUp() override {
        writeFile(dir / "Skeleton/Title_English.json", clipJson("english"));
        writeFile(dir / "Skeleton/Title_Japanese.json", clipJson("japanese"));
        writeFile(dir / "Skeleton/Win/Well_English.json", clipJson("well"));
        writeFile(dir / "Skeleton/Broken_Japanese.json", "not json");
        writeFile(dir / "Skeleton/Broken_English.json", clipJson("english"));
    }
    // Null data and data without clips both become "none", so a test can compare one string
    // instead of checking the pointer first.
    static std::string clipOf(const std::shared_ptr<const platform::SkeletonData>& data) {
        return data && !data->clips.empty() ? data->clips.front().name : std::string("none");
    }
    tt::test::TempDir dir;
};

TEST_F(Animations, TheLanguagesDataElseEnglishElseNothingWhenAsked) {
    // The language replaces {0} in the name, so "Win/Well_{0}" is first looked for as
    // Win/Well_Japanese.json. When that is absent, false as the second argument allows the English
    // file and true forbids it.
    make(Language::Japanese, dir.path());
    EXPECT_EQ("japanese", clipOf(manager->LocalizeAnimation("Title_{0}", false)));
    EXPECT_EQ("well", clipOf(manager->LocalizeAnimation("Win/Well_{0}", false)));
    EXPECT_EQ("none", clipOf(manager->LocalizeAnimation("Win/Well_{0}", true)));
    EXPECT_EQ("none", clipOf(manager->LocalizeAnimation("Missing_{0}", false)));
    EXPECT_EQ("none", clipOf(manager->LocalizeAnimation("../Title_{0}", false)));
    // Unreadable data counts as missing.
    EXPECT_EQ("english", clipOf(manager->LocalizeAnimation("Broken_{0}", false)));
    EXPECT_TRUE(log.contains("unreadable"));
    // Loaded once and shared.
    EXPECT_EQ(manager->LocalizeAnimation("Title_{0}", false).get(),
              manager->LocalizeAnimation("Title_{0}", true).get());
    // The file variant follows the same fallback rule but returns the path, or an empty optional
    // when there is no file to use.
    EXPECT_EQ(dir / "Skeleton/Win/Well_English.json",
              manager->LocalizeAnimationFile("Win/Well_{0}", false));
    EXPECT_EQ(std::nullopt, manager->LocalizeAnimationFile("Win/Well_{0}", true));
}

struct LocaleCase {
    const char* locale;
    Language expected;
};

class DeviceLocale : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(DeviceLocale, MapsToThePlatformLanguage) {
    EXPECT_EQ(GetParam().expected, languageFromLocale(GetParam().locale)) << GetParam().locale;
}

// Encoding and modifier after "." or "@" are ignored, and "-" and "_" both separate the region.
// Chinese needs more than the language code: "zh" alone stays generic, CN is Simplified, and TW,
// HK and Hant are Traditional. "C", "POSIX" and an empty locale name no language and give Unknown,
// which the manager later turns into English.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeviceLocale,
    ::testing::Values(
        LocaleCase{"fr_FR.UTF-8", Language::French}, LocaleCase{"de_DE@euro", Language::German},
        LocaleCase{"pt-BR", Language::Portuguese}, LocaleCase{"ja_JP.eucJP", Language::Japanese},
        LocaleCase{"ko_KR", Language::Korean}, LocaleCase{"ru_RU.UTF-8", Language::Russian},
        LocaleCase{"zh", Language::Chinese}, LocaleCase{"zh_CN.UTF-8", Language::ChineseSimplified},
        LocaleCase{"zh_TW", Language::ChineseTraditional},
        LocaleCase{"zh-Hant", Language::ChineseTraditional},
        LocaleCase{"zh_HK.Big5", Language::ChineseTraditional}, LocaleCase{"th_TH", Language::Thai},
        LocaleCase{"C", Language::Unknown}, LocaleCase{"POSIX", Language::Unknown},
        LocaleCase{"", Language::Unknown}),
    [](const auto& info) { return tt::test::caseName(info.param.locale); });

TEST(DeviceLanguage, ReadsLcAllThenLcMessagesThenLang) {
    // The value is copied because the pointer from getenv() may not survive a later setenv(). The
    // optional keeps an unset variable apart from an empty one.
    auto keep = [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    const auto all = keep("LC_ALL"), messages = keep("LC_MESSAGES"), lang = keep("LANG");
    // Each step leaves a different variable as the strongest one set. LC_ALL may be set on the
    // machine running the tests, so it is removed before LC_MESSAGES can be seen to win over LANG.
    unsetenv("LC_ALL");
    setenv("LC_MESSAGES", "it_IT.UTF-8", 1);
    setenv("LANG", "es_ES.UTF-8", 1);
    EXPECT_EQ(Language::Italian, deviceLanguage());
    setenv("LC_ALL", "ko_KR.UTF-8", 1);
    EXPECT_EQ(Language::Korean, deviceLanguage());
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    EXPECT_EQ(Language::Spanish, deviceLanguage());
    unsetenv("LANG");
    EXPECT_EQ(Language::Unknown, deviceLanguage());
    auto restore = [](const char* name, const std::optional<std::string>& v) {
        if (v)
            setenv(name, v->c_str(), 1);
        else
            unsetenv(name);
    };
    // The environment belongs to the whole process, so other tests would see the changes. The
    // checks above use EXPECT, which carries on after a failure, so these lines are still reached.
    restore("LC_ALL", all);
    restore("LC_MESSAGES", messages);
    restore("LANG", lang);
}

TEST(LanguageNames, RoundTripExactly) {
    // The loop relies on the enumerators counting up from 0 without gaps and on Unknown being the
    // last. A language added after Unknown would not be covered.
    for (int i = 0; i <= static_cast<int>(Language::Unknown); ++i) {
        const auto language = static_cast<Language>(i);
        EXPECT_EQ(language, languageFromName(languageName(language)));
    }
    EXPECT_EQ(std::nullopt, languageFromName("english"));
    EXPECT_EQ(11u, supportedLanguages().size());
}

}  // namespace
}  // namespace tt::localisation::test

namespace tt::localisation::test {
namespace {

TEST(LanguageSaves, TheChoiceSurvivesARestartInARealStore) {
    tt::test::TempDir dir;
    {
        // The inner scope closes the first manager and its store before the file is opened again,
        // so the second pair can only know what was written to disk. In both places the store is
        // declared before the manager that refers to it and therefore outlives it.
        auto store = platform::SqliteStore::open(dir / "saves.db");
        ASSERT_TRUE(store);
        LocalizeManager manager(*store, platform::Resources(shippedResources()), Language::English);
        manager.setCurrentLanguge(Language::Portuguese);
    }
    auto store = platform::SqliteStore::open(dir / "saves.db");
    ASSERT_TRUE(store);
    // The device is English again, so Portuguese can only come from the saved choice.
    LocalizeManager manager(*store, platform::Resources(shippedResources()), Language::English);
    EXPECT_EQ(Language::Portuguese, manager.currentLanguge());
    EXPECT_EQ("Jogar", manager.LocalizeByKey("play"));
}

}  // namespace
}  // namespace tt::localisation::test
