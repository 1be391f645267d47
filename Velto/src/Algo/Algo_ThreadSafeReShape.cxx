#include <Algo_ThreadSafeReShape.hxx>

#include <NCollection_Map.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS_Iterator.hxx>

#include <vector>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (Algo_ThreadSafeReShape, ShapeBuild_ReShape)

//! The private context of one task: a plain context that also keeps the
//! list of what it recorded once seeded.
class Algo_ThreadSafeReShapeTask : public ShapeBuild_ReShape
{
public:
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
    }

    const std::vector<Record>& Records() const { return myRecords; }

    DEFINE_STANDARD_RTTI_INLINE (Algo_ThreadSafeReShapeTask, ShapeBuild_ReShape)

protected:
    void replace (const TopoDS_Shape& theShape, const TopoDS_Shape& theNewShape, const TReplacementKind theKind) override
    {
        BRepTools_ReShape::replace (theShape, theNewShape, theKind);
        myRecords.push_back (Record { theShape, theNewShape, theKind });
    }

private:
    std::vector<Record> myRecords;
};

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
    }
}

void Algo_ThreadSafeReShape::Clear()
{
    std::lock_guard<std::recursive_mutex> aLock (myMutex);
    BRepTools_ReShape::Clear();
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
    return ShapeBuild_ReShape::Apply (theShape, theUntil);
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
