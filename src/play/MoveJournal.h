#pragma once

// Told around everything that can change a level's board or its counters (a pour, a drain, a
// power-up, a set-up), so the running level can be saved once per move, with every counter the
// move changed, in one write. Calls nest; only the outermost pair reaches the journal.

namespace tt::play {

class MoveJournal {
public:
    virtual ~MoveJournal() = default;
    virtual void BeginMove() = 0;
    virtual void EndMove() = 0;
};

}  // namespace tt::play
