#include "platform/engine/render/Drawable.h"

#include "platform/engine/render/RenderTarget.h"

namespace tt::platform {

void DrawContext::submit(const Texture* texture, const TriangleBatch& batch) {
    if (batch.empty()) {
        return;
    }
    if (clip_.empty()) {
        target_.drawTriangles(texture, batch);
        ++submitted_;
        return;
    }
    scratch_.clear();
    clipToConvex(batch, clip_, scratch_);
    if (!scratch_.empty()) {
        target_.drawTriangles(texture, scratch_);
        ++submitted_;
    }
}

} // namespace tt::platform
