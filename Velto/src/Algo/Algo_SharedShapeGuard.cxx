/*
 * Makes threads take turns on the faces and edges of a shape through one process-wide table of raw
 * pointers to held subshapes. The constructor gathers its pointers without the lock, then tests
 * and inserts them under one hold of the mutex, so no other guard can slip in between. The
 * destructor removes the same list and wakes the waiters. A null shape, or one without faces and
 * edges, leaves the table untouched.
 */
#include <Algo_SharedShapeGuard.hxx>

#include <TopExp_Explorer.hxx>
#include <TopoDS_TShape.hxx>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <unordered_set>

namespace velto {
namespace internal {

namespace {

//! The subshapes held by the guards of all threads.
struct Algo_SharedShapeGuard_Table
{
    std::mutex                                Mutex;
    std::condition_variable                   Released;
    std::unordered_set<const TopoDS_TShape*>  Held;
};

Algo_SharedShapeGuard_Table& Algo_SharedShapeGuard_TheTable()
{
    static Algo_SharedShapeGuard_Table aTable;
    return aTable;
}

} // namespace

Algo_SharedShapeGuard::Algo_SharedShapeGuard (const TopoDS_Shape& theShape)
{
    if (theShape.IsNull()) {
        return;
    }
    for (const TopAbs_ShapeEnum aType : { TopAbs_FACE, TopAbs_EDGE }) {
        for (TopExp_Explorer anExp (theShape, aType); anExp.More(); anExp.Next()) {
            myShapes.push_back (anExp.Current().TShape().get());
        }
    }
    // The explorer meets an edge once per face using it: a box yields 6 faces and 24 edge visits,
    // of which 18 pointers remain.
    std::sort (myShapes.begin(), myShapes.end());
    myShapes.erase (std::unique (myShapes.begin(), myShapes.end()), myShapes.end());
    if (myShapes.empty()) {
        return;
    }
    Algo_SharedShapeGuard_Table& aTable = Algo_SharedShapeGuard_TheTable();
    std::unique_lock<std::mutex> aLock (aTable.Mutex);
    aTable.Released.wait (aLock, [&] {
        return std::none_of (myShapes.begin(), myShapes.end(),
                             [&] (const TopoDS_TShape* theShape) { return aTable.Held.count (theShape) != 0; });
    });
    aTable.Held.insert (myShapes.begin(), myShapes.end());
}

Algo_SharedShapeGuard::~Algo_SharedShapeGuard()
{
    if (myShapes.empty()) {
        return;
    }
    Algo_SharedShapeGuard_Table& aTable = Algo_SharedShapeGuard_TheTable();
    {
        const std::lock_guard<std::mutex> aLock (aTable.Mutex);
        for (const TopoDS_TShape* aShape : myShapes) {
            aTable.Held.erase (aShape);
        }
    }
    // Waiters wait for different subshapes, so waking just one could pick a thread that is still
    // blocked.
    aTable.Released.notify_all();
}

} // namespace internal
} // namespace velto
