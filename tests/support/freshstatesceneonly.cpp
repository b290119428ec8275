// The fresh process's state of the scene's own test program, which links the scene alone:
// the scene's share is all of it (freshstatescene.h).
#include "support/freshstatescene.h"
#include "support/testutil.h"

// Names are written out in full and the functions are static members of a named struct:
// this file is compiled in one batch with test files.
struct FreshSceneProcessState
{
    FreshSceneProcessState()
    {
        TestUtil::ProcessStateHooks().takeDown = &TestUtil::TakeDownSceneState;
        TestUtil::ProcessStateHooks().build = &TestUtil::BuildSceneState;
    }
};

static FreshSceneProcessState registerFreshSceneProcessState;
