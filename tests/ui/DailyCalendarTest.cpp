/*
 * Checks the daily challenge screens on a simulated date, 15 May 2024 unless a test moves it.
 * Tests set up the won days, the first opening and the tutorial flag before they open a screen,
 * since a page is laid out from them. They then read the cells for what can be chosen, and find a
 * started day in startedDays as the value ItemDay::Date gives. The later tests follow the same
 * record into the tutorial, the cup collection and the daily button.
 */
#include "DailySpinFixture.h"

namespace tt::ui::test {
namespace {

using namespace std::chrono;

class DailyCalendar : public DailySpinFixture {};

// The cells of the visible page: 0 for a blank, else the day; with their states.
struct CellState {
    int blanks = 0;
    std::vector<int> selectable, complete;
    int selected = 0;
};
// Gathers the days in page order, so the lists can be compared with sorted ones. A selected value
// of 0 means that no day is chosen, as real days start at 1.
CellState cells(const MonthChallengePanel& page) {
    CellState s;
    for (const ItemDay* item : page.listItemDay) {
        if (item->blank()) {
            ++s.blanks;
            continue;
        }
        if (item->selectable()) s.selectable.push_back(item->day);
        if (item->complete()) s.complete.push_back(item->day);
        if (item->selected()) s.selected = item->day;
    }
    return s;
}
// Both ends are included, and a start above the end gives an empty list.
std::vector<int> range(int from, int to) {
    std::vector<int> out;
    for (int d = from; d <= to; ++d) out.push_back(d);
    return out;
}

TEST_F(DailyCalendar, AMonthPageLaysOutWeeksFromSundayAndOnlyPlayableDaysCanBeChosen) {
    finishTutorial();
    daily->CompleteDay(3, 5, 2024);
    daily->CompleteDay(15, 5, 2024);  // today, already won
    openCalendar();
    const MonthChallengePanel& page = calendar().visible();
    EXPECT_EQ(page.month, 5);
    // Weeks begin on Sunday, so a month starting on Wednesday needs three blanks, for Sunday to
    // Tuesday, before its 31 days.
    EXPECT_EQ(page.listItemDay.size(), 3u + 31u);  // May 2024 starts on a Wednesday
    const CellState s = cells(page);
    EXPECT_EQ(s.blanks, 3);
    // Days after the 15th lie in the future and the 15th itself is won, so the choice ends at the
    // 14th.
    std::vector<int> expected = range(1, 14);
    expected.erase(expected.begin() + 2);  // the 3rd is won
    EXPECT_EQ(s.selectable, expected);
    EXPECT_EQ(s.complete, (std::vector<int>{3, 15}));
    EXPECT_EQ(s.selected, 14);  // the latest day still open
    EXPECT_EQ(textOf(page.textStar), "2/31");
    EXPECT_TRUE(shown(page.buttonHelp));
}

TEST_F(DailyCalendar, TodayIsPlayedFreeAndAMissedDayNeedsAVideoWhenTheSettingSaysSo) {
    finishTutorial();
    struct Case {
        int miss;
        int day;
        bool video;
    };
    // The setting matters only for the 9th, a missed day: with 0 it is free, with 1 it costs a
    // video. The 15th is today and stays free under both settings.
    for (const Case c : {Case{0, 15, false}, Case{0, 9, false}, Case{1, 15, false}, Case{1, 9, true}}) {
        SCOPED_TRACE(std::to_string(c.miss) + " " + std::to_string(c.day));
        store.setInt("VIDEO_PLAY_DAILY_CHALLENGE_MISS", c.miss);
        openCalendar();
        ItemDay* cell = calendar().visible().ItemFor(c.day);
        ASSERT_TRUE(cell);
        ASSERT_TRUE(cell->buttonSelect->click());
        EXPECT_EQ(shown(calendar().buttonPlay), !c.video);
        EXPECT_EQ(shown(calendar().buttonPlayVideo), c.video);
        startedDays.clear();
        if (c.video) {
            // Closing the video early plays nothing; watching it plays the day.
            ASSERT_TRUE(click(calendar().node(), "ButtonPlayVideo"));
            video().CloseEarly();
            EXPECT_TRUE(startedDays.empty());
            ASSERT_TRUE(click(calendar().node(), "ButtonPlayVideo"));
            video().Finish();
        } else {
            ASSERT_TRUE(click(calendar().node(), "ButtonPlay"));
        }
        // One entry is expected even in the video case, where the first video was closed early and
        // only the second one watched to its end.
        EXPECT_EQ(startedDays, std::vector<int>{ItemDay::Date(c.day, 5, 2024)});
        EXPECT_FALSE(ui->IsShown("DailyChallengePanel"));
        EXPECT_TRUE(ui->IsShown("GameplayPanel"));
        // The started level is closed so that the next case opens the calendar over no running
        // game.
        ui->ActiveGameplayPanel(false);
    }
}

TEST_F(DailyCalendar, ArrowsRunFromTheFirstOpenMonthToTheCurrentOneAndBothPagesStayFullMidSlide) {
    finishTutorial();
    daily->setTimeFirstOpen(platform::ToLocal(atLocal(2024, 4, 20, 9)));
    daily->CompleteDay(28, 4, 2024);
    openCalendar();
    EXPECT_TRUE(shown(calendar().buttonPrevious));
    EXPECT_FALSE(shown(calendar().buttonNext));
    calendar().PreviousMonth();
    frames(3);
    // Three frames into the move, both pages are still on screen, which is what the cell counts
    // below rely on.
    ASSERT_TRUE(calendar().sliding());
    // The page sliding out keeps its cells while the new one slides in.
    EXPECT_EQ(calendar().visible().listItemDay.size(), 34u);
    EXPECT_EQ(calendar().other().listItemDay.size(), 30u + 1u);  // April 2024 starts on a Monday
    EXPECT_FALSE(shown(calendar().buttonPrevious));
    seconds(0.3f);
    EXPECT_FALSE(calendar().sliding());
    EXPECT_EQ(calendar().month, 4);
    EXPECT_FALSE(shown(calendar().buttonPrevious));  // the first month after the first opening
    EXPECT_TRUE(shown(calendar().buttonNext));
    const CellState april = cells(calendar().visible());
    EXPECT_EQ(april.complete, std::vector<int>{28});
    // April is over, so its last day is the latest one still open; the win on the 28th does not
    // get in the way.
    EXPECT_EQ(april.selected, 30);
    // No month before the first opening, none after this one.
    calendar().PreviousMonth();
    // The method is called directly although its arrow is hidden, so the limit has to hold in the
    // move itself and not just in the button.
    EXPECT_FALSE(calendar().sliding());
    calendar().NextMonth();
    seconds(0.3f);
    EXPECT_EQ(calendar().month, 5);
    calendar().NextMonth();
    EXPECT_FALSE(calendar().sliding());
}

TEST_F(DailyCalendar, AFirstOpeningInTheFutureCountsAsToday) {
    finishTutorial();
    // The first opening is set after the current date, as a changed device clock could do. The
    // range of months then shrinks to May 2024, with no arrow on either side.
    daily->setTimeFirstOpen(platform::ToLocal(atLocal(2025, 1, 1, 9)));
    openCalendar();
    EXPECT_FALSE(shown(calendar().buttonPrevious));
    EXPECT_FALSE(shown(calendar().buttonNext));
    calendar().PreviousMonth();
    EXPECT_FALSE(calendar().sliding());
}

TEST_F(DailyCalendar, MidnightWithTheCalendarOpenMovesToday) {
    finishTutorial();
    store.setInt("VIDEO_PLAY_DAILY_CHALLENGE_MISS", 1);
    setClock(atLocal(2024, 5, 31, 23, 59));
    openCalendar();
    EXPECT_EQ(cells(calendar().visible()).selected, 31);
    EXPECT_TRUE(shown(calendar().buttonPlay));
    EXPECT_FALSE(shown(calendar().buttonNext));
    // The clock goes from 23:59 to 00:01 on 1 June with the screen open. The chosen day stays, but
    // it now costs a video, and the arrow to June appears.
    platform::WallClock::Step(minutes{2});
    frames(2);
    // 31 May is a missed day now, June has begun.
    EXPECT_EQ(cells(calendar().visible()).selected, 31);
    EXPECT_TRUE(shown(calendar().buttonPlayVideo));
    EXPECT_TRUE(shown(calendar().buttonNext));
}

TEST_F(DailyCalendar, PlayRechecksTheChosenDay) {
    finishTutorial();
    setClock(atLocal(2024, 5, 31, 23, 59));
    openCalendar();
    // Won elsewhere (another device's record, a restart) after the page was built.
    daily->CompleteDay(31, 5, 2024);
    // The cell is given the new record while the page still has the 31st chosen. Pressing play
    // must notice the win, start nothing and move the choice to the 30th.
    calendar().visible().ItemFor(31)->monthChallenge = *daily->GetMonthChallenge(5, 2024);
    ASSERT_TRUE(click(calendar().node(), "ButtonPlay"));
    EXPECT_TRUE(startedDays.empty());
    EXPECT_EQ(cells(calendar().visible()).selected, 30);
}

TEST_F(DailyCalendar, AfterAWinTheStarFliesToTheWonDay) {
    finishTutorial();
    // CompleteDayPlaying credits the day set here, so this has to come first. The 2nd is won
    // directly and serves as the older star that is counted from the start.
    daily->SetDayPlay(12, 5, 2024);
    daily->CompleteDay(2, 5, 2024);
    daily->CompleteDayPlaying();
    ui->ActiveDailyChallengePanel(true);
    frames(2);
    DailyChallengePanel& panel = calendar();
    EXPECT_FALSE(daily->IsPlayingDailyMode());
    EXPECT_TRUE(panel.claiming());
    EXPECT_TRUE(shown(panel.starEffect));
    EXPECT_EQ(textOf(panel.visible().textStar), "1/31");  // one less until the star lands
    EXPECT_FALSE(shown(panel.visible().ItemFor(12)->completeImage));
    EXPECT_FALSE(shown(panel.buttonPlay));
    EXPECT_FALSE(shown(panel.buttonPrevious));
    // Half a second in, the star has grown to 1.3 times its size. The next wait brings the total
    // to 1.9 s, by which time it has landed, and the count and the cell's mark catch up.
    seconds(0.5f);
    EXPECT_NEAR(panel.starEffect->localScale().x, 1.3f, 0.02f);
    seconds(1.4f);
    EXPECT_FALSE(panel.claiming());
    EXPECT_FALSE(shown(panel.starEffect));
    EXPECT_EQ(textOf(panel.visible().textStar), "2/31");
    EXPECT_TRUE(shown(panel.visible().ItemFor(12)->completeImage));
    EXPECT_EQ(cells(panel.visible()).selected, 15);
    EXPECT_TRUE(shown(panel.buttonPlay));
}

TEST_F(DailyCalendar, TheTutorialOpensOnTheFirstVisitAndItsLastPageStartsToday) {
    // The tutorial flag is left unset, so opening the calendar brings up the tutorial as well.
    openCalendar();
    ASSERT_TRUE(ui->IsShown("TutorialDailyChallengePanel"));
    TutorialDailyChallengePanel& tutorial = *ui->TutorialDailyChallengePanelUI();
    seconds(0.4f);
    EXPECT_EQ(tutorial.currentPage, 0);
    // The two presses follow each other without a frame between them, and both must count: the
    // tutorial ends on page 2, its third and last.
    ASSERT_TRUE(click(tutorial.node(), "ButtonNext"));
    ASSERT_TRUE(click(tutorial.node(), "ButtonNext"));
    seconds(0.6f);
    EXPECT_EQ(tutorial.currentPage, 2);
    EXPECT_TRUE(startedDays.empty());
    ASSERT_TRUE(click(tutorial.node(), "ButtonNext"));
    EXPECT_TRUE(daily->IsFinishTutDailyChallenege());
    // The third press marks the tutorial as seen and starts today's level, replacing the calendar
    // with the game.
    EXPECT_EQ(startedDays, std::vector<int>{ItemDay::Date(15, 5, 2024)});
    EXPECT_FALSE(ui->IsShown("DailyChallengePanel"));
    EXPECT_TRUE(ui->IsShown("GameplayPanel"));
    seconds(0.5f);
    EXPECT_FALSE(ui->IsShown("TutorialDailyChallengePanel"));

    // Opened again from a month's help button: its last page only closes it.
    ui->ActiveGameplayPanel(false);
    openCalendar();
    EXPECT_FALSE(ui->IsShown("TutorialDailyChallengePanel"));
    ASSERT_TRUE(click(calendar().node(), "ButtonHelp"));
    frames(2);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(click(tutorial.node(), "ButtonNext"));
    seconds(0.5f);
    EXPECT_FALSE(ui->IsShown("TutorialDailyChallengePanel"));
    // The single entry is the start from the first visit; three presses this time added none.
    EXPECT_EQ(startedDays.size(), 1u);
    EXPECT_TRUE(ui->IsShown("DailyChallengePanel"));
}

TEST_F(DailyCalendar, ClosingReturnsEveryCellAndTheCollectionClearsTheDayInPlay) {
    finishTutorial();
    openCalendar();
    ASSERT_TRUE(click(calendar().node(), "ButtonClose"));
    EXPECT_TRUE(ui->IsShown("HomePanel"));
    // Closing empties the page's list, so cells from one visit do not pile up in the next.
    EXPECT_TRUE(calendar().visible().listItemDay.empty());
    openCalendar();
    // A day is put in play by hand to show that going to the collection drops it.
    daily->SetDayPlay(3, 5, 2024);
    ASSERT_TRUE(click(calendar().node(), "ButtonCollection"));
    EXPECT_FALSE(daily->IsPlayingDailyMode());
    EXPECT_TRUE(ui->IsShown("DailyChallengeCollectionPanel"));
    auto& collection = *ui->DailyChallengeCollectionPanelUI();
    ASSERT_TRUE(click(collection.node(), "ButtonBack"));
    EXPECT_TRUE(ui->IsShown("DailyChallengePanel"));
    EXPECT_EQ(collection.monthEntries(), 0u);
}

// Years newest first, each with its quarters (q: months); -1 is an empty filler quarter.
std::string describe(const std::vector<DailyChallengeCollectionPanel::YearEntry>& years) {
    std::string out;
    for (const auto& y : years) {
        out += std::to_string(y.year) + "[";
        for (const auto& q : y.quarters) {
            out += std::to_string(q.quarter) + ":";
            for (int m : q.months) out += std::to_string(m) + ",";
            out += " ";
        }
        out += "] ";
    }
    return out;
}

// Quarters count from 0, so month 11 falls in (11 - 1) / 3 = 3. The filler appears where the whole
// layout has a single quarter, but not for a lone quarter beside another year. A first opening
// later than now is treated as now.
TEST(DailyCollectionLayout, MonthsFromTheFirstOpeningGroupedByQuarterAndYear) {
    struct Case {
        const char* what;
        int firstMonth, firstYear, nowMonth, nowYear;
        const char* layout;
    };
    const Case cases[] = {
        {"across the new year", 11, 2023, 1, 2024, "2024[0:1, ] 2023[3:11,12, ] "},
        {"one month: a filler quarter", 5, 2024, 5, 2024, "2024[1:5, -1: ] "},
        {"a whole year", 1, 2024, 12, 2024, "2024[0:1,2,3, 1:4,5,6, 2:7,8,9, 3:10,11,12, ] "},
        {"first opening in the future", 3, 2025, 5, 2024, "2024[1:5, -1: ] "},
        {"two years apart", 12, 2022, 2, 2024,
         "2024[0:1,2, ] 2023[0:1,2,3, 1:4,5,6, 2:7,8,9, 3:10,11,12, ] 2022[3:12, ] "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(describe(DailyChallengeCollectionPanel::Layout(c.firstMonth, c.firstYear,
                                                                 c.nowMonth, c.nowYear)),
                  c.layout);
    }
    auto two = DailyChallengeCollectionPanel::Layout(11, 2023, 1, 2024);
    // The base height holds one quarter, as for January 2024 alone. A full year has four, so three
    // steps are added.
    EXPECT_EQ(two[0].height(), DailyChallengeCollectionPanel::kBaseHeight);
    auto full = DailyChallengeCollectionPanel::Layout(1, 2024, 12, 2024);
    EXPECT_EQ(full[0].height(), DailyChallengeCollectionPanel::kBaseHeight +
                                    3 * DailyChallengeCollectionPanel::kQuarterStep);
}

TEST_F(DailyCalendar, TheCollectionShowsACupPerMonthSinceTheFirstOpening) {
    setClock(atLocal(2024, 1, 10, 9));
    daily->setTimeFirstOpen(platform::ToLocal(atLocal(2023, 11, 5, 9)));
    ui->ActiveDailyChallengeCollectionPanel(true);
    frames(2);
    auto& collection = *ui->DailyChallengeCollectionPanelUI();
    // November, December and January make three cups. Hiding the panel takes them away again.
    EXPECT_EQ(collection.monthEntries(), 3u);
    ui->ActiveDailyChallengeCollectionPanel(false);
    EXPECT_EQ(collection.monthEntries(), 0u);
}

}  // namespace
}  // namespace tt::ui::test

namespace tt::ui::test {
namespace {

using DailyButton = DailySpinFixture;

TEST_F(DailyButton, OpensTheCalendarOrTodayAsTheProgressSays) {
    struct Case {
        const char* what;
        int levelUnlock;
        bool tutorialDone, todayWon;
        bool calendar, started;
    };
    const Case cases[] = {
        {"below the unlock level", 11, true, false, false, false},
        {"the tutorial still to see", 12, false, false, true, false},
        {"today already won", 12, true, true, true, false},
        {"today to play", 12, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one fixture, so the tutorial flag and the won days are cleared before a
        // case sets its own.
        store.remove(modes::DailyChallengeData::kFinishTutKey);
        if (c.tutorialDone) finishTutorial();
        daily->challengeDataComplete = {};
        if (c.todayWon) daily->CompleteDay(15, 5, 2024);
        levelUnlock = c.levelUnlock;
        startedDays.clear();
        // A day left in play from before must not be picked up: the started day below has to be
        // the 15th, not the 3rd.
        daily->SetDayPlay(3, 5, 2024);
        ui->ActiveHomePanel(true);
        PressDailyButton(*ui);
        frames(1);
        EXPECT_EQ(ui->IsShown("DailyChallengePanel"), c.calendar);
        EXPECT_EQ(!startedDays.empty(), c.started);
        if (c.started) {
            EXPECT_EQ(startedDays[0], ItemDay::Date(15, 5, 2024));
        }
        if (c.calendar) {
            EXPECT_FALSE(ui->IsShown("HomePanel"));
        }
        // A case may have opened the calendar, the tutorial or the game, so the three are closed
        // before the next one.
        ui->ActiveDailyChallengePanel(false);
        ui->ActiveTutorialDailyChallengePanel(false);
        ui->ActiveGameplayPanel(false);
    }
}

}  // namespace
}  // namespace tt::ui::test
