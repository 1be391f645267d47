// The drivers of vertex lists, edge lists and loops.

#include <IGESG_Driver.hxx>
#include <IGESG_DriverContext.hxx>
#include <IGESGGeom_Helper.hxx>
#include <IGESGTopo_GeneratorContext.hxx>
#include <IGESGTopo_Helper.hxx>
#include <IGESGTopo_TopoEntityDriverHelper.hxx>
#include <IGESGTopo_WireContext.hxx>
#include <IGESBase_TransformHelper.hxx>

#include <IGESSchema_EdgeList.hxx>
#include <IGESSchema_Face.hxx>
#include <IGESSchema_Loop.hxx>
#include <IGESSchema_VertexList.hxx>

#include <Algo_Edge.hxx>
#include <BaseGGeom_Curve.hxx>
#include <BaseGGeom_PCurve.hxx>
#include <BaseGGeom_Surface.hxx>

#include <BRep_Builder.hxx>
#include <TopTools_HArray1OfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_HShape.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>

#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include <string>

namespace velto {
namespace internal {

namespace {

// Results travel as the base handle, so the code below casts each one to the array, curve or
// surface it needs and treats a null cast as a failed conversion.
typedef opencascade::handle<Standard_Transient> IGESGTopo_EdgeResult;

// Puts theIndex in place of the first "%d" and reports the text as a fail or a warning. Indices
// are zero-based as in the entity's arrays: "Null edge with index %d" with 2 gives "Null edge with
// index 2", the third edge.
void IGESGTopo_EdgeDrivers_Message (Base_GeneratorV2& theGen, const boost::intrusive_ptr<Base_HandledObject>& theEntity, const char* theText,
                                    size_t theIndex, bool theIsFail)
{
    std::string aText (theText);
    const size_t aSlot = aText.find ("%d");
    if (aSlot != std::string::npos) {
        aText.replace (aSlot, 2, std::to_string (theIndex));
    }
    if (theIsFail) {
        theGen.AddFail (theEntity, aText.c_str());
    } else {
        theGen.AddWarning (theEntity, aText.c_str());
    }
}

//! Isolated: a thread waiting for the loop runs none of the pool's other
//! tasks meanwhile. Another conversion there could need this very list,
//! whose binder the waiting thread holds, and the generator would refuse it
//! as a cycle: edges of faces converted side by side would be lost.
template <typename Function>
void IGESGTopo_EdgeDrivers_For (size_t theCount, bool theParallel, const Function& theFunction)
{
    // Both branches return only when all the iterations are done, so theFunction may capture the
    // caller's locals by reference. In the parallel case the order is open, so an iteration must
    // not rely on an earlier one.
    if (theParallel) {
        tbb::this_task_arena::isolate ([&] { tbb::parallel_for (size_t (0), theCount, theFunction); });
    } else {
        for (size_t i = 0; i < theCount; ++i) {
            theFunction (i);
        }
    }
}

//! The shape array a list converted to, or null.
const TopTools_HArray1OfShape* IGESGTopo_EdgeDrivers_Array (const IGESGTopo_EdgeResult& theResult)
{
    // The pointer is borrowed from theResult, so the caller has to keep that handle alive while it
    // uses the array.
    return dynamic_cast<const TopTools_HArray1OfShape*> (theResult.get());
}

} // namespace

// Builds one vertex for each point and returns them as an array that runs from 1 to the number of
// points. Edge lists and loops pick vertices by position, so a single bad point rejects the whole
// list rather than shifting the others. On each early return theResult is left as it came.
template <>
void IGESG_Driver<IGESSchema_VertexList>::Paste (const boost::intrusive_ptr<IGESSchema_VertexList>& theEntity,
                                                 IGESGTopo_EdgeResult& theResult, Base_GDriverContext& theContext)
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    const size_t      aCount = theEntity->vertices.size();
    if (aCount < 1) {
        return;
    }
    for (const std::array<double, 3>& aVertex : theEntity->vertices) {
        if (!IGESGGeom_Helper::IsFinite (aVertex)) {
            aGen.AddFail (theEntity, "Invalid data");
            return;
        }
    }
    // The check sees the raw coordinates of the file, before the unit factor is applied below.
    if (!IGESGGeom_Helper::ArePointsWithinModel<3> (*theEntity, "vertex point", theEntity->vertices, aGen)) {
        return;
    }
    const double k = aGen.UnitCoef();
    opencascade::handle<TopTools_HArray1OfShape> anArray = new TopTools_HArray1OfShape (1, static_cast<int> (aCount));
    // Small lists stay on the calling thread: 32 points run serially, 33 may run in parallel.
    const bool isParallel = IGESGTopo_GeneratorContext::ParametersOf (aGen).myConcurrency && aCount > 32;
    IGESGTopo_EdgeDrivers_For (aCount, isParallel, [&] (size_t i) {
        TopoDS_Vertex aVertex;
        // The point is already scaled by k, so the tolerance 1e-7 is in the units of the result,
        // not those of the file.
        BRep_Builder().MakeVertex (aVertex, IGESGGeom_Helper::ConvertPoint (theEntity->vertices[i], k), 1e-7);
        // Each iteration writes just its own slot, point 0 to slot 1, so the array needs no lock.
        anArray->SetValue (static_cast<int> (i) + 1, aVertex);
    });
    theResult = anArray;
}

// Builds one edge for each curve from the converted curve and two vertices taken out of vertex
// lists. An edge that fails leaves its slot null instead of closing the gap, so that a loop's
// index still finds the right edge and the loop driver can report the null slot.
template <>
void IGESG_Driver<IGESSchema_EdgeList>::Paste (const boost::intrusive_ptr<IGESSchema_EdgeList>& theEntity, IGESGTopo_EdgeResult& theResult,
                                               Base_GDriverContext& theContext)
{
    Base_GeneratorV2&        aGen = *theContext.Generator();
    const IGESSchema_EdgeList& aList = *theEntity;
    const size_t             aCount = aList.curves.size();
    // The four vertex arrays are read at the same index as the curves, so each must be at least as
    // long; longer ones are accepted and their tail is not read.
    if (aCount < 1 || aList.startVertexLists.size() < aCount || aList.endVertexLists.size() < aCount
        || aList.startVertexIndices.size() < aCount || aList.endVertexIndices.size() < aCount) {
        return;
    }
    opencascade::handle<TopTools_HArray1OfShape> anArray = new TopTools_HArray1OfShape (1, static_cast<int> (aCount));
    const bool isParallel = IGESGTopo_GeneratorContext::ParametersOf (aGen).myConcurrency && aCount > 8;
    IGESGTopo_EdgeDrivers_For (aCount, isParallel, [&] (size_t i) {
        IGESGTopo_EdgeResult              aCurveResult;
        boost::intrusive_ptr<Base_Binder> aBinder;
        if (!IGESGTopo_TopoEntityDriverHelper::Convert (aList.curves[i], aGen, IGESG_DriverContext::Geometry3d, aCurveResult, aBinder, true)) {
            IGESGTopo_EdgeDrivers_Message (aGen, theEntity, "Failed to convert curve of index %d", i, true);
            return;
        }
        const BaseGGeom_Curve* aCurve = dynamic_cast<const BaseGGeom_Curve*> (aCurveResult.get());
        if (!aCurve || aCurve->Curve().IsNull()) {
            IGESGTopo_EdgeDrivers_Message (aGen, theEntity, "Failed convert curve of index %d to a simple curve", i, true);
            return;
        }
        IGESGTopo_EdgeResult aStart, anEnd;
        if (!IGESGTopo_TopoEntityDriverHelper::Convert (aList.startVertexLists[i], aGen, IGESG_DriverContext::Shape, aStart, aBinder, true)) {
            return;
        }
        // Start and end vertices often come from the same list, and then the first result is used
        // again instead of converting the list twice.
        if (aList.endVertexLists[i] == aList.startVertexLists[i]) {
            anEnd = aStart;
        } else if (!IGESGTopo_TopoEntityDriverHelper::Convert (aList.endVertexLists[i], aGen, IGESG_DriverContext::Shape, anEnd, aBinder, true)) {
            return;
        }
        const TopTools_HArray1OfShape* aStartArray = IGESGTopo_EdgeDrivers_Array (aStart);
        const TopTools_HArray1OfShape* anEndArray = IGESGTopo_EdgeDrivers_Array (anEnd);
        // Indices in the entity start at 0 and the array at 1. Index 0 therefore reads slot 1,
        // while -1 becomes 0, falls below Lower and is rejected.
        const int aFirst = aList.startVertexIndices[i] + 1;
        const int aLast = aList.endVertexIndices[i] + 1;
        // An index outside its list names no vertex: the edge is not built.
        if (!aStartArray || !anEndArray || aFirst < aStartArray->Lower() || aFirst > aStartArray->Upper() || aLast < anEndArray->Lower()
            || aLast > anEndArray->Upper()) {
            IGESGTopo_EdgeDrivers_Message (aGen, theEntity, "Vertex index out of range at index %d", i, true);
            return;
        }
        // These are local copies, so setting the orientation leaves the array's vertices as they
        // are. The copies still share the underlying vertex, which is what joins edges that name
        // the same list entry.
        TopoDS_Vertex aV1 = TopoDS::Vertex (aStartArray->Value (aFirst));
        TopoDS_Vertex aV2 = TopoDS::Vertex (anEndArray->Value (aLast));
        aV1.Orientation (TopAbs_FORWARD);
        aV2.Orientation (TopAbs_REVERSED);
        const TopoDS_Edge anEdge = Algo_Edge::MakeEdge (aCurve->Curve(), aV1, aV2);
        // MakeEdge can give a null edge; the slot then stays null.
        if (!anEdge.IsNull()) {
            anArray->SetValue (static_cast<int> (i) + 1, anEdge);
        }
    });
    theResult = anArray;
}

// Collects the loop's edges into one wire, in the order of the loop, and adds p-curves when the
// context names a face with a usable surface. An edge that can't be used is skipped with a warning
// and the rest go on, so the wire may have gaps or even be empty. A loop without edges leaves
// theResult unset.
template <>
void IGESG_Driver<IGESSchema_Loop>::Paste (const boost::intrusive_ptr<IGESSchema_Loop>& theEntity, IGESGTopo_EdgeResult& theResult,
                                           Base_GDriverContext& theContext)
{
    Base_GeneratorV2&         aGen = *theContext.Generator();
    const IGESSchema_Loop&    aLoop = *theEntity;
    const size_t              aCount = aLoop.edges.size();
    if (aCount < 1) {
        return;
    }
    const IGES_ReaderParametersImpl& aParameters = IGESGTopo_GeneratorContext::ParametersOf (aGen);
    // A context of another kind gives null here; the loop is then converted without a surface and
    // so without p-curves.
    const IGESGTopo_WireContext*     aWireContext = dynamic_cast<const IGESGTopo_WireContext*> (&theContext);
    // Declared outside the block because aSurface is a plain pointer into this result and is used
    // until the end of the edge loop.
    IGESGTopo_EdgeResult             aSurfaceHolder;
    const BaseGGeom_Surface*         aSurface = nullptr;
    if (!aParameters.IgnorePCurves && aWireContext && aWireContext->FaceEntity) {
        boost::intrusive_ptr<Base_Binder> aBinder;
        if (IGESGTopo_TopoEntityDriverHelper::Convert (aWireContext->SurfaceEntity, aGen, IGESG_DriverContext::Geometry3d, aSurfaceHolder, aBinder,
                                                        false)) {
            aSurface = dynamic_cast<const BaseGGeom_Surface*> (aSurfaceHolder.get());
            // From here on a non-null aSurface means that p-curves are wanted and that Surface()
            // can be used.
            if (aSurface && (aSurface->IsPCurvesUnusable() || aSurface->Surface().IsNull())) {
                aSurface = nullptr;
            }
        }
    }
    // The address of the face entity serves as the key handed to AddPCurve. That call needs
    // aSurface, which is set only when there is a face, so the fallback 0 does not reach it.
    const int64_t aKey = aWireContext ? reinterpret_cast<int64_t> (aWireContext->FaceEntity.get()) : 0;
    TopoDS_Wire   aWire;
    BRep_Builder  aBuilder;
    aBuilder.MakeWire (aWire);
    for (size_t j = 0; j < aCount; ++j) {
        const IGESSchema_EntityPtr& aList = aLoop.edges[j];
        if (!aList) {
            IGESGTopo_EdgeDrivers_Message (aGen, theEntity, "Null edge with index %d", j, false);
            continue;
        }
        int aListKind = -1;
        // In IGES, 504 is an edge list and 502 a vertex list. They map to the values that
        // edgeTypes uses, 0 for an edge and 1 for a vertex, so that the two can be compared below.
        if (aList->EntityTypeNumber() == 504) {
            aListKind = 0;
        } else if (aList->EntityTypeNumber() == 502) {
            aListKind = 1;
        }
        if (aListKind < 0) {
            IGESGTopo_EdgeDrivers_Message (aGen, theEntity, "Neither VertexList or EdgeList specified at index %d. Skipped", j, false);
            continue;
        }
        // A missing type becomes -1, which matches neither kind, so the edge is skipped as
        // mismatched.
        const int aType = j < aLoop.edgeTypes.size() ? aLoop.edgeTypes[j] : -1;
        if (aType != aListKind) {
            IGESGTopo_EdgeDrivers_Message (aGen, theEntity, "Mismatched edge type at index %d. Skipped", j, false);
            continue;
        }
        const size_t aPCurveCount = j < aLoop.parameterCurves.size() ? aLoop.parameterCurves[j].size() : 0;
        IGESGTopo_EdgeResult              aListResult;
        boost::intrusive_ptr<Base_Binder> aListBinder;
        if (!IGESGTopo_TopoEntityDriverHelper::Convert (aList, aGen, IGESG_DriverContext::Shape, aListResult, aListBinder, true)) {
            IGESGTopo_EdgeDrivers_Message (aGen, theEntity, "Failed to convert edge with index %d", j, false);
            continue;
        }
        const TopTools_HArray1OfShape* anArray = IGESGTopo_EdgeDrivers_Array (aListResult);
        // A missing index becomes -1 + 1 = 0, below the array's lower bound of 1, and so takes the
        // same path as an index out of range.
        const int                      anIndex = (j < aLoop.edgeIndices.size() ? aLoop.edgeIndices[j] : -1) + 1;
        if (!anArray || anIndex < anArray->Lower() || anIndex > anArray->Upper() || anArray->Value (anIndex).IsNull()) {
            IGESGTopo_EdgeDrivers_Message (aGen, theEntity, "Failed to convert edge with index %d", j, false);
            continue;
        }
        // Only an explicit 0 reverses the edge; a missing flag counts as forward.
        const bool         isReversed = j < aLoop.orientationFlags.size() && aLoop.orientationFlags[j] == 0;
        const TopoDS_Shape aShape = anArray->Value (anIndex);
        TopoDS_Edge        anEdge;
        if (aType == 0) {
            anEdge = TopoDS::Edge (aShape);
            if (aSurface && aPCurveCount >= 2) {
                IGESGTopo_EdgeDrivers_Message (aGen, theEntity, "Degenerated edge with index %d has multiple pcurves. P-curves are ignored", j,
                                               false);
            }
        } else {
            // A vertex used as an edge has no 3D curve, so its one p-curve is what describes it.
            // With none or several the edge is left out of the wire, even when no surface is in
            // use.
            if (aPCurveCount != 1) {
                IGESGTopo_EdgeDrivers_Message (aGen, theEntity, "Degenerated edge with index %d has no p-curve or has multiple p-curves", j,
                                               false);
                continue;
            }
            anEdge = Algo_Edge::MakeDegenerated (TopoDS::Vertex (aShape));
        }
        // Set on the local copy, so the edge in the shared list keeps its own orientation and
        // another loop can use it the other way round.
        anEdge.Orientation (isReversed ? TopAbs_REVERSED : TopAbs_FORWARD);
        opencascade::handle<Geom2d_Curve> aCurve;
        // If the p-curve can't be converted, aCurve stays null and the edge still joins the wire,
        // just without it.
        if (aSurface && aPCurveCount == 1) {
            IGESGTopo_EdgeResult              aPCurveResult;
            boost::intrusive_ptr<Base_Binder> aPCurveBinder;
            const BaseGGeom_PCurve*           aPCurve = nullptr;
            if (IGESGTopo_TopoEntityDriverHelper::Convert (aLoop.parameterCurves[j][0], aGen, IGESG_DriverContext::Geometry2d, aPCurveResult,
                                                            aPCurveBinder, true)) {
                aPCurve = dynamic_cast<const BaseGGeom_PCurve*> (aPCurveResult.get());
            }
            if (aPCurve && !aPCurve->Curve().IsNull()) {
                aCurve = aPCurve->Curve();
                if (!aSurface->TransformPCurve (aCurve)) {
                    // The handle still points to the curve inside the converted result. The copy
                    // keeps Reverse below, and whatever is later done to the edge's p-curve, from
                    // changing that result.
                    aCurve = opencascade::handle<Geom2d_Curve>::DownCast (aCurve->Copy());
                }
                if (isReversed) {
                    aCurve->Reverse();
                }
            }
        }
        // One lock per edge list around everything that reads or writes an
        // edge it holds: the edge is shared by faces converted side by side
        // (adding it to a wire marks it too).
        Base_Binder::Mutex              aLocal;
        // A degenerated edge was made in this pass and belongs to no list, so it takes the local
        // mutex, which nobody else can hold. aLocal is declared before the guard so that it
        // outlives it.
        Base_Binder::Mutex::scoped_lock aGuard (aType == 0 && aListBinder ? aListBinder->GetMutex() : aLocal);
        if (!aCurve.IsNull()) {
            // AddPCurve asks for a mutex of its own, but the guard above already keeps other users
            // of the edge list out, so a fresh one that is never contended is enough.
            tbb::spin_mutex aFree;
            // FixEdge runs only after a p-curve was really added, and still under the guard
            // because it works on the shared edge.
            if (AddPCurve (anEdge, aCurve, aSurface->Surface(), aFree, aKey, false, false) && aParameters.FixEdges) {
                IGESGTopo_Helper::FixEdge (anEdge, aGen, aSurface->Surface());
            }
        }
        aBuilder.Add (aWire, anEdge);
    }
    // Wrapped in a handle because a result must be a Standard_Transient, which a plain shape is
    // not.
    theResult = new TopoDS_HShape (aWire);
    // Comes last, so that the entity's own transformation applies to the finished wire as a whole
    // and not to the shared edges one by one.
    IGESBase_TransformHelper::Transform (*theEntity, theResult, IGESGTopo_GeneratorContext::ParametersOf (aGen).myLengthCoefficient);
}

} // namespace internal
} // namespace velto
