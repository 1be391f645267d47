#ifndef _Algo_ThreadSafeReShape_HeaderFile
#define _Algo_ThreadSafeReShape_HeaderFile

#include <Base_Macro.hxx>

#include <ShapeBuild_ReShape.hxx>

#include <TopoDS_TShape.hxx>

#include <mutex>
#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

//! The kernel's re-shape context made safe for concurrent recording: several
//! healing tasks record their replacements into one context at once. Each
//! public operation holds one recursive mutex for its whole duration; it is
//! recursive because the kernel's Apply works through this object's own
//! virtual operations on the same thread.
//! ModeConsiderLocation hands out a reference read without the lock: set the
//! mode before the context is shared.
//! The kernel's healing also records through CopyVertex, which calls the
//! protected replace: replace is locked as well. IsNewShape, History and
//! Merge are not virtual and stay unlocked; the face fixing never calls
//! IsNewShape or Merge, and History only after the parallel passes.
//!
//! A task that makes many small queries and records (a face fix makes dozens)
//! would hold the lock in turns with every other task. It can work instead on
//! a task context: a private context that starts from this context's records
//! about one shape and everything it is replaced by, takes the task's
//! records without any lock, and hands them over in one locked step
//! (Commit), in the order they were made. This is sound while no other task
//! records about the same sub-shapes meanwhile, which the callers ensure.
//!
//! Apply refuses, with a kernel failure, a history that would never end: a
//! replacement that leads back to a shape being applied, or holds it.
//! The context stays refused afterwards, so healing that caught the
//! failure inside cannot go on with it.
//!
//! The kernel's healing applies the context to the same shapes again and
//! again (a body after each stage, an edge at each step of a wire repair),
//! and most of them hold nothing recorded. With the location mode on,
//! whether anything below a shape is recorded depends on its TShape only:
//! Apply remembers the TShapes it walked through without finding a record
//! and answers for them at once, until a record about one of them is made.
class VELTO_EXPORT Algo_ThreadSafeReShape : public ShapeBuild_ReShape
{
public:
    //! The shapes whose application is under way, outermost first.
    struct Path
    {
        std::vector<TopoDS_Shape> myShapes;
        bool                      myIsBroken = false;
        size_t                    myDeepest  = 0;     //!< the most shapes the path held since the last look
        bool                      myIsKept   = false; //!< whether the last application found nothing recorded

        //! The TShapes under which nothing is recorded (each kept alive here,
        //! so that no other TShape takes its address), with the depth of
        //! the shapes below them. Vertices are listed too, though never
        //! looked up, so that a record about one clears the list.
        std::unordered_map<const TopoDS_TShape*, std::pair<opencascade::handle<TopoDS_TShape>, size_t>> myKept;

        //! Forgets what was kept when theShape was kept or lies below a kept shape.
        void Forget (const TopoDS_Shape& theShape)
        {
            if (!myKept.empty() && !theShape.IsNull() && myKept.count (theShape.TShape().get()) > 0) {
                myKept.clear();
            }
        }
    };

    Algo_ThreadSafeReShape() {}

    //! A private context for one task on theShape: it holds this context's
    //! records about theShape's sub-shapes and about what replaces them,
    //! with the same location mode.
    opencascade::handle<ShapeBuild_ReShape> NewTaskContext (const TopoDS_Shape& theShape);

    //! A context of its own for one thread, not shared: it applies
    //! replacements as this one does (copying a shape only once one of its
    //! sub-shapes changed, answering at once for shapes found unchanged) and
    //! otherwise behaves as the kernel's context, without any lock.
    static opencascade::handle<ShapeBuild_ReShape> NewSerialContext();

    //! Records what the task context recorded since it was made, in order.
    void Commit (const opencascade::handle<ShapeBuild_ReShape>& theTaskContext);

    void Clear() override;

    void Remove (const TopoDS_Shape& theShape) override;

    void Replace (const TopoDS_Shape& theShape, const TopoDS_Shape& theNewShape) override;

    Standard_Boolean IsRecorded (const TopoDS_Shape& theShape) const override;

    TopoDS_Shape Value (const TopoDS_Shape& theShape) const override;

    Standard_Integer Status (const TopoDS_Shape& theShape, TopoDS_Shape& theNewShape,
                             const Standard_Boolean theLast = Standard_False) override;

    TopoDS_Shape Apply (const TopoDS_Shape& theShape, const TopAbs_ShapeEnum theUntil = TopAbs_SHAPE) override;

    Standard_Boolean& ModeConsiderLocation() override;

    TopoDS_Shape Apply (const TopoDS_Shape& theShape, const TopAbs_ShapeEnum theUntil,
                        const Standard_Integer theBuildMode) override;

    Standard_Boolean Status (const ShapeExtend_Status theStatus) const override;

    DEFINE_STANDARD_RTTIEXT (Algo_ThreadSafeReShape, ShapeBuild_ReShape)

protected:
    void replace (const TopoDS_Shape& theShape, const TopoDS_Shape& theNewShape, const TReplacementKind theKind) override;

private:
    mutable std::recursive_mutex myMutex;
    Path                         myPath; //!< guarded by the mutex
};

}
}

#endif
