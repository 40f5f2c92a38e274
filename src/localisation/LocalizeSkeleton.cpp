#include "localisation/LocalizeSkeleton.h"

#include "localisation/LocalizeManager.h"
#include "platform/engine/scene/Node.h"

namespace tt::localisation {

void LocalizeSkeleton::onEnable() {
    LocalizeManager* manager = LocalizeManager::Instance();
    auto* target = node().getComponent<SkeletonDataTarget>();
    if (manager == nullptr || target == nullptr) return;
    target->setSkeletonData(manager->LocalizeAnimation(path, false));
    target->initializeSkeleton();
}

} // namespace tt::localisation
