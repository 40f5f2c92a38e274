/*
 * Looks up the data with returnMissing false, so English stands in for a missing language; setData
 * may still get null, and initialize runs after it either way.
 */
#include "localisation/LocalizeSkeleton.h"

#include "localisation/LocalizeManager.h"
#include "platform/engine/anim/SkeletonAnimation.h"
#include "platform/engine/scene/Node.h"

namespace tt::localisation {

void LocalizeSkeleton::onEnable() {
    LocalizeManager* manager = LocalizeManager::Instance();
    auto* skeleton = node().getComponent<platform::SkeletonAnimation>();
    if (manager == nullptr || skeleton == nullptr) return;
    skeleton->setData(manager->LocalizeAnimation(path, false));
    skeleton->initialize();
}

}  // namespace tt::localisation
