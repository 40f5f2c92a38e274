#pragma once

// The chest of the victory screen: it flies in from the chest bar's icon, shakes, opens, lays
// out its items, and grants them (doubled by a rewarded video when offered) at the claim.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/EconomyTypes.h"
#include "economy/RewardTables.h"
#include "platform/engine/anim/SkeletonAnimation.h"
#include "platform/engine/render/Text.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NodeHandle.h"

namespace tt::ui {

class UIManager;

// One item of an opened chest: its resource's icon and "x" with the amount.
class ChestItem : public platform::Component {
public:
    platform::NodeHandle iconRedo, iconHint, iconDrain, iconAddTube, iconCoin;
    platform::WeakRef<platform::Text> textNumberBuff;
    economy::TypeResource typeResource = economy::TypeResource::None;

    void SetData(economy::TypeResource type, int number);
};

class ChestRewardPanel : public platform::Component {
public:
    // The chest's clips: "shake" and "open" (the lid comes off).
    static std::shared_ptr<const platform::SkeletonData> ChestSkeleton();
    // Horizontal spacing of n items in the item anchor's units.
    static float ItemSpacing(int n) { return n == 2 ? 30.0f : 20.0f; }

    explicit ChestRewardPanel(UIManager& ui) : ui(ui) {}
    static ChestRewardPanel& Build(UIManager& ui, platform::Node& root);

    // Opens a chest whose picture starts at `position` (world) and `scale`.
    void ShowReward(economy::DataGiftBox data, platform::Vec3 position, float scale,
                    std::function<void()> callback);
    void ShowButtonClaimOrClaimX2();
    // Grants multiplier x the contents, once per opening, then closes.
    void ClaimChest(int multiplier);
    void OnClickX2();

    economy::DataGiftBox dataRewardChest;
    std::function<void()> callback;
    platform::WeakRef<platform::SkeletonAnimation> chestAnimation;
    std::string openSound = "chest_open";
    platform::NodeHandle itemAnchor;
    std::vector<platform::WeakRef<ChestItem>> chestItems;
    platform::NodeHandle buttonX2, buttonClaim, buttonClaimLate;
    float claimLateScale = 1.3f;

protected:
    void onDisable() override;

private:
    UIManager& ui;
    bool claimed = false;
    bool videoAsked = false;
};

}  // namespace tt::ui
