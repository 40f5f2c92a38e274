// The A/B answer may set only fields a configuration class offers, with a value of their type.

#include "analytics/abtest/TesselConfig.h"

#include <gtest/gtest.h>

#include "platform/foundation/store/MemoryStore.h"
#include "sdk/TesselRuntime.h"

namespace tt::analytics {
namespace {

class Tuning final : public TesselConfig {
public:
    Tuning() {
        Settable("COUNT", count);
        Settable("NAME", name);
        Settable("ON", on);
        Settable("RATIO", ratio);
    }
    int count = 1;
    std::string name = "a";
    bool on = false;
    double ratio = 0.5;
};

TEST(TesselConfig, ReceivedValuesSetOnlySettableFieldsOfTheirType) {
    struct Case {
        const char* field;
        nlohmann::json value;
        bool set;
    } cases[] = {
        {"COUNT", 7, true},    {"COUNT", "7", false},
        {"COUNT", 7.5, false}, {"COUNT", 4294967306LL, false},  // beyond an int
        {"COUNT", 18446744073709551615ULL, false},  // once wrapped to -1 through int64
        {"COUNT", 3000000000ULL, false},
        {"NAME", "b", true},   {"NAME", 3, false},
        {"ON", true, true},    {"ON", 1, false},
        {"RATIO", 2, true},    {"RATIO", "x", false},
        {"count", 7, false},  // names are exact
        {"MISSING", 7, false},
    };
    for (const auto& c : cases) {
        Tuning tuning;
        EXPECT_EQ(c.set, tuning.SetField(c.field, c.value)) << c.field << " = " << c.value;
    }
}

TEST(TesselConfig, AnAnswerWithTwoAbValuesGivesTwoTestingEntries) {
    platform::MemoryStore store;
    sdk::TesselRuntime runtime(store);
    TesselConfigClient client(std::nullopt, {});
    client.AddConfigClass([] { return std::make_shared<Tuning>(); });
    client.Init();  // no gateway: the stored answer (none) stays
    EXPECT_TRUE(client.UpdatedFromNet());
    EXPECT_EQ(client.RunningAbTesting(), "");

    const auto answer = ReceiveConfig::fromJson(nlohmann::json::parse(R"({
        "runningABTesting": "bg_test",
        "configs": [{"name": "COUNT", "value": 9, "abTesting": true},
                    {"name": "NAME", "value": "z", "abTesting": true},
                    {"name": "ON", "value": true, "abTesting": false},
                    {"name": "NOBODY", "value": 1}]})"));
    ASSERT_TRUE(answer);
    client.UpdateFromReceivedConfigObjList(answer->Configs);
    const auto tuning = client.Instance<Tuning>();
    ASSERT_TRUE(tuning);
    EXPECT_EQ(tuning->count, 9);
    EXPECT_EQ(tuning->name, "z");
    EXPECT_TRUE(tuning->on);
    EXPECT_EQ(client.TestingPairs(),
              (std::vector<std::pair<std::string, std::string>>{{"COUNT", "9"}, {"NAME", "z"}}));
}

TEST(TesselConfig, AnswersOfTheWrongShapeAreRefused) {
    for (const char* text :
         {R"([])", R"({"configs": {}})", R"({"configs": [{"value": 1}]})",
          R"({"runningABTesting": 3})", R"({"configs": [{"name": "A", "abTesting": "yes"}]})"}) {
        EXPECT_FALSE(ReceiveConfig::fromJson(nlohmann::json::parse(text))) << text;
    }
}

}  // namespace
}  // namespace tt::analytics
