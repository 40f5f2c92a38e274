#pragma once

// The daily calendar, its tutorial and collection, and the lucky spin on the real headless
// screens, with the daily record and the spin data on the fixture's store and the game's
// clock stepped from a fixed moment.

#include <chrono>
#include <memory>

#include "UiFixture.h"
#include "economy/SpinDataManager.h"
#include "modes/DailyChallengeData.h"
#include "platform/foundation/resources/Resources.h"
#include "platform/foundation/time/DateText.h"
#include "ui/DailyChallengeCollectionPanel.h"
#include "ui/DailyChallengePanel.h"
#include "ui/DailyChallengeServices.h"
#include "ui/SpinPanel.h"
#include "ui/TutorialDailyChallengePanel.h"

namespace tt::ui::test {

inline platform::Instant atLocal(int y, unsigned m, unsigned d, int h, int mi = 0) {
    using namespace std::chrono;
    return platform::FromLocal(platform::LocalTime{local_days{year{y} / m / d}.time_since_epoch() +
                                                   hours{h} + minutes{mi}});
}

class DailySpinFixture : public UiFixture {
protected:
    void SetUp() override {
        clock = std::make_unique<platform::WallClock::Scope>(atLocal(2024, 5, 15, 10));
        UiFixture::SetUp();
        daily = std::make_unique<modes::DailyChallengeData>(store);
        spin = std::make_unique<economy::SpinDataManager>(store, resources);
        spin->SetRandomSeed(1);
        services.data = daily.get();
        services.spin = spin.get();
        services.resources = &resources;
        services.playDailyChallenge = [this] {
            startedDays.push_back(ItemDay::Date(daily->day, daily->month, daily->year));
            return playable;
        };
        ui->services().Provide(&services);
    }
    void TearDown() override {
        UiFixture::TearDown();
        spin.reset();
        daily.reset();
        clock.reset();
    }

    // Puts the game's clock on another moment (the old scope goes first, or it would put the
    // system clock back on leaving).
    void setClock(platform::Instant at) {
        clock.reset();
        clock = std::make_unique<platform::WallClock::Scope>(at);
    }
    DailyChallengePanel& calendar() { return *ui->DailyChallengePanelUI(); }
    SpinPanel& spinPanel() { return *ui->SpinPanelUI(); }
    // Opens the calendar the way home does (no day in play).
    void openCalendar() {
        daily->SetDayPlay(-1, -1, -1);
        ui->ActiveDailyChallengePanel(true);
        frames(2);
    }
    void finishTutorial() { daily->SetFinishTutDailyChallenege(1); }
    static std::string textOf(const platform::WeakRef<platform::Text>& t) {
        return t ? t->text() : "<none>";
    }

    platform::Resources resources{std::filesystem::path(TT_SOURCE_DIR) / "resources"};
    std::unique_ptr<platform::WallClock::Scope> clock;
    std::unique_ptr<modes::DailyChallengeData> daily;
    std::unique_ptr<economy::SpinDataManager> spin;
    DailyChallengeServices services;
    std::vector<int> startedDays;  // ItemDay::Date of the day in play at each start
    bool playable = true;
};

}  // namespace tt::ui::test
