#pragma once

namespace tt::play {

// The four players of level play. Defaults are silent.
class PlaySounds {
public:
    virtual ~PlaySounds() = default;
    virtual int PourClipCount() const { return 0; }
    virtual void PlayPour(int clip) { (void)clip; }
    virtual void StopPour() {}
    virtual void PlaySelect() {}
    virtual void PlayExtraTube() {}
    virtual void PlayUndo() {}
};

}  // namespace tt::play
