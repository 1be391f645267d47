#include <IFCModelG_BRepRepresentationProvider.hxx>

#include <IFCModelG_StructuredModel.hxx>
#include <IFCModelG_SubshapeAttributeConverter.hxx>
#include <IFC_ReaderParameters.hxx>

#include <IFCG_GeneratorBuilder.hxx>
#include <Base_ConversionErrors.hxx>
#include <IFCG_GeneratorContext.hxx>
#include <IFCG_Helper.hxx>
#include <IFCGTopo_FaceMerge.hxx>
#include <IFCGTopo_Helper.hxx>
#include <IFCGTopo_IndexParts.hxx>
#include <IFCSchema_IfcBooleanResult.hxx>
#include <IFCSchema_IfcHalfSpaceSolid.hxx>
#include <IFCSchema_IfcClosedShell.hxx>
#include <IFCSchema_IfcFaceBasedSurfaceModel.hxx>
#include <IFCSchema_IfcMappedItem.hxx>
#include <IFCSchema_IfcOpenShell.hxx>
#include <IFCSchema_IfcRepresentationMap.hxx>
#include <IFCSchema_IfcRepresentation.hxx>
#include <IFCSchema_IfcShellBasedSurfaceModel.hxx>
#include <IFCSchema_IfcSolidModel.hxx>
#include <IFCSchema_IfcSweptAreaSolid.hxx>
#include <IFCSchema_IfcBooleanOperand.hxx>
#include <IFCSchema_IfcFace.hxx>
#include <IFCSchema_IfcFaceBound.hxx>
#include <IFCSchema_IfcManifoldSolidBrep.hxx>
#include <IFCSchema_IfcPolyLoop.hxx>
#include <IFCSchema_IfcRepresentationItem.hxx>
#include <IFCSchema_IfcStyledItem.hxx>
#include <IFCBase_Model.hxx>
#include <P21Schema_LinkedEntity.hxx>
#include <P21Schema_ReferenceWalker.hxx>

#include <Algo_FixShape.hxx>
#include <Algo_Shape.hxx>
#include <Base_Exception.hxx>
#include <Base_GeneratorV2.hxx>
#include <Base_Logger.hxx>
#include <Base_LoggerOrder.hxx>
#include <Base_ProgressScope.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BRepRepresentationImpl.hxx>

#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <TopAbs.hxx>
#include <ShapeFix_ShapeTolerance.hxx>
#include <Precision.hxx>
#include <TopExp_Explorer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <Bnd_Box.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Geom2d_Curve.hxx>
#include <gp_Pnt2d.hxx>
#include <gp.hxx>
#include <gp_Vec.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopLoc_Location.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_HShape.hxx>

#include <functional>
#include <optional>
#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/parallel_invoke.h>
#include <tbb/partitioner.h>
#include <tbb/task_arena.h>
#include <tbb/task_group.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <map>
#include <numeric>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace velto {
namespace internal {

namespace {

//! The rounding of a coordinate, as a part of its distance from the origin,
//! that a tolerance of a body placed there must hold: some 45 units in the
//! last place of a double, as the kernel's checks evaluate the placed
//! curves and surfaces.
const double IFCModelG_BRRP_TheFarRounding = 1e-14;

//! Above the fuzzy value of the boolean operations: shapes this far apart
//! do not touch for them.
const double IFCModelG_BRRP_TheCutGap = 0.01;

//! How many other openings of one operation of the kernel an opening may
//! overlap (IFCModelG_BRepRepresentationProvider::Cut).
const size_t IFCModelG_BRRP_TheMaxOverlapped = 2;

//! Entities let go by the release of converted items below which their
//! memory goes on this thread: fewer go faster than the threads start.
const size_t IFCModelG_BRRP_ParallelFree = 4096;

//! Nested items (mapped representations, Boolean operands) weighed this deep,
//! and this many items weighed per body: a weight only orders the work, and
//! maps shared level by level reach more items than any read could weigh.
const size_t IFCModelG_BRRP_MaxWeighDepth = 16;
const size_t IFCModelG_BRRP_MaxWeighSteps = 4096;

//! A measure of the work a body costs, for the heaviest to start first: the
//! faces it lists, through surface models, mapped items and the first
//! operands of Boolean results (a Boolean costing much more than a face).
size_t IFCModelG_BRRP_Weight (const IFCSchema_IfcRepresentationItem* theItem, size_t& theSteps, size_t theDepth = 0)
{
    if (!theItem || theDepth >= IFCModelG_BRRP_MaxWeighDepth || theSteps == 0) {
        return 1;
    }
    --theSteps;
    if (const auto* aBrep = dynamic_cast<const IFCSchema_IfcManifoldSolidBrep*> (theItem)) {
        return 1 + (aBrep->Outer ? aBrep->Outer->CfsFaces.size() : 0);
    }
    size_t aWeight = 1;
    if (const auto* aFaceModel = dynamic_cast<const IFCSchema_IfcFaceBasedSurfaceModel*> (theItem)) {
        for (const auto& aSet : aFaceModel->FbsmFaces) {
            aWeight += aSet ? aSet->CfsFaces.size() : 0;
        }
    } else if (const auto* aShellModel = dynamic_cast<const IFCSchema_IfcShellBasedSurfaceModel*> (theItem)) {
        for (const IFCSchema_IfcShell& aShell : aShellModel->SbsmBoundary) {
            if (const auto aClosed = aShell.IfcClosedShell()) {
                aWeight += aClosed->CfsFaces.size();
            } else if (const auto anOpen = aShell.IfcOpenShell()) {
                aWeight += anOpen->CfsFaces.size();
            }
        }
    } else if (const auto* aBoolean = dynamic_cast<const IFCSchema_IfcBooleanResult*> (theItem)) {
        const IFCSchema_IfcBooleanOperand& aFirst = aBoolean->FirstOperand;
        const IFCSchema_IfcRepresentationItem* anOperand = aFirst.IfcSolidModel()     ? static_cast<const IFCSchema_IfcRepresentationItem*> (aFirst.IfcSolidModel().get())
                                                         : aFirst.IfcBooleanResult() ? static_cast<const IFCSchema_IfcRepresentationItem*> (aFirst.IfcBooleanResult().get())
                                                                                     : nullptr;
        aWeight = 100 + IFCModelG_BRRP_Weight (anOperand, theSteps, theDepth + 1);
    } else if (const auto* aMapped = dynamic_cast<const IFCSchema_IfcMappedItem*> (theItem)) {
        if (aMapped->MappingSource && aMapped->MappingSource->MappedRepresentation) {
            for (const auto& anItem : aMapped->MappingSource->MappedRepresentation->Items) {
                aWeight += IFCModelG_BRRP_Weight (anItem.get(), theSteps, theDepth + 1);
            }
        }
    }
    return aWeight;
}

//! The copies of items one body may place through mapped items. A body is
//! one shape, so every check, healing and mesh of it walks each copy: maps
//! shared level by level (a few KB) would place millions. A large file may
//! place more, one copy per IFCModelG_BRRP_BytesPerPlacedItem bytes: a copy
//! placed by a mapped item of its own takes more than that to write.
const size_t IFCModelG_BRRP_MaxPlacedItems = size_t (1) << 16;
const size_t IFCModelG_BRRP_BytesPerPlacedItem = 16;
//! Mapped items nested deeper than this are counted as one item here; the
//! conversion bounds their depth itself.
const size_t IFCModelG_BRRP_MaxPlaceDepth = 1024;

typedef std::unordered_map<const IFCSchema_IfcRepresentationMap*, size_t> IFCModelG_BRRP_PlacedCounts;

//! The copies of items theItem places: one, or for a mapped item those of
//! the items of its map, each map counted once; at most theLimit + 1.
size_t IFCModelG_BRRP_PlacedItems (const IFCSchema_IfcRepresentationItem* theItem, size_t theLimit,
                                   IFCModelG_BRRP_PlacedCounts& theCounts, size_t theDepth = 0)
{
    const auto* aMapped = dynamic_cast<const IFCSchema_IfcMappedItem*> (theItem);
    if (!aMapped || !aMapped->MappingSource || !aMapped->MappingSource->MappedRepresentation || theDepth >= IFCModelG_BRRP_MaxPlaceDepth) {
        return 1;
    }
    const IFCSchema_IfcRepresentationMap* aMap = aMapped->MappingSource.get();
    // A map met again inside itself counts as one: the conversion refuses the cycle.
    const auto anEntry = theCounts.emplace (aMap, 1);
    if (!anEntry.second) {
        return anEntry.first->second;
    }
    size_t aCount = 0;
    for (const auto& anItem : aMap->MappedRepresentation->Items) {
        aCount = std::min (theLimit + 1, aCount + IFCModelG_BRRP_PlacedItems (anItem.get(), theLimit, theCounts, theDepth + 1));
    }
    theCounts[aMap] = aCount;
    return aCount;
}

//! Runs theStep, reporting a failure of the kernel or of the library as
//! the failure of theWhat, followed by theOutcome; false when it failed.
//! The report is kept in theErrors too, the record of the representation
//! converted (none when null), as the Fail messages of its generators are.
template <typename F>
bool IFCModelG_BRRP_Guard (Base_ConversionErrors* theErrors, const char* theWhat, const F& theStep,
                           const char* theOutcome = "the body keeps its shape before it")
{
    try {
        // Signals in the kernel (an access violation on sizes it cannot
        // handle) become exceptions here, not the end of the process.
        OCC_CATCH_SIGNALS
        theStep();
        return true;
    } catch (const Standard_Failure& aFailure) {
        VELTO_LOG_CONVERSION_ERROR (theErrors, theWhat << " failed, " << theOutcome << ": " << aFailure.GetMessageString());
    } catch (const Base_Exception& anException) {
        VELTO_LOG_CONVERSION_ERROR (theErrors, theWhat << " failed, " << theOutcome << ": " << anException.What());
    } catch (const std::exception& anException) {
        VELTO_LOG_CONVERSION_ERROR (theErrors, theWhat << " failed, " << theOutcome << ": " << anException.what());
    }
    return false;
}

//! Whether every edge of theShape, each a straight edge or a circular arc,
//! is longer than thePrecision: the healing would remove shorter ones.
bool IFCModelG_BRRP_AreEdgesLonger (const TopoDS_Shape& theShape, double thePrecision)
{
    TopTools_IndexedMapOfShape anEdges;
    TopExp::MapShapes (theShape, TopAbs_EDGE, anEdges);
    for (int i = 1; i <= anEdges.Extent(); ++i) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anEdges (i));
        double aFirst = 0., aLast = 0.;
        opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (anEdge, aFirst, aLast);
        while (!aCurve.IsNull() && aCurve->IsKind (STANDARD_TYPE (Geom_TrimmedCurve))) {
            aCurve = opencascade::handle<Geom_TrimmedCurve>::DownCast (aCurve)->BasisCurve();
        }
        double aLength = 0.;
        if (aCurve.IsNull()) {
            return false;
        } else if (aCurve->DynamicType() == STANDARD_TYPE (Geom_Line)) {
            aLength = std::abs (aLast - aFirst);
        } else if (const auto aCircle = opencascade::handle<Geom_Circle>::DownCast (aCurve)) {
            aLength = aCircle->Radius() * std::abs (aLast - aFirst);
        } else {
            return false;
        }
        if (!(aLength > thePrecision)) {
            return false;
        }
    }
    return true;
}

//! Whether theShape is sound as it was built (a prism of a checked face,
//! IFCG_GeneratorContext::IsBuiltSound) or as IFCGTopo_Helper::IsSoundPolyhedron
//! finds it, on several threads when theIsConcurrent.
bool IFCModelG_BRRP_IsSound (const TopoDS_Shape& theShape, double thePrecision, const IFCG_GeneratorContext* theContext,
                             bool theIsConcurrent)
{
    if (theContext && theContext->IsBuiltSound (theShape) && IFCModelG_BRRP_AreEdgesLonger (theShape, thePrecision)) {
        return true;
    }
    return IFCGTopo_Helper::IsSoundPolyhedron (theShape, thePrecision, theIsConcurrent);
}

//! Faces meeting at an edge closer in angle than this lie on one another.
const double IFCModelG_BRRP_AngleTolerance = 1e-7;

//! Where theEdge lies in theFace, at the middle of its range: false when
//! the face gives no normal there. theInward goes from the edge into the
//! face, theNormal out of the face's material.
bool IFCModelG_BRRP_EdgeSideOf (const TopoDS_Face& theFace, const TopoDS_Edge& theEdge, gp_Vec& theInward, gp_Vec& theNormal)
{
    double aFirst = 0., aLast = 0.;
    const opencascade::handle<Geom_Curve>   aCurve = BRep_Tool::Curve (theEdge, aFirst, aLast);
    const opencascade::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface (theEdge, theFace, aFirst, aLast);
    if (aCurve.IsNull() || aPCurve.IsNull()) {
        return false;
    }
    const double   aMiddle = 0.5 * (aFirst + aLast);
    const gp_Pnt2d aUV = aPCurve->Value (aMiddle);
    gp_Pnt         aPoint;
    gp_Vec         aTangent, aDu, aDv;
    aCurve->D1 (aMiddle, aPoint, aTangent);
    BRepAdaptor_Surface (theFace, false).D1 (aUV.X(), aUV.Y(), aPoint, aDu, aDv);
    theNormal = aDu.Crossed (aDv);
    if (theFace.Orientation() == TopAbs_REVERSED) {
        theNormal.Reverse();
    }
    if (theEdge.Orientation() == TopAbs_REVERSED) {
        aTangent.Reverse();
    }
    // A face lies to the left of its edges seen from outside.
    theInward = theNormal.Crossed (aTangent);
    return theInward.Magnitude() > gp::Resolution() && aTangent.Magnitude() > gp::Resolution();
}

//! IFCModelG_BRRP_EdgeSideOf, false where the kernel fails.
bool IFCModelG_BRRP_EdgeSide (const TopoDS_Face& theFace, const TopoDS_Edge& theEdge, gp_Vec& theInward, gp_Vec& theNormal)
{
    try {
        OCC_CATCH_SIGNALS
        return IFCModelG_BRRP_EdgeSideOf (theFace, theEdge, theInward, theNormal);
    } catch (const Standard_Failure&) {
        return false;
    }
}

//! Two faces joined at an edge of more faces, by where each stands in the
//! edge's list of faces.
typedef std::pair<size_t, size_t> IFCModelG_BRRP_Pair;

//! Pairs the faces theUsers that meet at one edge, theOccurrences the
//! edge as each of them uses it, into theJoins: each face joins the face next to it around
//! the edge on the side of its material, which turns back to it; faces
//! that lie on one another (a wall of two pieces written once for each)
//! take the piece beyond them, not each other. A face whose neighbour
//! does not turn back, or an edge where a face gives no normal, joins
//! nothing. theIsInward when the shell bounds its outside. thePairs takes
//! the pairs joined, in their order around the edge.
void IFCModelG_BRRP_PairAtBranch (const std::vector<size_t>& theUsers, const std::vector<TopoDS_Shape>& theOccurrences,
                                  const std::vector<TopoDS_Shape>& theFaces, bool theIsInward, IFCGTopo_IndexParts& theJoins,
                                  std::vector<IFCModelG_BRRP_Pair>& thePairs)
{
    thePairs.clear();
    struct Side
    {
        double myAngle;
        bool   myIsAhead; //!< the material lies ahead, turning about the edge
        size_t myFace;
        size_t myUse; //!< where the face stands in theUsers
    };
    std::vector<Side> aSides;
    gp_Vec            anAxis, aFrameX, aFrameY;
    for (size_t k = 0; k < theUsers.size(); ++k) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (theOccurrences[k]);
        gp_Vec             anInward, aNormal;
        if (!IFCModelG_BRRP_EdgeSide (TopoDS::Face (theFaces[theUsers[k]]), anEdge, anInward, aNormal)) {
            return;
        }
        if (k == 0) {
            anAxis = aNormal.Crossed (anInward);
            aFrameX = anInward;
            aFrameY = anAxis.Crossed (aFrameX);
        }
        double anAngle = std::atan2 (anInward.Dot (aFrameY), anInward.Dot (aFrameX));
        if (anAngle < 0.) {
            anAngle += 2. * M_PI;
        }
        // A face on the first one is at its angle, not a turn after it.
        if (anAngle > 2. * M_PI - IFCModelG_BRRP_AngleTolerance) {
            anAngle = 0.;
        }
        // Turning about the axis takes anInward towards anAxis x anInward.
        const bool isAhead = (aNormal.Dot (anAxis.Crossed (anInward)) < 0.) != theIsInward;
        aSides.push_back ({ anAngle, isAhead, theUsers[k], k });
    }
    std::sort (aSides.begin(), aSides.end(), [] (const Side& theA, const Side& theB) { return theA.myAngle < theB.myAngle; });
    // Among faces at one angle, those whose material lies behind come first.
    for (size_t aStart = 0; aStart < aSides.size();) {
        size_t anEnd = aStart + 1;
        while (anEnd < aSides.size() && aSides[anEnd].myAngle - aSides[anEnd - 1].myAngle < IFCModelG_BRRP_AngleTolerance) {
            ++anEnd;
        }
        std::stable_sort (aSides.begin() + aStart, aSides.begin() + anEnd,
                          [] (const Side& theA, const Side& theB) { return !theA.myIsAhead && theB.myIsAhead; });
        aStart = anEnd;
    }
    const size_t aNb = aSides.size();
    for (size_t k = 0; k < aNb; ++k) {
        const Side& aNext = aSides[(k + 1) % aNb];
        if (aSides[k].myIsAhead && !aNext.myIsAhead) {
            const size_t a = theJoins.Root (aSides[k].myFace), b = theJoins.Root (aNext.myFace);
            theJoins.Join (std::max (a, b), std::min (a, b));
            thePairs.emplace_back (aSides[k].myUse, aNext.myUse);
        }
    }
}

//! theShape (a face, a wire) with the edges theCopies holds for it: each
//! edge, as the face placed it, whose shape is a key there is the copy
//! beside it, in the same place and way. Only what holds such an edge is
//! built anew; the rest is theShape's own.
TopoDS_Shape IFCModelG_BRRP_WithCopies (const TopoDS_Shape& theShape, const TopLoc_Location& thePlace,
                                        const std::vector<std::pair<TopoDS_Shape, TopoDS_Shape>>& theCopies)
{
    const TopLoc_Location aPlace = thePlace * theShape.Location();
    if (theShape.ShapeType() == TopAbs_EDGE) {
        const TopoDS_Shape aPlaced = theShape.Located (aPlace);
        for (const auto& aCopy : theCopies) {
            if (aCopy.first.IsSame (aPlaced)) {
                return aCopy.second.Located (theShape.Location()).Oriented (theShape.Orientation());
            }
        }
        return theShape;
    }
    // The children as the shape holds them, each in its own place.
    std::vector<TopoDS_Shape> aChildren;
    bool                      isChanged = false;
    for (TopoDS_Iterator anIt (theShape, false, false); anIt.More(); anIt.Next()) {
        aChildren.push_back (IFCModelG_BRRP_WithCopies (anIt.Value(), aPlace, theCopies));
        isChanged = isChanged || !aChildren.back().IsEqual (anIt.Value());
    }
    if (!isChanged) {
        return theShape;
    }
    // Built unplaced and forward, so that the children keep their own place
    // and way in it.
    TopoDS_Shape aNew = theShape.Located (TopLoc_Location()).Oriented (TopAbs_FORWARD).EmptyCopied();
    BRep_Builder aBuilder;
    for (const TopoDS_Shape& aChild : aChildren) {
        aBuilder.Add (aNew, aChild);
    }
    aNew.Closed (theShape.Closed());
    return aNew.Located (theShape.Location()).Oriented (theShape.Orientation());
}

//! A new edge of theEdge's curves and vertices, placed and turned as it is.
TopoDS_Shape IFCModelG_BRRP_CopyOfEdge (const TopoDS_Shape& theEdge)
{
    TopoDS_Shape aCopy = theEdge.Located (TopLoc_Location()).Oriented (TopAbs_FORWARD).EmptyCopied();
    BRep_Builder aBuilder;
    for (TopoDS_Iterator anIt (theEdge, false, false); anIt.More(); anIt.Next()) {
        aBuilder.Add (aCopy, anIt.Value());
    }
    return aCopy.Located (theEdge.Location()).Oriented (theEdge.Orientation());
}

//! The faces of a solid of one shell parted at the edges that three faces
//! or more meet at: a compound of a solid for each part that closes and of
//! a shell for each that does not; null for any other shape and for a shell
//! without such edges. The faces of a part are joined through the edges two
//! faces share and, at an edge of more faces, each face with its
//! neighbour on the side of its material; two parts of several faces whose
//! open edges are the same edges are one (the rest of a solid that faces
//! written twice part off). The parts and their faces keep the order of the shell.
//! The healing orients a shell that branches through the kernel's maps of
//! edges, whose order follows where the edges lie in memory: which faces
//! went to which shell changed from one read to the next. A part is a shell
//! the healing takes face by face, in this order.
TopoDS_Shape IFCModelG_BRRP_PartAtBranches (const TopoDS_Shape& theShape)
{
    // The pieces keep the placement of the solid, which a mapped item gives
    // it, in their faces.
    const TopoDS_Shape aShell = IFCGTopo_Helper::OnlyShell (theShape, true);
    if (aShell.IsNull()) {
        return TopoDS_Shape();
    }
    // The faces as the shell lists them, the edges of each, and the faces
    // using each edge. An edge is its curve where it lies: a revolution's
    // last face is its first turned, over the same edges placed elsewhere.
    std::vector<TopoDS_Shape>                          aFaces;
    std::vector<std::vector<int>>                      anEdgesOf;
    std::unordered_map<int, std::vector<size_t>>       aUsers;
    std::unordered_map<int, std::vector<TopoDS_Shape>> anOccurrences;
    TopTools_IndexedMapOfShape                         anEdges;
    bool                                               hasBranch = false;
    // Edges a face uses twice, which no copy may part.
    std::unordered_set<int> aTwiceUsed;
    for (TopoDS_Iterator anIt (aShell, false, true); anIt.More(); anIt.Next()) {
        if (anIt.Value().ShapeType() != TopAbs_FACE) {
            return TopoDS_Shape();
        }
        const size_t i = aFaces.size();
        aFaces.push_back (anIt.Value());
        anEdgesOf.emplace_back();
        for (TopExp_Explorer anExp (anIt.Value(), TopAbs_EDGE); anExp.More(); anExp.Next()) {
            const int            anEdge = anEdges.Add (anExp.Current());
            std::vector<size_t>& aFaceUsers = aUsers[anEdge];
            if (aFaceUsers.empty() || aFaceUsers.back() != i) {
                aFaceUsers.push_back (i);
                anOccurrences[anEdge].push_back (anExp.Current());
                anEdgesOf[i].push_back (anEdge);
                hasBranch = hasBranch || aFaceUsers.size() > 2;
            } else {
                aTwiceUsed.insert (anEdge);
            }
        }
    }
    if (!hasBranch) {
        return TopoDS_Shape();
    }
    // Which side the faces, as the shell lists them, turn their material
    // to: a shell wound inside out bounds a negative volume.
    GProp_GProps aShellProps;
    BRepGProp::VolumeProperties (aShell.Oriented (TopAbs_FORWARD), aShellProps);
    const bool          isInward = aShellProps.Mass() < 0.;
    IFCGTopo_IndexParts aJoins (aFaces.size());
    // The edges of more faces each of whose faces joined another there, and
    // those pairs.
    std::vector<std::pair<int, std::vector<IFCModelG_BRRP_Pair>>> aPaired;
    std::vector<IFCModelG_BRRP_Pair>                               aPairs;
    for (size_t i = 0; i < aFaces.size(); ++i) {
        for (const int anEdge : anEdgesOf[i]) {
            const std::vector<size_t>& aFaceUsers = aUsers[anEdge];
            if (aFaceUsers.size() == 2) {
                // The part of the smaller root takes the other: a part's root
                // is its first face.
                const size_t a = aJoins.Root (aFaceUsers[0]), b = aJoins.Root (aFaceUsers[1]);
                aJoins.Join (std::max (a, b), std::min (a, b));
            } else if (aFaceUsers.size() > 2 && aFaceUsers[0] == i) {
                const std::vector<TopoDS_Shape>& anUses = anOccurrences[anEdge];
                IFCModelG_BRRP_PairAtBranch (aFaceUsers, anUses, aFaces, isInward, aJoins, aPairs);
                // Each pair runs the edge one way and the other, so that it
                // may have an edge of its own.
                bool isPaired = 2 * aPairs.size() == aFaceUsers.size() && aTwiceUsed.count (anEdge) == 0;
                for (const IFCModelG_BRRP_Pair& aPair : aPairs) {
                    isPaired = isPaired && anUses[aPair.first].Orientation() != anUses[aPair.second].Orientation();
                }
                if (isPaired) {
                    aPaired.emplace_back (anEdge, aPairs);
                }
            }
        }
    }
    // The open edges of each part, those one face of the part uses, each
    // edge seen once with all of its faces.
    std::vector<std::vector<int>> anOpenEdges (aFaces.size());
    std::unordered_set<int>        aSeen;
    std::vector<size_t>            aRoots;
    for (size_t i = 0; i < aFaces.size(); ++i) {
        for (const int anEdge : anEdgesOf[i]) {
            if (!aSeen.insert (anEdge).second) {
                continue;
            }
            aRoots.clear();
            for (const size_t aUser : aUsers[anEdge]) {
                aRoots.push_back (aJoins.Root (aUser));
            }
            std::sort (aRoots.begin(), aRoots.end());
            for (size_t k = 0; k < aRoots.size(); ++k) {
                const bool isAlone = (k == 0 || aRoots[k - 1] != aRoots[k]) && (k + 1 == aRoots.size() || aRoots[k + 1] != aRoots[k]);
                if (isAlone) {
                    anOpenEdges[aRoots[k]].push_back (anEdge);
                }
            }
        }
    }
    // A part whose open edges another part before it has too joins that one;
    // not a face alone, which with another face alone on its edges is a
    // face written twice, no solid.
    std::vector<size_t> aNbFaces (aFaces.size(), 0);
    for (size_t i = 0; i < aFaces.size(); ++i) {
        ++aNbFaces[aJoins.Root (i)];
    }
    std::map<std::vector<int>, size_t> aPartOfOpenEdges;
    std::vector<size_t>                aJoined (aFaces.size());
    std::iota (aJoined.begin(), aJoined.end(), size_t (0));
    for (size_t i = 0; i < aFaces.size(); ++i) {
        if (aJoins.Root (i) != i || anOpenEdges[i].empty() || aNbFaces[i] < 2) {
            continue;
        }
        std::sort (anOpenEdges[i].begin(), anOpenEdges[i].end());
        const auto anEntry = aPartOfOpenEdges.emplace (std::move (anOpenEdges[i]), i);
        if (!anEntry.second) {
            aJoined[i] = anEntry.first->second;
            aPartOfOpenEdges.erase (anEntry.first);
        }
    }
    // A part that holds several pairs of one edge touches itself there (a
    // stair whose ends meet, each end a face on the other): each pair after
    // the first, around the edge, has an edge of its own, and the part
    // closes.
    std::unordered_map<size_t, std::vector<std::pair<TopoDS_Shape, TopoDS_Shape>>> aCopiesOf;
    for (const auto& anEdgePairs : aPaired) {
        const std::vector<size_t>&       aFaceUsers = aUsers[anEdgePairs.first];
        const std::vector<TopoDS_Shape>& anUses = anOccurrences[anEdgePairs.first];
        std::unordered_set<size_t>       aHolding;
        for (const IFCModelG_BRRP_Pair& aPair : anEdgePairs.second) {
            if (aHolding.insert (aJoined[aJoins.Root (aFaceUsers[aPair.first])]).second) {
                continue;
            }
            const TopoDS_Shape& anEdge = anUses[aPair.first];
            const TopoDS_Shape  aCopy = IFCModelG_BRRP_CopyOfEdge (anEdge);
            for (const size_t aUse : { aPair.first, aPair.second }) {
                aCopiesOf[aFaceUsers[aUse]].emplace_back (anEdge, aCopy);
            }
        }
    }
    BRep_Builder              aBuilder;
    std::vector<TopoDS_Shell> aParts;
    std::vector<size_t>       aPartOfRoot (aFaces.size(), aFaces.size());
    for (size_t i = 0; i < aFaces.size(); ++i) {
        size_t& aPart = aPartOfRoot[aJoined[aJoins.Root (i)]];
        if (aPart == aFaces.size()) {
            aPart = aParts.size();
            aParts.emplace_back();
            aBuilder.MakeShell (aParts.back());
        }
        const auto aCopies = aCopiesOf.find (i);
        aBuilder.Add (aParts[aPart], aCopies == aCopiesOf.end() ? aFaces[i] : IFCModelG_BRRP_WithCopies (aFaces[i], TopLoc_Location(), aCopies->second));
    }
    TopoDS_Compound aCompound;
    aBuilder.MakeCompound (aCompound);
    for (TopoDS_Shell& aPart : aParts) {
        if (BRep_Tool::IsClosed (aPart)) {
            aPart.Closed (true);
            TopoDS_Solid aSolid;
            aBuilder.MakeSolid (aSolid);
            aBuilder.Add (aSolid, aPart.Oriented (aShell.Orientation()));
            aBuilder.Add (aCompound, aSolid.Oriented (theShape.Orientation()));
        } else {
            aBuilder.Add (aCompound, aPart.Oriented (TopAbs::Compose (aShell.Orientation(), theShape.Orientation())));
        }
    }
    return aCompound;
}

//! Whether every piece of theParts is a solid.
bool IFCModelG_BRRP_AreSolids (const TopoDS_Shape& theParts)
{
    for (TopoDS_Iterator anIt (theParts); anIt.More(); anIt.Next()) {
        if (anIt.Value().ShapeType() != TopAbs_SOLID) {
            return false;
        }
    }
    return true;
}

//! theShape parted into what is sound (IFCModelG_BRRP_IsSound) and what the
//! healing must see; either is null when there is nothing of it. A compound
//! is parted by its pieces.
void IFCModelG_BRRP_SplitSound (const TopoDS_Shape& theShape, double thePrecision, const IFCG_GeneratorContext* theContext,
                                bool theIsConcurrent, TopoDS_Shape& theSound, TopoDS_Shape& theUnsound)
{
    theSound.Nullify();
    theUnsound.Nullify();
    if (IFCModelG_BRRP_IsSound (theShape, thePrecision, theContext, theIsConcurrent)) {
        theSound = theShape;
        return;
    }
    if (theShape.ShapeType() != TopAbs_COMPOUND) {
        // Solids meeting at edges of four faces or more, a face between two
        // of them written for each: the solids, when each part is one.
        const TopoDS_Shape aParts = IFCModelG_BRRP_PartAtBranches (theShape);
        if (!aParts.IsNull() && IFCModelG_BRRP_AreSolids (aParts)
            && IFCGTopo_Helper::IsSoundPolyhedron (aParts, thePrecision, theIsConcurrent)) {
            theSound = aParts;
            return;
        }
        // A fin of two faces inside a sound solid: the parts the healing
        // would make of it.
        const TopoDS_Shape aPeeled = IFCGTopo_Helper::PeelFacePairs (theShape);
        if (!aPeeled.IsNull() && IFCGTopo_Helper::IsSoundPolyhedron (aPeeled, thePrecision, theIsConcurrent)) {
            theSound = aPeeled;
            return;
        }
        // A face written twice, once whole and once as a fan of triangles,
        // or a shell turned inwards: the healing would make an inside-out
        // solid of them, which its openings then add to.
        const TopoDS_Shape aMended = IFCGTopo_Helper::DropDoubledFaces (theShape, thePrecision);
        if (!aMended.IsNull() && IFCGTopo_Helper::IsSoundPolyhedron (aMended, thePrecision, theIsConcurrent)) {
            theSound = aMended;
            return;
        }
        if (aParts.IsNull()) {
            theUnsound = theShape;
            return;
        }
        // Its parts are sorted as the pieces of a compound are.
        IFCModelG_BRRP_SplitSound (aParts, thePrecision, theContext, theIsConcurrent, theSound, theUnsound);
        return;
    }
    BRep_Builder    aBuilder;
    TopoDS_Compound aSound, anUnsound;
    bool            hasSound = false, hasUnsound = false;
    aBuilder.MakeCompound (aSound);
    aBuilder.MakeCompound (anUnsound);
    bool            isParted = false;
    auto aSort = [&] (const TopoDS_Shape& thePiece, bool isSound) {
        aBuilder.Add (isSound ? aSound : anUnsound, thePiece);
        (isSound ? hasSound : hasUnsound) = true;
    };
    for (TopoDS_Iterator anIt (theShape); anIt.More(); anIt.Next()) {
        const bool         isSound = IFCModelG_BRRP_IsSound (anIt.Value(), thePrecision, theContext, theIsConcurrent);
        const TopoDS_Shape aParts = isSound ? TopoDS_Shape() : IFCModelG_BRRP_PartAtBranches (anIt.Value());
        if (aParts.IsNull()) {
            aSort (anIt.Value(), isSound);
            continue;
        }
        // A piece that branches, a faceted solid placed by a mapped item, in
        // the parts of its faces.
        isParted = true;
        for (TopoDS_Iterator aPart (aParts); aPart.More(); aPart.Next()) {
            aSort (aPart.Value(), IFCModelG_BRRP_IsSound (aPart.Value(), thePrecision, theContext, theIsConcurrent));
        }
    }
    if (!hasSound && !isParted) {
        theUnsound = theShape;
        return;
    }
    if (hasSound) {
        theSound = aSound;
    }
    if (hasUnsound) {
        theUnsound = anUnsound;
    }
}

//! Whether a solid of theShape bounds a negative volume.
bool IFCModelG_BRRP_HasNegativeVolume (const TopoDS_Shape& theShape)
{
    for (TopExp_Explorer aSolids (theShape, TopAbs_SOLID); aSolids.More(); aSolids.Next()) {
        if (IFCGTopo_Helper::SignedVolume (aSolids.Current()) < 0.) {
            return true;
        }
    }
    return false;
}

//! Whether theItem is a closed shell of the file: a manifold solid brep, or
//! a mapped item of nothing else. theSteps bounds the walk of the maps.
bool IFCModelG_BRRP_IsClosedShellItem (const IFCSchema_IfcRepresentationItem* theItem, size_t& theSteps, size_t theDepth = 0)
{
    if (!theItem || theDepth >= IFCModelG_BRRP_MaxWeighDepth || theSteps == 0) {
        return false;
    }
    --theSteps;
    if (dynamic_cast<const IFCSchema_IfcManifoldSolidBrep*> (theItem)) {
        return true;
    }
    const auto* aMapped = dynamic_cast<const IFCSchema_IfcMappedItem*> (theItem);
    if (!aMapped || !aMapped->MappingSource || !aMapped->MappingSource->MappedRepresentation
        || aMapped->MappingSource->MappedRepresentation->Items.empty()) {
        return false;
    }
    for (const auto& anItem : aMapped->MappingSource->MappedRepresentation->Items) {
        if (!IFCModelG_BRRP_IsClosedShellItem (anItem.get(), theSteps, theDepth + 1)) {
            return false;
        }
    }
    return true;
}

//! Whether a shell of theShape has an edge that only one of its faces uses.
bool IFCModelG_BRRP_HasOpenShell (const TopoDS_Shape& theShape)
{
    for (TopExp_Explorer aShells (theShape, TopAbs_SHELL); aShells.More(); aShells.Next()) {
        if (!BRep_Tool::IsClosed (aShells.Current())) {
            return true;
        }
    }
    return false;
}

//! One compound of the pieces of both compounds.
TopoDS_Shape IFCModelG_BRRP_Join (const TopoDS_Shape& theFirst, const TopoDS_Shape& theSecond)
{
    BRep_Builder    aBuilder;
    TopoDS_Compound aJoined;
    aBuilder.MakeCompound (aJoined);
    for (const TopoDS_Shape& aPart : { theFirst, theSecond }) {
        for (TopoDS_Iterator anIt (aPart); anIt.More(); anIt.Next()) {
            aBuilder.Add (aJoined, anIt.Value());
        }
    }
    return aJoined;
}

} // namespace

IFCModelG_BRepRepresentationProvider::IFCModelG_BRepRepresentationProvider (std::shared_ptr<IFCModelG_StructuredModel>       theModel,
                                                                            ModelData_ModelImpl&                             theTarget,
                                                                            const std::shared_ptr<IFCG_GeneratorBuilder>&    theBuilder,
                                                                            const std::shared_ptr<IFC_ReaderParametersImpl>& theParameters)
    : myBuilder (theBuilder), myModel (std::move (theModel)), myTarget (theTarget), myParameters (theParameters)
{}

IFCModelG_BRepRepresentationProvider::~IFCModelG_BRepRepresentationProvider()
{}

void IFCModelG_BRepRepresentationProvider::AddBodies (const ItemList& theItems, double thePrecision, const std::vector<ModelData_Layer>& theLayers,
                                                      const IFCSchema_IfcRepresentation* theRepresentation)
{
    for (const ItemType& anItem : theItems) {
        myBodies.push_back (BodySourceType { anItem, thePrecision, theLayers, theRepresentation });
    }
    NotePlacedMaps (theItems);
}

void IFCModelG_BRepRepresentationProvider::AddBodies (const ItemList& theItems, double thePrecision,
                                                      const IFCSchema_IfcRepresentation* theRepresentation)
{
    AddBodies (theItems, thePrecision, std::vector<ModelData_Layer>(), theRepresentation);
}

void IFCModelG_BRepRepresentationProvider::AddOpenings (const ItemList& theItems, double thePrecision, const gp_Trsf& theTransformation,
                                                        const IFCSchema_IfcRepresentation* theRepresentation, uint64_t theOpening)
{
    for (const ItemType& anItem : theItems) {
        myOpenings.push_back (OpeningSourceType { anItem, thePrecision, theTransformation, theRepresentation, theOpening });
    }
    NotePlacedMaps (theItems);
}

void IFCModelG_BRepRepresentationProvider::NotePlacedMaps (const ItemList& theItems)
{
    // The maps a mapped item of theItems places, and those their items
    // place in turn, each once.
    std::vector<const IFCSchema_IfcRepresentationItem*> aStack;
    for (const ItemType& anItem : theItems) {
        aStack.push_back (anItem.get());
    }
    while (!aStack.empty()) {
        const IFCSchema_IfcRepresentationItem* anItem = aStack.back();
        aStack.pop_back();
        if (const auto* aStyled = dynamic_cast<const IFCSchema_IfcStyledItem*> (anItem)) {
            if (aStyled->Item && *aStyled->Item) {
                aStack.push_back (aStyled->Item->get());
            }
            continue;
        }
        const auto* aMapped = dynamic_cast<const IFCSchema_IfcMappedItem*> (anItem);
        if (!aMapped || !aMapped->MappingSource || !aMapped->MappingSource->MappedRepresentation) {
            continue;
        }
        const IFCSchema_IfcRepresentation* aPlaced = aMapped->MappingSource->MappedRepresentation.get();
        if (myModel->myPlacedRepresentations.insert (aPlaced).second) {
            for (const auto& aPlacedItem : aPlaced->Items) {
                aStack.push_back (aPlacedItem.get());
            }
        }
    }
}

IFCModelG_BRepRepresentationProvider::ConversionResult
IFCModelG_BRepRepresentationProvider::Convert (const ItemType& theItem, double thePrecision, const velto::Base_ProgressStatus& theStatus,
                                               Base_ProgressScope& theScope, const std::shared_ptr<Base_ConversionErrors>& theErrors,
                                               const char* theFailure) const
{
    ConversionResult aResult;
    if (!theItem) {
        return aResult;
    }
    const boost::shared_ptr<Base_GeneratorV2> aGenerator = myBuilder->Build();
    aGenerator->ProgressStatus() = theStatus;
    aGenerator->Impl().myErrors  = theErrors;
    const boost::intrusive_ptr<Base_HandledObject> aSource (theItem.get());
    IFCModelG_BRRP_PlacedCounts aCounts;
    const size_t aMaxPlaced = std::max (IFCModelG_BRRP_MaxPlacedItems, static_cast<size_t> (myModel->mySourceBytes / IFCModelG_BRRP_BytesPerPlacedItem));
    const size_t aPlaced = IFCModelG_BRRP_PlacedItems (theItem.get(), aMaxPlaced, aCounts);
    if (aPlaced > aMaxPlaced) {
        const std::string aText = "The mapped items of one body place more than " + std::to_string (aMaxPlaced)
                                + " copies of items: the body is left out";
        aGenerator->AddFail (aSource, aText.c_str());
        return aResult;
    }
    // Past the least bound, bodies draw on one budget of the file, each body
    // once however often it is converted.
    if (aPlaced > IFCModelG_BRRP_MaxPlacedItems) {
        IFCModelG_StructuredModel::PlacementBudget& aBudget = *myModel->myLargePlacements;
        bool isAllowed = true;
        {
            std::lock_guard<std::mutex> aLock (aBudget.Mutex);
            const auto anEntry = aBudget.IsAllowed.emplace (theItem.get(), true);
            if (anEntry.second) {
                anEntry.first->second = aBudget.Drawn + aPlaced <= aMaxPlaced;
                if (anEntry.first->second) {
                    aBudget.Drawn += aPlaced;
                }
            }
            isAllowed = anEntry.first->second;
        }
        if (!isAllowed) {
            const std::string aText = "The mapped items of the bodies that place more than " + std::to_string (IFCModelG_BRRP_MaxPlacedItems)
                                    + " copies each place more than " + std::to_string (aMaxPlaced)
                                    + " in all, as many as the file's size allows: the body is left out";
            aGenerator->AddFail (aSource, aText.c_str());
            return aResult;
        }
    }
    opencascade::handle<Standard_Transient> aConverted;
    opencascade::handle<TopoDS_HShape>      aHolder;
    // One body that fails in the kernel costs that body, not the file.
    IFCModelG_BRRP_Guard (theErrors.get(), "Converting a body", [&] {
        if (aGenerator->Paste (aSource, aConverted, true)) {
            aHolder = opencascade::handle<TopoDS_HShape>::DownCast (aConverted);
        }
    }, "the body is left out");
    // Nothing converts into this body any more: its tables of shared
    // vertices and edges would only take memory until the end of the read.
    const auto aContext = std::dynamic_pointer_cast<IFCG_GeneratorContext> (aGenerator->Context());
    const auto aRelease = [&aContext] {
        if (aContext) {
            aContext->ReleaseSharingTables();
        }
    };
    if (aHolder.IsNull() || aHolder->Shape().IsNull()) {
        aRelease();
        if (theFailure) {
            aGenerator->AddFail (aSource, theFailure);
        } else {
            // The caller reports it; the generator keeps the item's messages.
            aResult.Generator = aGenerator;
        }
        return aResult;
    }
    TopoDS_Shape aShape = aHolder->Shape();
    // Most bodies of a building are polyhedra built sound from their
    // vertices: the healing would leave them as they are, after taking
    // most of the read's time to find that out. Of a compound (the shells
    // of a surface model, the lumps of a solid) only the pieces that are
    // not sound are healed.
    TopoDS_Shape aSound, anUnsound;
    // A check that fails in the kernel leaves the body to the healing whole:
    // let through, its exception ended the conversion of bodies running
    // beside it wherever each then was, a model that differed run to run.
    const auto aSplit = [&] {
        if (!IFCModelG_BRRP_Guard (theErrors.get(), "Checking a body", [&] {
                IFCModelG_BRRP_SplitSound (aShape, thePrecision, aContext.get(), aGenerator->IsConcurrent(), aSound, anUnsound);
            }, "the body is healed whole")) {
            aSound.Nullify();
            anUnsound = aShape;
        }
    };
    if (!myParameters->myApplyShapeHealing) {
        aRelease();
    } else if (aGenerator->IsConcurrent()) {
        // The tables go while the body is checked: letting go of a large
        // body's tables, most of it one node after another on one thread,
        // took a sixteenth of the read of a faceted body of 17,000 faces
        // at eight threads. The check reads the body's shapes and the
        // context's record of sound shapes, never these tables, and the
        // shapes the tables let go of stay counted by the body (their counts
        // change atomically). Isolated: a thread waiting here picks up no
        // outer conversion.
        tbb::this_task_arena::isolate ([&] { tbb::parallel_invoke (aRelease, aSplit); });
    } else {
        aRelease();
        aSplit();
    }
    if (myParameters->myApplyShapeHealing) {
        if (anUnsound.IsNull() && !aSound.IsNull() && !aSound.IsSame (aShape)) {
            // The parts of a solid whose fins were parted stand for it.
            aResult.ReShape = new BRepTools_ReShape();
            aResult.ReShape->Replace (aShape, aSound);
            aResult.HasHistory = true;
            aShape = aSound;
        }
    }
    if (!anUnsound.IsNull()) {
        opencascade::handle<BRepTools_ReShape> aHistory;
        IFCModelG_BRRP_Guard (theErrors.get(), "Shape healing", [&] {
            const TopoDS_Shape aHealed = FixShape (anUnsound, thePrecision, theScope, aHistory);
            if (!aHealed.IsNull()) {
                aShape = aSound.IsNull() ? aHealed : IFCModelG_BRRP_Join (aSound, aHealed);
                aResult.ReShape = aHistory;
                aResult.HasHistory = !aHistory.IsNull();
            }
        });
    }
    if (aResult.ReShape.IsNull()) {
        // The cut and the simplification record their replacements here,
        // for the colours and layers of the items to follow the body.
        aResult.ReShape = new BRepTools_ReShape();
    }
    aResult.Generator = aGenerator;
    aResult.Shape = aShape;
    return aResult;
}

IFCModelG_BRepRepresentationProvider::ConversionResult
IFCModelG_BRepRepresentationProvider::ConvertBody (const BodySourceType& theBody, const velto::Base_ProgressStatus& theStatus,
                                                   Base_ProgressScope& theScope,
                                                   const std::shared_ptr<Base_ConversionErrors>& theErrors) const
{
    ConversionResult aResult = Convert (theBody.Item, theBody.Precision, theStatus, theScope, theErrors);
    size_t           aSteps = IFCModelG_BRRP_MaxWeighSteps;
    if (!aResult.Shape.IsNull() && IFCModelG_BRRP_IsClosedShellItem (theBody.Item.get(), aSteps)
        && IFCModelG_BRRP_HasOpenShell (aResult.Shape)) {
        // A closed shell that misses a face, which neither its sewing nor
        // the healing could close, or whose parts at edges of more than two
        // faces do not each close, keeps its faces: the surface they are,
        // bounding no volume, which the user must know.
        aResult.IsOpen = true;
        Tell (theBody.Item, aResult,
              "The body #" + std::to_string (myModel->Number (*theBody.Item))
                  + " is a closed shell that is read open: the faces that do not close are kept as open shells");
    } else if (!aResult.Shape.IsNull() && dynamic_cast<const IFCSchema_IfcBooleanResult*> (theBody.Item.get())
               && IFCG_Helper::FirstBrep (theBody.Item.get()) && IFCGTopo_Helper::HasFreeEdge (aResult.Shape)) {
        // A Boolean result of such a shell keeps its faces, which its
        // conversion told.
        aResult.IsOpen = true;
    }
    if (dynamic_cast<const IFCSchema_IfcHalfSpaceSolid*> (theBody.Item.get()) && !aResult.Shape.IsNull()
        && !TopExp_Explorer (aResult.Shape, TopAbs_VERTEX).More()) {
        // A half space standing alone bounds no finite solid: its driver
        // said so, and the representation holds nothing of it.
        aResult.Shape.Nullify();
        aResult.IsEmptied = true;
        return aResult;
    }
    if (dynamic_cast<const IFCSchema_IfcBooleanResult*> (theBody.Item.get()) && !aResult.Shape.IsNull()
        && !TopExp_Explorer (aResult.Shape, TopAbs_VERTEX).More()) {
        // Clips that take all of the body leave the element empty on
        // purpose, as openings as large as it do: no conversion that
        // failed, and said so. The representation holds nothing of it.
        TellEmptied ("booleans", theBody.Item, aResult);
        aResult.Shape.Nullify();
    }
    return aResult;
}

void IFCModelG_BRepRepresentationProvider::TellEmptied (const char* theCause, const ItemType& theBody, ConversionResult& theResult) const
{
    // Beside other bodies the element keeps them: only this one goes.
    Tell (theBody, theResult,
          std::string ("The ") + theCause + " of the element #" + std::to_string (myElement) + " take all of its body #"
              + std::to_string (theBody ? myModel->Number (*theBody) : 0)
              + (myBodies.size() > 1 ? ": that body is left out" : ": the element is left empty"));
    theResult.IsEmptied = true;
}

void IFCModelG_BRepRepresentationProvider::Tell (const ItemType& theBody, ConversionResult& theResult, const std::string& theText) const
{
    if (theResult.Generator) {
        theResult.Generator->AddWarning (boost::intrusive_ptr<Base_HandledObject> (theBody.get()), theText.c_str());
    } else {
        VELTO_LOG_WARNING (theText);
    }
}

IFCModelG_BRepRepresentationProvider::ConversionResult
IFCModelG_BRepRepresentationProvider::ConvertOpening (const OpeningSourceType& theOpening, const velto::Base_ProgressStatus& theStatus,
                                                      Base_ProgressScope& theScope, const Bnd_Box* theReach,
                                                      const std::shared_ptr<Base_ConversionErrors>& theErrors) const
{
    bool             isToFinish = false;
    ConversionResult aResult    = PlaceOpening (theOpening, theStatus, theScope, theReach, theErrors, isToFinish);
    if (isToFinish) {
        FinishOpening (theOpening, aResult, theErrors, nullptr);
    }
    return aResult;
}

namespace {

//! Whether theA and theB, where their maps hold them (unplaced), are the
//! same shape: the same vertices at the same points, in the same order.
//! Two conversions of one map's item are, but for healing, which may make
//! a placed shape anew.
bool IFCModelG_BRRP_IsSameUnplaced (const TopoDS_Shape& theA, const TopoDS_Shape& theB)
{
    const TopoDS_Shape anA = theA.Located (TopLoc_Location());
    const TopoDS_Shape aB  = theB.Located (TopLoc_Location());
    if (anA.ShapeType() != aB.ShapeType() || anA.Orientation() != aB.Orientation()) {
        return false;
    }
    for (const TopAbs_ShapeEnum aType : { TopAbs_FACE, TopAbs_EDGE }) {
        TopTools_IndexedMapOfShape aMapA, aMapB;
        TopExp::MapShapes (anA, aType, aMapA);
        TopExp::MapShapes (aB, aType, aMapB);
        if (aMapA.Extent() != aMapB.Extent()) {
            return false;
        }
    }
    TopTools_IndexedMapOfShape aVerticesA, aVerticesB;
    TopExp::MapShapes (anA, TopAbs_VERTEX, aVerticesA);
    TopExp::MapShapes (aB, TopAbs_VERTEX, aVerticesB);
    if (aVerticesA.Extent() != aVerticesB.Extent()) {
        return false;
    }
    for (int i = 1; i <= aVerticesA.Extent(); ++i) {
        const gp_Pnt aPointA = BRep_Tool::Pnt (TopoDS::Vertex (aVerticesA (i)));
        const gp_Pnt aPointB = BRep_Tool::Pnt (TopoDS::Vertex (aVerticesB (i)));
        if (aPointA.X() != aPointB.X() || aPointA.Y() != aPointB.Y() || aPointA.Z() != aPointB.Z()
            || BRep_Tool::Tolerance (TopoDS::Vertex (aVerticesA (i))) != BRep_Tool::Tolerance (TopoDS::Vertex (aVerticesB (i)))) {
            return false;
        }
    }
    return true;
}

//! The text of an opening that could not be converted.
void IFCModelG_BRRP_TellUnconverted (IFCModelG_BRepRepresentationProvider::ConversionResult& theResult,
                                     const IFCModelG_BRepRepresentationProvider::OpeningSourceType& theOpening, uint64_t theElement)
{
    if (theResult.Shape.IsNull() && theResult.Generator) {
        // An opening is no body: the element it voids stands as it is.
        const std::string aText = "The opening #" + std::to_string (theOpening.Opening) + " of the element #" + std::to_string (theElement)
                                + " could not be converted: the element is kept without its cut";
        theResult.Generator->AddWarning (boost::intrusive_ptr<Base_HandledObject> (theOpening.Item.get()), aText.c_str());
        theResult.Generator.reset();
    }
}

} // namespace

IFCModelG_BRepRepresentationProvider::ConversionResult
IFCModelG_BRepRepresentationProvider::PlaceOpening (const OpeningSourceType& theOpening, const velto::Base_ProgressStatus& theStatus,
                                                    Base_ProgressScope& theScope, const Bnd_Box* theReach,
                                                    const std::shared_ptr<Base_ConversionErrors>& theErrors, bool& theIsToFinish) const
{
    theIsToFinish = false;
    ConversionResult aResult = Convert (theOpening.Item, theOpening.Precision, theStatus, theScope, theErrors, nullptr);
    if (aResult.Shape.IsNull()) {
        IFCModelG_BRRP_TellUnconverted (aResult, theOpening, myElement);
        return aResult;
    }
    // An opening that cannot be placed cuts nothing rather than the wrong
    // place.
    TopoDS_Shape aMoved;
    IFCModelG_BRRP_Guard (theErrors.get(), "Placing an opening", [&] {
        aMoved = BRepBuilderAPI_Transform (aResult.Shape, theOpening.Transformation, false).Shape();
    });
    aResult.Shape = aMoved;
    if (aMoved.IsNull()) {
        return aResult;
    }
    BRepBndLib::Add (aMoved, aResult.Box, false);
    if (theReach && !theReach->IsVoid() && !aResult.Box.IsVoid() && theReach->IsOut (aResult.Box)) {
        // Away from every body: the cut would leave each as it is.
        aResult.Shape.Nullify();
        return aResult;
    }
    theIsToFinish = !dynamic_cast<const IFCSchema_IfcSweptAreaSolid*> (theOpening.Item.get());
    return aResult;
}

void IFCModelG_BRepRepresentationProvider::FinishOpening (const OpeningSourceType& theOpening, ConversionResult& theResult,
                                                          const std::shared_ptr<Base_ConversionErrors>& theErrors,
                                                          const SharedOpening* theShared) const
{
    // The shared work is that of the shape where the map holds it, moved
    // as this opening's shape lies.
    const TopLoc_Location aPlace = theResult.Shape.Location();
    // An opening is the volume it bounds, whichever way its faces look:
    // one bounded inside out would add itself to the element, or take
    // all but itself; one of a closed shell, not made a solid, would
    // fail the cut. One whose way is not told cannot be cut. The
    // sweeps, most openings, are bounded outward.
    if (theShared) {
        theResult.Shape = theShared->Outward.Moved (aPlace);
    } else {
        IFCModelG_BRRP_Guard (
            theErrors.get(), "Turning an opening outward",
            [&] { theResult.Shape = IFCGTopo_Helper::OutwardVolume (theResult.Shape); }, "the opening stays as it was read");
    }
    IFCModelG_BRRP_TellUnconverted (theResult, theOpening, myElement);
    if (!theResult.Shape.IsNull() && !TopExp_Explorer (theResult.Shape, TopAbs_SOLID).More() && theResult.Generator) {
        // Faces that close no volume (a closed shell read open) void
        // nothing: the kernel refuses to cut a solid by them, which was
        // told as a failed boolean.
        const std::string aText = "The opening #" + std::to_string (theOpening.Opening) + " of the element #" + std::to_string (myElement)
                                + " bounds no volume as read: the element is kept without its cut";
        theResult.Generator->AddWarning (boost::intrusive_ptr<Base_HandledObject> (theOpening.Item.get()), aText.c_str());
        theResult.Shape.Nullify();
    }
    if (theResult.Shape.IsNull()) {
        return;
    }
    // A faceted brep's opening is mostly triangles, a few to each of
    // its sides: as the polygons they make, a convex one goes to the
    // planar boolean, and any other costs the kernel's boolean and
    // the tests of its result a few faces, not hundreds.
    if (theShared) {
        theResult.Shape = theShared->Merged.Moved (aPlace);
    } else {
        IFCModelG_BRRP_Guard (theErrors.get(), "Merging the faces of an opening",
                              [&] { theResult.Shape = IFCGTopo_FaceMerge::Merged (theResult.Shape); }, "the opening keeps its faces");
    }
}

void IFCModelG_BRepRepresentationProvider::Cut (const BodySourceType& theSource, ConversionResult& theBody,
                                                const std::vector<ConversionResult>& theOpenings, const Base_ProgressStatus& theStatus,
                                                Base_ConversionErrors* theErrors) const
{
    if (theBody.Shape.IsNull()) {
        return;
    }
    bool isChecked = false;
    TopoDS_Shape aCurrent = theBody.Shape;
    // Cuts only remove material, so the first box holds every later shape;
    // an opening away from it would leave the body as it is, at the price
    // of a whole boolean operation. Most bodies have no opening: the box,
    // a walk of all their edges, is made for the first one.
    Bnd_Box aBodyBox;
    bool    hasBodyBox = false;
    TopTools_ListOfShape aPlanarTools;
    // The boxes of the planar ones, in the same order.
    std::vector<const Bnd_Box*> aPlanarBoxes;
    for (const ConversionResult& anOpening : theOpenings) {
        if (anOpening.Shape.IsNull()) {
            continue;
        }
        if (!hasBodyBox) {
            BRepBndLib::Add (aCurrent, aBodyBox, false);
            aBodyBox.Enlarge (2. * IFCModelG_BRRP_TheCutGap);
            hasBodyBox = true;
        }
        if (!aBodyBox.IsVoid() && !anOpening.Box.IsVoid() && aBodyBox.IsOut (anOpening.Box)) {
            continue;
        }
        // A solid turned inwards, which the healing may leave of a shell it
        // could not orient (or which is not healed), bounds all space but
        // itself: each cut would add the opening's volume to it. Its closed
        // shells are meant as the solid they bound, faces wound the wrong
        // way or a mirror: they are turned outward and cut. One of several
        // shells, whose wrong one is not told, is not. A closed shell left
        // open bounds none: a cut would pierce its faces and line no hole.
        if (!isChecked) {
            isChecked = true;
            const std::string aBody = "The body #" + std::to_string (theSource.Item ? myModel->Number (*theSource.Item) : 0);
            if (!theBody.IsOpen && IFCModelG_BRRP_HasNegativeVolume (aCurrent)) {
                TopoDS_Shape anOutward;
                IFCModelG_BRRP_Guard (
                    theErrors, "Turning a body outward", [&] { anOutward = IFCGTopo_Helper::Outward (aCurrent); },
                    "its openings are not cut");
                if (!anOutward.IsNull() && !IFCModelG_BRRP_HasNegativeVolume (anOutward)) {
                    Tell (theSource.Item, theBody, aBody + " bounds a negative volume: it is turned outward");
                    aCurrent = anOutward;
                }
            }
            const char* aWhy = theBody.IsOpen ? "no volume" : IFCModelG_BRRP_HasNegativeVolume (aCurrent) ? "a negative volume" : nullptr;
            if (aWhy) {
                Tell (theSource.Item, theBody, aBody + " bounds " + aWhy + ": its openings are not cut");
                return;
            }
        }
        aPlanarTools.Append (anOpening.Shape);
        aPlanarBoxes.push_back (&anOpening.Box);
    }
    // A convex opening through a planar body, the usual window or door
    // through a wall, is cut by our own planar boolean, at a small part of
    // the kernel's cost; what it declines goes to the kernel. All of them
    // in one pass, the body built and tested once: one after the other,
    // each cut would build and test the whole body again. Should the pass
    // not answer, they are cut one by one, each result tested.
    std::vector<bool> isCutByPass;
    bool              isPassed = false;
    if (!aPlanarTools.IsEmpty()) {
        IFCModelG_BRRP_Guard (
            theErrors, "Cutting the openings",
            [&] {
                TopoDS_Shape aCut;
                if (IFCGTopo_Helper::PlanarCut (aCurrent, aPlanarTools, aCut, isCutByPass)) {
                    aCurrent = aCut;
                    isPassed = true;
                }
            },
            "they are cut one by one");
    }
    std::vector<TopoDS_Shape>   aKernelTools;
    std::vector<const Bnd_Box*> aKernelBoxes;
    size_t                      aPlanarIndex = 0;
    for (TopTools_ListOfShape::Iterator anIt (aPlanarTools); anIt.More(); anIt.Next(), ++aPlanarIndex) {
        bool isCutHere = isPassed && isCutByPass[aPlanarIndex];
        if (!isPassed) {
            IFCModelG_BRRP_Guard (theErrors, "Cutting an opening", [&] {
                TopoDS_Shape aCut;
                if (IFCGTopo_Helper::PlanarCut (aCurrent, anIt.Value(), aCut)) {
                    aCurrent = aCut;
                    isCutHere = true;
                }
            });
        }
        if (!isCutHere) {
            aKernelTools.push_back (anIt.Value());
            aKernelBoxes.push_back (aPlanarBoxes[aPlanarIndex]);
        }
    }
    // All openings in one operation: one after the other, each cut would
    // intersect and check the whole body again. But the kernel intersects
    // each tool of an operation with every other it overlaps, each
    // intersection walking all the others': 100 openings each overlapping
    // the next 24 cost it a minute, 200 five. An operation takes an
    // opening only where it overlaps at most two of its others, and none
    // of those then more; the others go to later operations. Should an
    // operation be refused, each half of its openings is cut so in turn,
    // down to openings cut one by one: an opening the kernel cannot cut
    // with the others costs a few cuts of the body, not a cut of it for
    // every opening. One refused for a corner the fuzzy value widened
    // parts the openings there from the others instead.
    const auto isOverlapping = [&] (size_t i, size_t j) {
        return !aKernelBoxes[i]->IsVoid() && !aKernelBoxes[j]->IsVoid() && !aKernelBoxes[i]->IsOut (*aKernelBoxes[j]);
    };
    std::vector<std::vector<size_t>> aLayers;
    std::vector<size_t>              aNbOverlapped (aKernelTools.size(), 0);
    for (size_t i = 0; i < aKernelTools.size(); ++i) {
        std::vector<size_t> anOverlapped;
        const auto          isTaking = [&] (const std::vector<size_t>& theLayer) {
            anOverlapped.clear();
            for (const size_t j : theLayer) {
                if (isOverlapping (i, j)) {
                    if (aNbOverlapped[j] >= IFCModelG_BRRP_TheMaxOverlapped || anOverlapped.size() >= IFCModelG_BRRP_TheMaxOverlapped) {
                        return false;
                    }
                    anOverlapped.push_back (j);
                }
            }
            return true;
        };
        auto aLayer = std::find_if (aLayers.begin(), aLayers.end(), isTaking);
        if (aLayer == aLayers.end()) {
            anOverlapped.clear();
            aLayers.emplace_back();
            aLayer = aLayers.end() - 1;
        }
        aLayer->push_back (i);
        aNbOverlapped[i] = anOverlapped.size();
        for (const size_t j : anOverlapped) {
            ++aNbOverlapped[j];
        }
    }
    std::function<void (const std::vector<size_t>&)> aCutTools = [&] (const std::vector<size_t>& theTools) {
        // A cut broken off by the interruption is refused like any other:
        // cut in halves, it would start the kernel again for nothing.
        if (theStatus.WasCanceled()) {
            return;
        }
        // Openings as large as the body took all of it: the others find
        // nothing left to cut (the kernel's cut of nothing by a tool that
        // reaches where the body was is refused as one that took nothing
        // from it, and told as a failure). The emptied body is told below.
        if (!TopExp_Explorer (aCurrent, TopAbs_FACE).More()) {
            return;
        }
        if (theTools.size() > 1) {
            TopTools_ListOfShape aRange;
            for (const size_t i : theTools) {
                aRange.Append (aKernelTools[i]);
            }
            bool                  isCut = false;
            std::optional<gp_Pnt> aJoinedAt;
            IFCModelG_BRRP_Guard (theErrors, "Cutting the openings", [&] {
                TopoDS_Shape aCut;
                if (IFCGTopo_Helper::BooleanCut (aCurrent, aRange, aCut, &theStatus, &aJoinedAt, myParameters->myConcurrency)) {
                    aCurrent = aCut;
                    isCut = true;
                }
            });
            if (isCut) {
                return;
            }
            // Refused for a corner the fuzzy value widened: the openings
            // whose boxes hold it are cut after the others, which are cut
            // together again. Halved instead, the others would be cut in
            // as many operations as the halving takes to part that one
            // from them (a slab's 51 round openings, one of them beside a
            // recess: 8 operations refused, of up to 51 openings each).
            std::vector<size_t> aNear, anApart;
            for (const size_t i : theTools) {
                Bnd_Box aBox = *aKernelBoxes[i];
                if (!aBox.IsVoid()) {
                    aBox.Enlarge (2. * IFCModelG_BRRP_TheCutGap);
                }
                (aJoinedAt && !aBox.IsVoid() && !aBox.IsOut (*aJoinedAt) ? aNear : anApart).push_back (i);
            }
            if (!aNear.empty() && !anApart.empty()) {
                aCutTools (anApart);
                aCutTools (aNear);
                return;
            }
            const auto aMiddle = theTools.begin() + static_cast<std::ptrdiff_t> (theTools.size() / 2);
            aCutTools (std::vector<size_t> (theTools.begin(), aMiddle));
            aCutTools (std::vector<size_t> (aMiddle, theTools.end()));
            return;
        }
        IFCModelG_BRRP_Guard (theErrors, "Cutting an opening", [&] {
            TopoDS_Shape aCut;
            if (IFCGTopo_Helper::BooleanCut (aCurrent, aKernelTools[theTools.front()], aCut, &theStatus)) {
                aCurrent = aCut;
            }
        });
    };
    for (const std::vector<size_t>& aToolsApart : aLayers) {
        aCutTools (aToolsApart);
    }
    if (theStatus.WasCanceled()) {
        return;
    }
    IFCModelG_BRRP_Guard (theErrors, "Simplifying a body", [&] {
        const TopoDS_Shape aSimple = Algo_Shape::TrySimplify (aCurrent);
        if (!aSimple.IsNull()) {
            aCurrent = aSimple;
        }
    });
    if (!aCurrent.IsSame (theBody.Shape) && !TopExp_Explorer (aCurrent, TopAbs_FACE).More() && TopExp_Explorer (theBody.Shape, TopAbs_FACE).More()) {
        // Openings as large as the element leave nothing of it: an element
        // emptied by its openings, not a conversion that failed, and said
        // so. The representation holds nothing of the body.
        TellEmptied ("openings", theSource.Item, theBody);
        aCurrent.Nullify();
    }
    if (!theBody.ReShape.IsNull() && !aCurrent.IsNull() && !aCurrent.IsSame (theBody.Shape)) {
        IFCModelG_BRRP_Guard (theErrors, "Recording the history of a body", [&] { theBody.ReShape->Replace (theBody.Shape, aCurrent); });
    }
    theBody.Shape = aCurrent;
}

void IFCModelG_BRepRepresentationProvider::Feed (ModelData_BRepRepresentation& theRep, velto::Base_ProgressStatus& theStatus) const
{
    const size_t                  aNbBodies = myBodies.size();
    const size_t                  aNbOpenings = myOpenings.size();
    std::vector<ConversionResult> aBodies (aNbBodies);
    std::vector<ConversionResult> anOpenings (aNbOpenings);
    // What the conversion loses is recorded with the representation too:
    // the view that converts it and an export that writes it later both
    // tell it, from the same record.
    const internal::ModelData_BRepRepresentationImpl* aRepImpl = theRep.Impl();
    const std::shared_ptr<Base_ConversionErrors>      anErrors = aRepImpl ? aRepImpl->Errors() : std::shared_ptr<Base_ConversionErrors>();
    {
        Base_ProgressScope aScope (theStatus, -1.f);
        aScope.SetRange (0.f, static_cast<float> (2 * aNbBodies + aNbOpenings));
        auto aBodyStep = [&] (size_t i) {
            if (!theStatus.WasCanceled()) {
                Base_ProgressScope aStep (aScope, 1.f);
                aBodies[i] = ConvertBody (myBodies[i], theStatus, aStep, anErrors);
            }
        };
        // The bodies' box, once they are converted: the openings of an
        // aggregate come to each of its parts, and each part meets few.
        Bnd_Box aReach;
        auto    aReachStep = [&] {
            for (const ConversionResult& aBody : aBodies) {
                if (!aBody.Shape.IsNull()) {
                    BRepBndLib::Add (aBody.Shape, aReach, false);
                }
            }
            if (!aReach.IsVoid()) {
                aReach.Enlarge (2. * IFCModelG_BRRP_TheCutGap);
            }
        };
        std::vector<char> isToFinish (aNbOpenings, 0);
        auto anOpeningStep = [&] (size_t i) {
            if (!theStatus.WasCanceled()) {
                Base_ProgressScope aStep (aScope, 1.f);
                bool isTo = false;
                anOpenings[i] = PlaceOpening (myOpenings[i], theStatus, aStep, &aReach, anErrors, isTo);
                isToFinish[i] = isTo;
            }
        };
        // The openings that place one map's faceted shape (a window type
        // placed along a slab: 29 of 34 openings of 8 maps) are turned
        // outward and merged once, where the map holds the shape: the merge
        // of their triangles took a fifth of the read, each again.
        std::vector<SharedOpening> aShared;
        std::vector<char>          isShared;
        std::vector<size_t>        aShareOf (aNbOpenings, aNbOpenings);
        std::vector<size_t>        aSharedBy;
        auto aShareStep = [&] (size_t k) {
            if (!theStatus.WasCanceled()) {
                // Failing or giving nothing, it is left to each opening,
                // to do and tell as its own.
                const TopoDS_Shape anUnplaced = anOpenings[aSharedBy[k]].Shape.Located (TopLoc_Location());
                SharedOpening&     aWork      = aShared[k];
                try {
                    OCC_CATCH_SIGNALS
                    aWork.Outward = IFCGTopo_Helper::OutwardVolume (anUnplaced);
                    if (!aWork.Outward.IsNull() && TopExp_Explorer (aWork.Outward, TopAbs_SOLID).More()) {
                        aWork.Merged = IFCGTopo_FaceMerge::Merged (aWork.Outward);
                        isShared[k] = !aWork.Merged.IsNull();
                    }
                } catch (const Standard_Failure&) {
                } catch (const Base_Exception&) {
                } catch (const std::exception&) {
                }
            }
        };
        auto aFinishStep = [&] (size_t i) {
            if (!theStatus.WasCanceled() && isToFinish[i]) {
                const size_t k = aShareOf[i];
                FinishOpening (myOpenings[i], anOpenings[i], anErrors, k < aShared.size() && isShared[k] ? &aShared[k] : nullptr);
            }
        };
        auto aGroupStep = [&] {
            // In the order of the openings, on one thread: each group is
            // the same whatever the threads.
            std::map<std::pair<const IFCSchema_IfcRepresentationMap*, double>, size_t> aFirstOf;
            std::vector<size_t>                                                         aCounts;
            for (size_t i = 0; i < aNbOpenings; ++i) {
                const auto* aMapped = dynamic_cast<const IFCSchema_IfcMappedItem*> (myOpenings[i].Item.get());
                if (!isToFinish[i] || !aMapped || !aMapped->MappingSource || anOpenings[i].Shape.IsNull()) {
                    continue;
                }
                const auto anEntry = aFirstOf.emplace (std::make_pair (aMapped->MappingSource.get(), myOpenings[i].Precision), aSharedBy.size());
                if (anEntry.second) {
                    aSharedBy.push_back (i);
                    aCounts.push_back (0);
                }
                const size_t k = anEntry.first->second;
                if (IFCModelG_BRRP_IsSameUnplaced (anOpenings[aSharedBy[k]].Shape, anOpenings[i].Shape)) {
                    aShareOf[i] = k;
                    ++aCounts[k];
                }
            }
            // A map placed once has nothing to share: its opening is
            // finished where it lies, as any other.
            aShared.resize (aSharedBy.size());
            isShared.assign (aSharedBy.size(), 0);
            for (size_t i = 0; i < aNbOpenings; ++i) {
                if (aShareOf[i] < aSharedBy.size() && aCounts[aShareOf[i]] < 2) {
                    aShareOf[i] = aNbOpenings;
                }
            }
            for (size_t k = 0; k < aSharedBy.size(); ++k) {
                if (aCounts[k] < 2) {
                    aSharedBy[k] = aNbOpenings;
                }
            }
        };
        auto aShareLoop = [&] (const auto& theLoop) {
            aGroupStep();
            std::vector<size_t> aGroups;
            for (size_t k = 0; k < aSharedBy.size(); ++k) {
                if (aSharedBy[k] < aNbOpenings) {
                    aGroups.push_back (k);
                }
            }
            theLoop (aGroups.size(), [&] (size_t j) { aShareStep (aGroups[j]); });
            theLoop (aNbOpenings, aFinishStep);
        };
        auto aCutStep = [&] (size_t i) {
            if (!theStatus.WasCanceled()) {
                const TopoDS_Shape aConverted = aBodies[i].Shape;
                Cut (myBodies[i], aBodies[i], anOpenings, theStatus, anErrors.get());
                if (!aBodies[i].HasHistory && aBodies[i].Shape.IsSame (aConverted)) {
                    // Nothing replaced: the attributes need no replay of an
                    // empty history, which walks the whole body per styled
                    // item and took a tenth of the read.
                    aBodies[i].ReShape.Nullify();
                }
            }
        };
        auto aLoop = [&] (size_t theCount, const auto& theStep) {
            if (theCount == 0) {
                return;
            }
            // Each step's elements report in their order, as on one thread.
            Base_LoggerOrder        aLogOrder (theCount);
            tbb::task_group_context aContext;
            tbb::parallel_for (
                tbb::blocked_range<size_t> (0, theCount),
                [&] (const tbb::blocked_range<size_t>& theRange) {
                    for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
                        const Base_LoggerOrder::Slot aLogSlot (aLogOrder, i);
                        theStep (i);
                    }
                },
                tbb::auto_partitioner(), aContext);
        };
        if (!myParameters->myConcurrency || aNbBodies < 2) {
            for (size_t i = 0; i < aNbBodies; ++i) {
                aBodyStep (i);
            }
            if (aNbOpenings > 0) {
                aReachStep();
            }
            // The openings of one body are converted side by side all the
            // same: a slab of 34 faceted openings spent a third of its read
            // converting them one after another.
            if (myParameters->myConcurrency) {
                aLoop (aNbOpenings, anOpeningStep);
                aShareLoop (aLoop);
            } else {
                const auto aSerial = [] (size_t theCount, const auto& theStep) {
                    for (size_t i = 0; i < theCount; ++i) {
                        theStep (i);
                    }
                };
                aSerial (aNbOpenings, anOpeningStep);
                aShareLoop (aSerial);
            }
            for (size_t i = 0; i < aNbBodies; ++i) {
                aCutStep (i);
            }
        } else {
            // The heaviest bodies first, each thread taking the next when
            // done: one large body started last would hold the whole read.
            std::vector<size_t> anOrder (aNbBodies);
            std::vector<size_t> aWeights (aNbBodies);
            for (size_t i = 0; i < aNbBodies; ++i) {
                anOrder[i] = i;
                size_t aSteps = IFCModelG_BRRP_MaxWeighSteps;
                aWeights[i]   = IFCModelG_BRRP_Weight (myBodies[i].Item.get(), aSteps);
            }
            std::stable_sort (anOrder.begin(), anOrder.end(), [&aWeights] (size_t a, size_t b) { return aWeights[a] > aWeights[b]; });
            std::atomic<size_t> aNext (0);
            const size_t        aSlots = std::min (aNbBodies, static_cast<size_t> (std::max (1, tbb::this_task_arena::max_concurrency())));
            // Taken heaviest first, the bodies still report in their order.
            Base_LoggerOrder        aLogOrder (aNbBodies);
            tbb::task_group_context aContext;
            tbb::parallel_for (
                tbb::blocked_range<size_t> (0, aSlots, 1),
                [&] (const tbb::blocked_range<size_t>&) {
                    for (size_t k = aNext++; k < aNbBodies; k = aNext++) {
                        const Base_LoggerOrder::Slot aLogSlot (aLogOrder, anOrder[k]);
                        aBodyStep (anOrder[k]);
                    }
                },
                tbb::simple_partitioner(), aContext);
            if (aNbOpenings > 0) {
                aReachStep();
            }
            aLoop (aNbOpenings, anOpeningStep);
            aShareLoop (aLoop);
            aLoop (aNbBodies, aCutStep);
        }
    }
    if (theStatus.WasCanceled()) {
        // Part of the bodies would look like the whole part: the
        // representation takes back what was added and keeps this provider.
        VELTO_LOG_WARNING ("Conversion of IFC geometry was cancelled");
        throw Base_Exception (Base_UTF16String ("Conversion of IFC geometry was cancelled"));
    }
    bool isAdded = false;
    bool isEmptied = false;
    // Thousands of kilometres out, where sites at map coordinates lie, the
    // last digit of a coordinate is wider than a corner's tolerance: placed
    // there, edges of sound bodies left their faces by the rounding alone
    // (98 edges of a wall at 6,700 km). The tolerances take that rounding.
    const double aRounding = IFCModelG_BRRP_TheFarRounding * myReach;
    for (size_t i = 0; i < aNbBodies; ++i) {
        const ConversionResult& aBody = aBodies[i];
        isEmptied = isEmptied || aBody.IsEmptied;
        if (aBody.Shape.IsNull()) {
            continue;
        }
        if (aRounding > Precision::Confusion()) {
            IFCModelG_BRRP_Guard (anErrors.get(), "Widening the tolerances of a body far out",
                                  [&] { ShapeFix_ShapeTolerance().LimitTolerance (aBody.Shape, aRounding); });
        }
        isAdded = true;
        theRep.Add (aBody.Shape);
        for (const ModelData_Layer& aLayer : myBodies[i].Layers) {
            theRep.AddToLayer (aBody.Shape, aLayer);
        }
        IFCModelG_SubshapeAttributeConverter aConverter (theRep, aBody.Generator, aBody.ReShape, *myModel, myTarget);
        aConverter.Convert (*myBodies[i].Item);
    }
    if (!myLeftOut.empty()) {
        // Told where the representation's other losses are, naming the
        // product: the writer counts such a part among the bodies that
        // could not be converted, which named neither it nor the cause.
        const boost::shared_ptr<Base_GeneratorV2> aGenerator = myBuilder->Build();
        aGenerator->Impl().myErrors = anErrors;
        for (const auto& aLeftOut : myLeftOut) {
            aGenerator->AddFail (boost::intrusive_ptr<Base_HandledObject> (const_cast<IFCSchema_IfcRepresentation*> (aLeftOut.first)),
                                 aLeftOut.second.c_str());
        }
    }
    if (isEmptied && !isAdded) {
        if (internal::ModelData_BRepRepresentationImpl* anImpl = theRep.Impl()) {
            anImpl->MarkLeftEmpty();
        }
    }
    if (myModel->myReleasesConverted) {
        // The generators hold the entities they converted.
        aBodies.clear();
        anOpenings.clear();
        ReleaseConverted();
    }
}

void IFCModelG_BRepRepresentationProvider::ReleaseConverted() const
{
    // The representation is filled already: a failure here only keeps the
    // rest of the entities, which is what not releasing would have done.
    try {
        ReleaseConvertedItems();
    } catch (const Base_Exception& anException) {
        VELTO_LOG_WARNING ("Letting the converted IFC geometry go failed, the rest of it is kept: " << anException.What());
    } catch (const std::exception& anException) {
        VELTO_LOG_WARNING ("Letting the converted IFC geometry go failed, the rest of it is kept: " << anException.what());
    } catch (...) {
        VELTO_LOG_WARNING ("Letting the converted IFC geometry go failed, the rest of it is kept");
    }
}

void IFCModelG_BRepRepresentationProvider::ReleaseConvertedItems() const
{
    IFCBase_Model* const anEntities = myModel->myEntityModel.get();
    if (!anEntities) {
        return;
    }
    // The references this provider's lists hold to each item, the one
    // representation listing it (null when several or none do) and how
    // often that representation lists it.
    struct Listed
    {
        int32_t                            Count = 0;
        const IFCSchema_IfcRepresentation* Representation = nullptr;
        int32_t                            InRepresentation = 0;
    };
    std::unordered_map<IFCSchema_IfcRepresentationItem*, Listed> aListed;
    auto aNote = [&aListed] (const ItemType& theItem, const IFCSchema_IfcRepresentation* theRepresentation) {
        if (!theItem) {
            return;
        }
        Listed& anEntry = aListed[theItem.get()];
        if (anEntry.Count++ == 0) {
            anEntry.Representation = theRepresentation;
        } else if (anEntry.Representation != theRepresentation) {
            anEntry.Representation = nullptr;
        }
    };
    for (const BodySourceType& aBody : myBodies) {
        aNote (aBody.Item, aBody.Representation);
    }
    for (const OpeningSourceType& anOpening : myOpenings) {
        aNote (anOpening.Item, anOpening.Representation);
    }
    // Each representation's list walked once: one of many items would make
    // a walk per item quadratic.
    std::unordered_set<const IFCSchema_IfcRepresentation*> aRepresentations;
    for (const auto& anItem : aListed) {
        if (anItem.second.Representation && aRepresentations.insert (anItem.second.Representation).second) {
            for (const auto& aListedItem : anItem.second.Representation->Items) {
                const auto anEntry = aListed.find (aListedItem.get());
                if (anEntry != aListed.end() && anEntry->second.Representation == anItem.second.Representation) {
                    ++anEntry->second.InRepresentation;
                }
            }
        }
    }
    // Shows every entity the walked one references to the walk and cuts
    // the reference.
    struct CutAll : P21Schema_ReferenceWalker
    {
        std::vector<P21Schema_EntityPtr>* Work;
        bool operator() (const P21Schema_BaseEntity& theTarget) override
        {
            Work->emplace_back (const_cast<P21Schema_BaseEntity*> (&theTarget));
            return true;
        }
    };
    //! Cuts the references to one entity.
    struct CutOne : P21Schema_ReferenceWalker
    {
        const P21Schema_BaseEntity* Target;
        bool operator() (const P21Schema_BaseEntity& theTarget) override { return &theTarget == Target; }
    };
    std::vector<P21Schema_EntityPtr> aWork;
    CutAll                           aCut;
    aCut.Work = &aWork;
    // The entities let go, each held by this list alone once its references
    // are cut and the entity model forgot it: nothing they hold is shared,
    // and their memory goes on several threads after the walk, which spent
    // a quarter of its time freeing them one after another.
    std::vector<P21Schema_EntityPtr> aGone;
    struct Free
    {
        std::vector<P21Schema_EntityPtr>& Gone;
        bool                              IsConcurrent;
        ~Free()
        {
            if (!IsConcurrent || Gone.size() < IFCModelG_BRRP_ParallelFree) {
                return;
            }
            // Isolated: a thread waiting here picks up no outer conversion.
            tbb::this_task_arena::isolate ([this] {
                tbb::parallel_for (tbb::blocked_range<size_t> (0, Gone.size(), 1024), [this] (const tbb::blocked_range<size_t>& theRange) {
                    for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
                        Gone[i].reset();
                    }
                });
            });
        }
    } aFree { aGone, myParameters->myConcurrency };
    for (const auto& anItem : aListed) {
        IFCSchema_IfcRepresentationItem* const anItemEntity = anItem.first;
        const IFCSchema_IfcRepresentation*     aRepresentation = anItem.second.Representation;
        auto* const                            aLinked = dynamic_cast<P21Schema_LinkedEntity*> (anItemEntity);
        // A map's items are converted again wherever a mapped item places
        // them; a map's part that no body places has this provider alone.
        if (!aLinked || !aRepresentation
            || (myModel->myMappedRepresentations.count (aRepresentation) && myModel->myPlacedRepresentations.count (aRepresentation))) {
            continue;
        }
        // Every holder of the item must be one that does not convert it:
        // the entity model, its representation, its style, its layers and
        // this provider. Any other (another provider, a Boolean result
        // that has it as an operand, a second representation) makes the
        // count larger, and the item stays as it is.
        if (anItem.second.InRepresentation == 0) {
            continue;
        }
        int32_t anExpected = anItem.second.Count + anItem.second.InRepresentation;
        if (anEntities->IndexOf (anItemEntity) != P21Base_Model::NotFound) {
            ++anExpected;
        }
        {
            const boost::intrusive_ptr<IFCSchema_IfcStyledItem> aStyled = myModel->StyledItem (*anItemEntity);
            if (aStyled && aStyled->Item && aStyled->Item->get() == anItemEntity) {
                ++anExpected;
            }
        }
        if (const auto aLayers = myModel->Layers (*anItemEntity)) {
            anExpected += static_cast<int32_t> (aLayers->size());
        }
        if (anItemEntity->RefCount() != anExpected) {
            continue;
        }
        // The count was read relaxed: what other threads did with the item
        // before dropping their references must be seen before it is cut.
        std::atomic_thread_fence (std::memory_order_acquire);
        // The item itself stays for its holders, without what it references;
        // what only it referenced goes, entity after entity.
        aLinked->WalkReferences (aCut);
        while (!aWork.empty()) {
            P21Schema_EntityPtr anEntity = std::move (aWork.back());
            aWork.pop_back();
            // Held by the entity model and this walk alone, or by the style
            // of a part of the body (a shell, a face) too: the style was read
            // with the body and keeps the part only for the model's sake.
            // Layers, or anything else, hold it on.
            const bool    isRegistered = anEntities->IndexOf (anEntity.get()) != P21Base_Model::NotFound;
            const int32_t anOwn = isRegistered ? 2 : 1;
            const int32_t aCount = anEntity->RefCount();
            if (aCount != anOwn && aCount != anOwn + 1) {
                continue;
            }
            // As for the item: the other threads' last uses come first.
            std::atomic_thread_fence (std::memory_order_acquire);
            boost::intrusive_ptr<IFCSchema_IfcStyledItem> aStyled;
            IFCSchema_IfcRepresentationItem*              aPart = nullptr;
            if (aCount == anOwn + 1) {
                aPart = dynamic_cast<IFCSchema_IfcRepresentationItem*> (anEntity.get());
                aStyled = aPart ? myModel->StyledItem (*aPart) : nullptr;
                if (!aStyled || !aStyled->Item || aStyled->Item->get() != aPart) {
                    continue;
                }
            }
            if (isRegistered && !anEntities->Forget (anEntity.get())) {
                continue;
            }
            if (aStyled) {
                CutOne aCutStyled;
                aCutStyled.Target = anEntity.get();
                aStyled->WalkReferences (aCutStyled);
                // The style goes too when the index of styles holds it
                // besides the entity model: only the part it styled would
                // look it up. The index's entry is emptied in place, which
                // lookups of other items do not see.
                const bool isStyleRegistered = anEntities->IndexOf (aStyled.get()) != P21Base_Model::NotFound;
                if (aStyled->RefCount() == (isStyleRegistered ? 3 : 2)) {
                    // As for the item: the other threads' last uses come first.
                    std::atomic_thread_fence (std::memory_order_acquire);
                    myModel->myItemStyles.find (aPart)->second.reset();
                    aWork.emplace_back (std::move (aStyled));
                }
            }
            // Every entity of an IFC model is a linked one.
            static_cast<P21Schema_LinkedEntity*> (anEntity.get())->WalkReferences (aCut);
            aGone.push_back (std::move (anEntity));
        }
    }
}

} // namespace internal
} // namespace velto
