/*
 * Tests ListenerArray with a Recorder that logs its number into a shared vector and returns its
 * handles flag. Adding a listener twice, or adding null, gives one call. Calls run from the last
 * listener added to the first. callAny calls every listener even after one returns true, and
 * reports whether any did. A listener added during a call is reached only on the next call.
 */
#include "ui/controls/ListenerArray.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
struct Recorder
{
    int name;
    std::vector<int>* calls;
    bool handles = false;

    bool hear()
    {
        calls->push_back (name);
        return handles;
    }
};
} // namespace

TEST (ControlsListenerArray, AddingTwiceNotifiesOnce)
{
    std::vector<int> calls;
    Recorder a { 1, &calls };
    ListenerArray<Recorder> list;
    list.add (&a);
    list.add (&a);
    list.add (nullptr);
    list.call ([] (Recorder& r) { r.hear(); });
    EXPECT_EQ (calls, std::vector<int> ({ 1 }));
}

TEST (ControlsListenerArray, LastAddedIsCalledFirst)
{
    std::vector<int> calls;
    Recorder a { 1, &calls }, b { 2, &calls }, c { 3, &calls };
    ListenerArray<Recorder> list;
    list.add (&a);
    list.add (&b);
    list.add (&c);
    list.call ([] (Recorder& r) { r.hear(); });
    EXPECT_EQ (calls, std::vector<int> ({ 3, 2, 1 }));
}

TEST (ControlsListenerArray, EveryListenerHearsAKeyAndOneHandlingIsEnough)
{
    struct Case { bool firstHandles, secondHandles, handled; };
    for (const auto& c : { Case { false, true, true }, Case { true, false, true }, Case { false, false, false } })
    {
        std::vector<int> calls;
        Recorder first { 1, &calls, c.firstHandles }, second { 2, &calls, c.secondHandles };
        ListenerArray<Recorder> list;
        list.add (&first);
        list.add (&second);
        EXPECT_EQ (list.callAny ([] (Recorder& r) { return r.hear(); }), c.handled);
        // Second is called before first, and first is still called even when second has handled
        // the call.
        EXPECT_EQ (calls, std::vector<int> ({ 2, 1 }));
    }
}

TEST (ControlsListenerArray, ListenerAddedDuringACallHearsTheNextEventOnly)
{
    std::vector<int> calls;
    Recorder late { 9, &calls };
    ListenerArray<Recorder> list;
    Recorder first { 1, &calls };
    list.add (&first);
    // Late joins during the first call, yet the first call's log holds only 1.
    list.call ([&] (Recorder& r) { r.hear(); list.add (&late); });
    EXPECT_EQ (calls, std::vector<int> ({ 1 }));
    list.call ([] (Recorder& r) { r.hear(); });
    EXPECT_EQ (calls, std::vector<int> ({ 1, 9, 1 }));
}
