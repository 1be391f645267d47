#include <Algo_ThreadSafeReShape.hxx>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <NCollection_Map.hxx>
#include <ShapeBuild_Edge.hxx>
#include <ShapeExtend.hxx>
#include <Standard_Failure.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <algorithm>
#include <vector>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (Algo_ThreadSafeReShape, ShapeBuild_ReShape)

namespace {

//! Deeper nesting of shapes and replacements than any body has: the
//! recursion would end on the thread's stack first (a worker thread's stack
//! holds a few thousand levels).
const size_t Algo_ThreadSafeReShape_MaxDepth = 1000;

//! Marks a shape as being applied for as long as its application runs. A
//! shape met again inside its own application (a replacement that leads
//! back to the shape, or holds it) would be applied without end: that
//! history is refused with a kernel failure, which the readers catch to
//! keep the body unhealed.
class Algo_ThreadSafeReShapePathScope
{
public:
    Algo_ThreadSafeReShapePathScope (Algo_ThreadSafeReShape::Path& thePath, const TopoDS_Shape& theShape)
        : myPath (thePath)
    {
        if (myPath.myIsBroken) {
            throw Standard_Failure ("Shape healing: the recorded replacements lead back to the shapes they replace");
        }
        for (const TopoDS_Shape& aShape : myPath.myShapes) {
            if (aShape.IsEqual (theShape)) {
                myPath.myIsBroken = true;
                throw Standard_Failure ("Shape healing: the recorded replacements lead back to the shapes they replace");
            }
        }
        if (myPath.myShapes.size() >= Algo_ThreadSafeReShape_MaxDepth) {
            myPath.myIsBroken = true;
            throw Standard_Failure ("Shape healing: the recorded replacements nest too deeply");
        }
        myPath.myShapes.push_back (theShape);
        myPath.myDeepest = std::max (myPath.myDeepest, myPath.myShapes.size());
    }

    ~Algo_ThreadSafeReShapePathScope() { myPath.myShapes.pop_back(); }

    Algo_ThreadSafeReShapePathScope (const Algo_ThreadSafeReShapePathScope&) = delete;
    Algo_ThreadSafeReShapePathScope& operator= (const Algo_ThreadSafeReShapePathScope&) = delete;

private:
    Algo_ThreadSafeReShape::Path& myPath;
};

//! The kernel's ShapeBuild_ReShape::Apply (shape, until), step for step and
//! with the same results and status, except that a shape is copied only
//! once one of its sub-shapes turned out changed. The kernel copies every
//! shape it walks through before it knows, and drops the copy when nothing
//! changed: on a whole body, copying the curve lists of unchanged edges
//! made most of the cost of an Apply. theStatus is the context's status,
//! theApply its (virtual) Apply, theRecord records a shape's result,
//! thePath the shapes whose application is under way. Unlike the kernel's,
//! it refuses a history that leads back to a shape being applied.
//! A shape kept whole (nothing recorded about it or below it, walked to the
//! bottom) is remembered in thePath by its TShape and answered at once the
//! next time, with what the walk would give: the shape itself, the status
//! OK, or the failure of a path nested too deeply. No shape below a kept
//! one can be on the path: the walk down to it would have met a record.
template <typename ApplyFunction, typename RecordFunction>
TopoDS_Shape Algo_ThreadSafeReShapeApply (ShapeBuild_ReShape&           theContext,
                                          Standard_Integer&             theStatus,
                                          Algo_ThreadSafeReShape::Path& thePath,
                                          const ApplyFunction&          theApply,
                                          const RecordFunction&         theRecord,
                                          const TopoDS_Shape&           theShape,
                                          const TopAbs_ShapeEnum        theUntil)
{
    theStatus = ShapeExtend::EncodeStatus (ShapeExtend_OK);
    thePath.myIsKept = false;
    if (theShape.IsNull()) {
        return theShape;
    }
    const Algo_ThreadSafeReShapePathScope aScope (thePath, theShape);
    const size_t aDepth = thePath.myShapes.size();
    const Standard_Boolean isLocated = theContext.ModeConsiderLocation();
    const TopAbs_ShapeEnum aType = theShape.ShapeType();
    if (isLocated && aType < TopAbs_VERTEX) {
        const auto aKept = thePath.myKept.find (theShape.TShape().get());
        if (aKept != thePath.myKept.end()) {
            const size_t aDeepest = aDepth + aKept->second.second;
            if (aDeepest > Algo_ThreadSafeReShape_MaxDepth) {
                thePath.myIsBroken = true;
                throw Standard_Failure ("Shape healing: the recorded replacements nest too deeply");
            }
            thePath.myDeepest = std::max (thePath.myDeepest, aDeepest);
            thePath.myIsKept = true;
            return theShape;
        }
    }
    TopoDS_Shape aNew = theContext.Value (theShape);
    if (aNew.IsNull()) {
        theStatus = ShapeExtend::EncodeStatus (ShapeExtend_DONE2);
        return aNew;
    }
    if ((isLocated && !aNew.IsPartner (theShape)) || (!isLocated && !aNew.IsSame (theShape))) {
        const TopoDS_Shape aResult = theApply (aNew, theUntil);
        thePath.myIsKept = false;
        theStatus |= ShapeExtend::EncodeStatus (ShapeExtend_DONE1);
        return aResult;
    }
    // Whether the shape, walked to the bottom, keeps everything: then it is
    // remembered, with the depth its walk reached below it.
    bool isKept = isLocated && theUntil == TopAbs_SHAPE && aNew.IsEqual (theShape)
               && !theContext.BRepTools_ReShape::IsRecorded (theShape);
    const auto aKeep = [&thePath, &theShape, &isKept] (size_t theHeight) {
        if (isKept) {
            thePath.myKept.emplace (theShape.TShape().get(), std::make_pair (theShape.TShape(), theHeight));
        }
        thePath.myIsKept = isKept;
    };
    if (aType >= theUntil) {
        return aNew;
    }
    if (aType == TopAbs_VERTEX || aType == TopAbs_SHAPE) {
        aKeep (0);
        return theShape;
    }
    // The depth reached below this shape, measured from here.
    const size_t aDeepestBefore = thePath.myDeepest;
    thePath.myDeepest = aDepth;
    // Filled only from the first changed sub-shape on: most shapes walked
    // through keep every sub-shape, and collecting them would cost a copy
    // of each.
    std::vector<TopoDS_Shape> aParts; // what the result holds, in order
    bool             isModified = false;
    size_t           aNbKept = 0; // unchanged sub-shapes before the first change
    Standard_Integer aStatus = theStatus;
    for (TopoDS_Iterator anIt (theShape, Standard_False); anIt.More(); anIt.Next()) {
        const TopoDS_Shape& aSub = anIt.Value();
        aNew = theApply (aSub, theUntil);
        isKept = isKept && thePath.myIsKept;
        if (aNew != aSub) {
            if (ShapeExtend::DecodeStatus (theStatus, ShapeExtend_DONE4)) {
                aStatus |= ShapeExtend::EncodeStatus (ShapeExtend_DONE4);
            }
            if (!isModified) {
                aParts.reserve (aNbKept + 1);
                TopoDS_Iterator aKept (theShape, Standard_False);
                for (size_t k = 0; k < aNbKept && aKept.More(); ++k, aKept.Next()) {
                    aParts.push_back (aKept.Value());
                }
            }
            isModified = true;
        }
        if (aNew.IsNull()) {
            aStatus |= ShapeExtend::EncodeStatus (ShapeExtend_DONE4);
            continue;
        }
        aStatus |= ShapeExtend::EncodeStatus (ShapeExtend_DONE3);
        if (!isModified) {
            ++aNbKept; // the same shape as aSub, of its type
            continue;
        }
        if (aType == TopAbs_COMPOUND || aNew.ShapeType() == aSub.ShapeType()) {
            aParts.push_back (aNew);
            continue;
        }
        int aCount = 0;
        for (TopoDS_Iterator aSubIt (aNew); aSubIt.More(); aSubIt.Next(), ++aCount) {
            if (aSubIt.Value().ShapeType() == aSub.ShapeType()) {
                aParts.push_back (aSubIt.Value());
            } else {
                aStatus |= ShapeExtend::EncodeStatus (ShapeExtend_FAIL1);
            }
        }
        if (aCount == 0) {
            aStatus |= ShapeExtend::EncodeStatus (ShapeExtend_FAIL1);
        }
    }
    if (!isModified) {
        aKeep (thePath.myDeepest - aDepth);
        thePath.myDeepest = std::max (thePath.myDeepest, aDeepestBefore);
        return theShape; // the status stays the last sub-shape's, as the kernel leaves it
    }
    thePath.myDeepest = std::max (thePath.myDeepest, aDeepestBefore);
    thePath.myIsKept = false;
    TopoDS_Shape aResult = theShape.EmptyCopied();
    aResult.Orientation (TopAbs_FORWARD); // the kernel's guard against internal and external shapes
    BRep_Builder aBuilder;
    for (const TopoDS_Shape& aPart : aParts) {
        aBuilder.Add (aResult, aPart);
    }
    if (aType == TopAbs_EDGE) {
        ShapeBuild_Edge().CopyRanges (TopoDS::Edge (aResult), TopoDS::Edge (theShape)); // lost by the copy
    } else if (aType == TopAbs_WIRE || aType == TopAbs_SHELL) {
        aResult.Closed (BRep_Tool::IsClosed (aResult));
    }
    aResult.Orientation (theShape.Orientation());
    theStatus = aStatus;
    theRecord (theShape, aResult);
    return aResult;
}

} // namespace

//! The private context of one task: a plain context that also keeps the
//! list of what it recorded once seeded (a serial context keeps none).
class Algo_ThreadSafeReShapeTask : public ShapeBuild_ReShape
{
public:
    explicit Algo_ThreadSafeReShapeTask (bool theIsKeepingRecords = true) : myIsKeepingRecords (theIsKeepingRecords) {}

    struct Record
    {
        TopoDS_Shape     myShape;
        TopoDS_Shape     myNewShape;
        TReplacementKind myKind;
    };

    //! Seeding records are not handed back.
    void Seed (const TopoDS_Shape& theShape, const TopoDS_Shape& theNewShape)
    {
        BRepTools_ReShape::replace (theShape, theNewShape,
                                    theNewShape.IsNull() ? TReplacementKind_Remove : TReplacementKind_Modify);
        myPath.Forget (theShape);
    }

    const std::vector<Record>& Records() const { return myRecords; }

    using ShapeBuild_ReShape::Apply;
    TopoDS_Shape Apply (const TopoDS_Shape& theShape, const TopAbs_ShapeEnum theUntil) override
    {
        return Algo_ThreadSafeReShapeApply (
          *this, myStatus, myPath, [this] (const TopoDS_Shape& theSub, TopAbs_ShapeEnum theTo) { return Apply (theSub, theTo); },
          [this] (const TopoDS_Shape& theOld, const TopoDS_Shape& theNew) {
              replace (theOld, theNew, theNew.IsNull() ? TReplacementKind_Remove : TReplacementKind_Modify);
          },
          theShape, theUntil);
    }

    DEFINE_STANDARD_RTTI_INLINE (Algo_ThreadSafeReShapeTask, ShapeBuild_ReShape)

protected:
    void replace (const TopoDS_Shape& theShape, const TopoDS_Shape& theNewShape, const TReplacementKind theKind) override
    {
        BRepTools_ReShape::replace (theShape, theNewShape, theKind);
        myPath.Forget (theShape);
        if (myIsKeepingRecords) {
            myRecords.push_back (Record { theShape, theNewShape, theKind });
        }
    }

private:
    bool                         myIsKeepingRecords;
    std::vector<Record>          myRecords;
    Algo_ThreadSafeReShape::Path myPath;
};

opencascade::handle<ShapeBuild_ReShape> Algo_ThreadSafeReShape::NewSerialContext()
{
    return new Algo_ThreadSafeReShapeTask (false);
}

opencascade::handle<ShapeBuild_ReShape> Algo_ThreadSafeReShape::NewTaskContext (const TopoDS_Shape& theShape)
{
    opencascade::handle<Algo_ThreadSafeReShapeTask> aTask = new Algo_ThreadSafeReShapeTask();
    std::lock_guard<std::recursive_mutex> aLock (myMutex);
    aTask->ModeConsiderLocation() = ShapeBuild_ReShape::ModeConsiderLocation();
    // Every sub-shape, and every shape that replaces one, with its own
    // sub-shapes: what Apply and Status of the task may look up.
    NCollection_Map<TopoDS_Shape, TopTools_ShapeMapHasher> aVisited;
    std::vector<TopoDS_Shape> aStack { theShape };
    while (!aStack.empty()) {
        const TopoDS_Shape aShape = aStack.back();
        aStack.pop_back();
        if (aShape.IsNull() || !aVisited.Add (aShape)) {
            continue;
        }
        if (BRepTools_ReShape::IsRecorded (aShape)) {
            const TopoDS_Shape aNew = BRepTools_ReShape::Value (aShape);
            aTask->Seed (aShape, aNew);
            aStack.push_back (aNew);
        }
        for (TopoDS_Iterator anIt (aShape, Standard_False, Standard_True); anIt.More(); anIt.Next()) {
            aStack.push_back (anIt.Value());
        }
    }
    return aTask;
}

void Algo_ThreadSafeReShape::Commit (const opencascade::handle<ShapeBuild_ReShape>& theTaskContext)
{
    const Algo_ThreadSafeReShapeTask* aTask = dynamic_cast<const Algo_ThreadSafeReShapeTask*> (theTaskContext.get());
    if (!aTask) {
        return;
    }
    std::lock_guard<std::recursive_mutex> aLock (myMutex);
    for (const Algo_ThreadSafeReShapeTask::Record& aRecord : aTask->Records()) {
        BRepTools_ReShape::replace (aRecord.myShape, aRecord.myNewShape, aRecord.myKind);
        myPath.Forget (aRecord.myShape);
    }
}

void Algo_ThreadSafeReShape::Clear()
{
    std::lock_guard<std::recursive_mutex> aLock (myMutex);
    BRepTools_ReShape::Clear();
    myPath.myKept.clear();
}

void Algo_ThreadSafeReShape::Remove (const TopoDS_Shape& theShape)
{
    std::lock_guard<std::recursive_mutex> aLock (myMutex);
    BRepTools_ReShape::Remove (theShape);
}

void Algo_ThreadSafeReShape::Replace (const TopoDS_Shape& theShape, const TopoDS_Shape& theNewShape)
{
    std::lock_guard<std::recursive_mutex> aLock (myMutex);
    replace (theShape, theNewShape, TReplacementKind_Modify);
}

void Algo_ThreadSafeReShape::replace (const TopoDS_Shape& theShape, const TopoDS_Shape& theNewShape,
                                      const TReplacementKind theKind)
{
    std::lock_guard<std::recursive_mutex> aLock (myMutex);
    BRepTools_ReShape::replace (theShape, theNewShape, theKind);
    myPath.Forget (theShape);
}

Standard_Boolean Algo_ThreadSafeReShape::IsRecorded (const TopoDS_Shape& theShape) const
{
    std::lock_guard<std::recursive_mutex> aLock (myMutex);
    return BRepTools_ReShape::IsRecorded (theShape);
}

TopoDS_Shape Algo_ThreadSafeReShape::Value (const TopoDS_Shape& theShape) const
{
    std::lock_guard<std::recursive_mutex> aLock (myMutex);
    return BRepTools_ReShape::Value (theShape);
}

Standard_Integer Algo_ThreadSafeReShape::Status (const TopoDS_Shape& theShape, TopoDS_Shape& theNewShape,
                                                 const Standard_Boolean theLast)
{
    std::lock_guard<std::recursive_mutex> aLock (myMutex);
    return ShapeBuild_ReShape::Status (theShape, theNewShape, theLast);
}

TopoDS_Shape Algo_ThreadSafeReShape::Apply (const TopoDS_Shape& theShape, const TopAbs_ShapeEnum theUntil)
{
    std::lock_guard<std::recursive_mutex> aLock (myMutex);
    return Algo_ThreadSafeReShapeApply (
      *this, myStatus, myPath, [this] (const TopoDS_Shape& theSub, TopAbs_ShapeEnum theTo) { return Apply (theSub, theTo); },
      [this] (const TopoDS_Shape& theOld, const TopoDS_Shape& theNew) {
          replace (theOld, theNew, theNew.IsNull() ? TReplacementKind_Remove : TReplacementKind_Modify);
      },
      theShape, theUntil);
}

Standard_Boolean& Algo_ThreadSafeReShape::ModeConsiderLocation()
{
    // No lock: the caller reads and writes the flag through the reference
    // after any lock taken here would be gone (see the class comment).
    return ShapeBuild_ReShape::ModeConsiderLocation();
}

TopoDS_Shape Algo_ThreadSafeReShape::Apply (const TopoDS_Shape& theShape, const TopAbs_ShapeEnum theUntil,
                                            const Standard_Integer theBuildMode)
{
    std::lock_guard<std::recursive_mutex> aLock (myMutex);
    return ShapeBuild_ReShape::Apply (theShape, theUntil, theBuildMode);
}

Standard_Boolean Algo_ThreadSafeReShape::Status (const ShapeExtend_Status theStatus) const
{
    std::lock_guard<std::recursive_mutex> aLock (myMutex);
    return ShapeBuild_ReShape::Status (theStatus);
}

}
}
