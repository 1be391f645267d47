#include <IFCG_BooleanMemo.hxx>

#include <BRep_Builder.hxx>
#include <BRep_CurveOn2Surfaces.hxx>
#include <BRep_GCurve.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_TFace.hxx>
#include <BRep_TVertex.hxx>
#include <BRep_Tool.hxx>
#include <BinTools.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <sstream>
#include <unordered_map>

namespace velto {
namespace internal {

namespace {

//! theShape in the kernel's binary form, with its meshes and normals: the
//! text form rounds reals to fifteen digits.
bool Write (const TopoDS_Shape& theShape, std::ostream& theStream)
{
    try {
        BinTools::Write (theShape, theStream, true, true, BinTools_FormatVersion_CURRENT);
    } catch (const Standard_Failure&) {
        return false;
    }
    return bool (theStream);
}

typedef std::unordered_map<const TopoDS_TShape*, opencascade::handle<TopoDS_TShape>> CopyMap;

//! Whether the kernel's empty copy of theShape's own shape keeps all it
//! holds but its sub-shapes and flags (and the natural restriction of a
//! face, set apart): not the points of a vertex on its curves and
//! surfaces, nor the meshes of a face or the polygons of an edge.
bool IsCopiedWhole (const TopoDS_Shape& theShape)
{
    switch (theShape.ShapeType()) {
    case TopAbs_VERTEX: return static_cast<const BRep_TVertex*> (theShape.TShape().get())->Points().IsEmpty();
    case TopAbs_FACE: return static_cast<const BRep_TFace*> (theShape.TShape().get())->NbTriangulations() == 0;
    case TopAbs_EDGE:
        for (BRep_ListIteratorOfListOfCurveRepresentation anIt (static_cast<const BRep_TEdge*> (theShape.TShape().get())->Curves());
             anIt.More(); anIt.Next()) {
            if (!anIt.Value()->IsKind (STANDARD_TYPE (BRep_GCurve)) && !anIt.Value()->IsKind (STANDARD_TYPE (BRep_CurveOn2Surfaces))) {
                return false;
            }
        }
        return true;
    default: return true;
    }
}

//! theShape's own shape anew, made once for all its references, holding
//! copies of its sub-shapes as it holds them, with its flags, on the same
//! geometry; null where IsCopiedWhole refuses a shape.
opencascade::handle<TopoDS_TShape> CopyTShape (const TopoDS_Shape& theShape, CopyMap& theCopies)
{
    const TopoDS_TShape* anOwn = theShape.TShape().get();
    const auto           aCopied = theCopies.find (anOwn);
    if (aCopied != theCopies.end()) {
        return aCopied->second;
    }
    if (!IsCopiedWhole (theShape)) {
        return opencascade::handle<TopoDS_TShape>();
    }
    // Unplaced and forward, the builder adds the sub-shapes as they are.
    TopoDS_Shape aCopy = theShape.EmptyCopied();
    aCopy.Location (TopLoc_Location());
    aCopy.Orientation (TopAbs_FORWARD);
    BRep_Builder aBuilder;
    for (TopoDS_Iterator anIt (theShape, false, false); anIt.More(); anIt.Next()) {
        const opencascade::handle<TopoDS_TShape> aPart = CopyTShape (anIt.Value(), theCopies);
        if (aPart.IsNull()) {
            return aPart;
        }
        TopoDS_Shape aReference = anIt.Value();
        aReference.TShape (aPart);
        aBuilder.Add (aCopy, aReference);
    }
    if (theShape.ShapeType() == TopAbs_FACE) {
        aBuilder.NaturalRestriction (TopoDS::Face (aCopy), static_cast<const BRep_TFace*> (anOwn)->NaturalRestriction());
    }
    TopoDS_TShape& aTo = *aCopy.TShape();
    aTo.Free (anOwn->Free());
    aTo.Modified (anOwn->Modified());
    aTo.Checked (anOwn->Checked());
    aTo.Orientable (anOwn->Orientable());
    aTo.Closed (anOwn->Closed());
    aTo.Infinite (anOwn->Infinite());
    aTo.Convex (anOwn->Convex());
    aTo.Locked (anOwn->Locked());
    theCopies.emplace (anOwn, aCopy.TShape());
    return aCopy.TShape();
}

//! theShape with its topology anew on the same geometry, null where
//! CopyTShape refuses it: the shapes a later driver changes (a healing that
//! widens a tolerance, a mesher that adds a face's mesh) are its own, not
//! the memo's. The geometry, which nothing changes in place, is shared:
//! a copy of a trimmed curve may trim it anew, to the last bit apart.
TopoDS_Shape Copy (const TopoDS_Shape& theShape)
{
    CopyMap                            aCopies;
    opencascade::handle<TopoDS_TShape> aCopy;
    try {
        aCopy = CopyTShape (theShape, aCopies);
    } catch (const Standard_Failure&) {
        // Left to the operation itself, as a shape the memo cannot copy.
    }
    if (aCopy.IsNull()) {
        return TopoDS_Shape();
    }
    TopoDS_Shape aShape = theShape;
    aShape.TShape (aCopy);
    return aShape;
}

} // namespace

std::string IFCG_BooleanMemo::Key (int theOperator, const TopoDS_Shape& theFirst, const TopoDS_Shape& theSecond)
{
    std::ostringstream aFirst, aSecond;
    if (!Write (theFirst, aFirst) || !Write (theSecond, aSecond)) {
        return std::string();
    }
    // The length of the first operand's form bounds it: no two pairs of
    // operands give the same key.
    std::string aKey = std::to_string (theOperator) + ':' + std::to_string (aFirst.tellp()) + ':';
    aKey += aFirst.str();
    aKey += aSecond.str();
    return aKey;
}

bool IFCG_BooleanMemo::Find (const std::string& theKey, bool& theIsDone, TopoDS_Shape& theResult) const
{
    TopoDS_Shape aStored;
    {
        std::lock_guard<std::mutex> aLock (myMutex);
        const auto anIt = myEntries.find (theKey);
        if (anIt == myEntries.end()) {
            return false;
        }
        theIsDone = anIt->second.IsDone;
        aStored = anIt->second.Result;
    }
    theResult = aStored.IsNull() ? aStored : Copy (aStored);
    return aStored.IsNull() || !theResult.IsNull();
}

void IFCG_BooleanMemo::Store (const std::string& theKey, bool theIsDone, const TopoDS_Shape& theResult)
{
    Entry anEntry;
    anEntry.IsDone = theIsDone;
    if (!theResult.IsNull()) {
        // The memo keeps a copy of its own, made before the result's caller
        // changes it, and only where the copy is the result to the last bit.
        anEntry.Result = Copy (theResult);
        std::ostringstream aResult, aCopy;
        if (anEntry.Result.IsNull() || !Write (theResult, aResult) || !Write (anEntry.Result, aCopy) || aResult.str() != aCopy.str()) {
            return;
        }
    }
    std::lock_guard<std::mutex> aLock (myMutex);
    myEntries.emplace (theKey, std::move (anEntry));
}

} // namespace internal
} // namespace velto
