#pragma once

// The reward card of the victory screen: in card mode a face-down card turns over to show
// coins, a skin or a theme; in level mode the skin or theme a level has just unlocked is
// presented. A free item is owned at the reveal; one that is not stays locked unless its
// video is watched.

#include <functional>
#include <memory>

#include "economy/EconomyTypes.h"
#include "platform/engine/anim/SkeletonAnimation.h"
#include "platform/engine/render/Text.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NodeHandle.h"

namespace tt::ui {

class UIManager;

class CardRewardPamel : public platform::Component {
public:
    // The card's clip "turn", which raises "face" when the card shows its face.
    static std::shared_ptr<const platform::SkeletonData> CardSkeleton();

    explicit CardRewardPamel(UIManager& ui) : ui(ui) {}
    static CardRewardPamel& Build(UIManager& ui, platform::Node& root);

    void ShowCardReward(economy::TypeResource type, int idOrNumber, platform::Vec3 position,
                        float scale, std::function<void()> callback);
    void UnlockSkinTheme(economy::TypeResource type, int id, platform::Vec3 position, float scale,
                         std::function<void()> callback);
    void ActiveCardTheme();
    void ShowButtonClaimOrClaimX2();
    // Once per opening: pays m x the coins of a coin card, then closes.
    void ClaimCard(int multiplier);
    void EquipAndClose();
    void OnClickVideoUnlock();
    void OnClickX2Coin();

    economy::TypeResource typeResource = economy::TypeResource::Coin;
    int idOrNumber = 0;
    std::function<void()> callback;
    platform::WeakRef<platform::SkeletonAnimation> cardAnimation;
    platform::NodeHandle unlockRoot;
    platform::NodeHandle coinFace, skinFace, themeFace, skinSlot, themePicture;
    platform::WeakRef<platform::Text> textCoin, textX2Coin;
    platform::NodeHandle buttonEquip, buttonVideoUnlock, buttonX2Coin, buttonClaim,
        buttonClaimLate;
    float claimLateScale = 1.3f;

protected:
    void awake() override;
    void onDisable() override;

private:
    bool free() const;
    void claimItem();
    void flipIn(const platform::NodeHandle& face);
    void popChosen(const platform::NodeHandle& chosen, float delay);
    void showItemPicture();
    bool finish();

    UIManager& ui;
    bool closed = false;
    bool videoAsked = false;
    bool unlockView = false;
    platform::Vec3 unlockRestPosition{};
    platform::Vec3 unlockRestScale{1.0f, 1.0f, 1.0f};
    float restFaceScale = 1.0f;
};

}  // namespace tt::ui
