#include <ParaModelXDEG_BRepRepresentationProvider.hxx>

#include <ParaBase_AttributeHelper.hxx>
#include <ParaBase_CombinedEntityVisitor.hxx>
#include <ParaBase_EntityVisitorHelper.hxx>
#include <ParaBase_Model.hxx>
#include <ParaBase_WalkGuard.hxx>
#include <ParaGTopo_GeneratorHelper.hxx>
#include <ParaG_FaultyShapeSaver.hxx>
#include <ParaModelXDEG_ProductStructureConverter.hxx>
#include <ParaSchema_BODY.hxx>
#include <ParaSchema_EDGE.hxx>
#include <ParaSchema_FACE.hxx>
#include <ParaSchema_POINTER_LIS_BLOCK.hxx>
#include <ParaSchema_VERTEX.hxx>
#include <ParaSchema_WORLD.hxx>

#include <Algo_FixShape.hxx>
#include <Base_ConcurrentGeneratorApplier.hxx>
#include <Base_GeneratorV2.hxx>
#include <Base_Logger.hxx>
#include <Base_LoggerOrder.hxx>
#include <Base_ProgressScope.hxx>
#include <Base_Settings.hxx>
#include <ModelData_AppearanceRepository.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelG_ReaderHelper.hxx>

#include <BRepBuilderAPI_Copy.hxx>
#include <BRep_Builder.hxx>
#include <Bnd_Box2d.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom2d_Curve.hxx>
#include <NCollection_DataMap.hxx>
#include <ShapeConstruct_ProjectCurveOnSurface.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS_Iterator.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec2d.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <BRepTools.hxx>
#include <BRepTools_ReShape.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <GeomLProp_SLProps.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <OSD.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS_HShape.hxx>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/partitioner.h>
#include <tbb/task_arena.h>
#include <tbb/task_group.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>
#include <exception>

namespace velto {
namespace internal {

namespace {

typedef Base_ConcurrentGeneratorApplier<opencascade::handle<Standard_Transient>> ParaModelXDEG_Applier;

//! The vertices, edges and faces of a body, each once, for converting them
//! group by group in parallel before the body itself.
class ParaModelXDEG_BodySorter : public ParaBase_CombinedEntityVisitor
{
public:
    explicit ParaModelXDEG_BodySorter (ParaModelXDEG_Applier::GroupsType& theGroups) : myGroups (&theGroups) {}

    using ParaBase_CombinedEntityVisitor::VisitEnter;

    bool VisitEnter (const BODY&) override { return true; }
    bool VisitEnter (const HALFEDGE&) override { return true; }
    bool VisitEnter (const FACE& theNode) override
    {
        (*myGroups)[2].emplace_back (&theNode);
        return true;
    }
    bool VisitEnter (const EDGE& theNode) override
    {
        (*myGroups)[1].emplace_back (&theNode);
        return true;
    }
    bool VisitEnter (const VERTEX& theNode) override
    {
        (*myGroups)[0].emplace_back (&theNode);
        return false;
    }
    bool DoVisit (const TopoEntity&) override { return true; }
    bool DoVisit (const ParaBase_Entity&) override { return false; }

private:
    ParaModelXDEG_Applier::GroupsType* myGroups;
};

//! Gives the shapes made from a body's topological nodes the nodes' names,
//! colours, translucency and other attributes.
class ParaModelXDEG_SubshapeAttributeConverter : public ParaBase_CombinedEntityVisitor
{
public:
    ParaModelXDEG_SubshapeAttributeConverter (const Base_GeneratorV2&                       theGenerator,
                                              const opencascade::handle<BRepTools_ReShape>& theHistory,
                                              ModelData_BRepRepresentation&                 theRep,
                                              ModelData_AppearanceRepository&               theRepository)
        : myGenerator (theGenerator), myHistory (theHistory), myRep (theRep), myRepository (theRepository)
    {}

    bool DoVisit (const TopoEntity& theNode) override
    {
        const opencascade::handle<ParaBase_Entity>      aNode (const_cast<TopoEntity*> (&theNode));
        const TCollection_ExtendedString                aName  = ParaModelXDEG_ProductStructureConverter::EntityName (theNode);
        const ParaBase_AttributeHelper::AttributeHandle aNameA = ParaBase_AttributeHelper::FindNameAttribute (aNode);
        const ParaBase_AttributeHelper::AttributeHandle aColorA = ParaBase_AttributeHelper::FindColorAttribute (aNode);
        const ParaBase_AttributeHelper::AttributeHandle aTranspA = ParaBase_AttributeHelper::FindTransparencyAttribute (aNode);
        ModelData_Color aColor (0.f, 0.f, 0.f, 1.f);
        const bool      hasColor = !aColorA.IsNull() && ParaBase_AttributeHelper::ConvertColorAttribute (aColorA, aColor);
        if (hasColor) {
            aColor.SetValue (3, 1.f);
            double anOpacity = 1.0;
            // A translucency without a colour has nothing to apply to.
            if (!aTranspA.IsNull() && ParaBase_AttributeHelper::ConvertTransparencyAttribute (aTranspA, anOpacity)) {
                aColor.SetValue (3, static_cast<float> (anOpacity));
            }
        }
        ModelData_PropertyTable aTable;
        ParaBase_AttributeHelper::ConvertProperties (aTable, aNode, aNameA, aColorA, aTranspA);
        ModelG_ReaderHelper::SetSubshapeAttributes (aNode, myGenerator, myHistory, myRep, aName, myRepository,
                                                    hasColor ? &aColor : nullptr, aTable, nullptr);
        return true;
    }
    bool DoVisit (const GeomEntity&) override { return false; }

private:
    const Base_GeneratorV2&                myGenerator;
    opencascade::handle<BRepTools_ReShape> myHistory;
    ModelData_BRepRepresentation&          myRep;
    ModelData_AppearanceRepository&        myRepository;
};

//! Converts the groups in order, each in parallel. Every worker arms the
//! kernel's signal guard for itself: it catches nothing on a TBB thread
//! otherwise.
void ParaModelXDEG_PreConvert (Base_GeneratorV2& theGenerator, const ParaModelXDEG_Applier::GroupsType& theGroups)
{
    size_t aTotal = 0;
    for (const ParaModelXDEG_Applier::GroupType& aGroup : theGroups) {
        aTotal += aGroup.size();
    }
    if (aTotal == 0) {
        return;
    }
    Base_ProgressScope aScope (theGenerator.ProgressStatus(), -1.f);
    aScope.SetRange (0.f, static_cast<float> (aTotal));
    for (const ParaModelXDEG_Applier::GroupType& aGroup : theGroups) {
        Base_ProgressScope aGroupScope (aScope, static_cast<float> (aGroup.size()));
        if (aGroup.empty()) {
            continue;
        }
        // The sources report in the group's order, as on one thread.
        Base_LoggerOrder anOrder (aGroup.size());
        const ParaModelXDEG_Applier::Functor aFunctor (aGroup, theGenerator, &anOrder);
        tbb::task_group_context              aContext;
        tbb::this_task_arena::isolate ([&] {
            tbb::parallel_for (
                tbb::blocked_range<size_t> (0, aGroup.size(), 1),
                [&aFunctor] (const tbb::blocked_range<size_t>& theRange) {
                    OSD::SetThreadLocalSignal (OSD::SignalMode(), false);
                    aFunctor (theRange);
                },
                tbb::simple_partitioner(), aContext);
        });
    }
}

//! What one body's conversion leaves.
struct ParaModelXDEG_BodyResult
{
    TopoDS_Shape                           Shape;
    boost::shared_ptr<Base_GeneratorV2>    Generator;
    opencascade::handle<BRepTools_ReShape> History;
};

//! The healing tolerance of a body: its linear resolution in kernel units.
double ParaModelXDEG_HealingTolerance (const BODY& theBody, double theUnitCoef)
{
    const double aTolerance = theBody.res_linear * theUnitCoef;
    return std::isfinite (aTolerance) && aTolerance > 0.0 ? aTolerance : 1e-7;
}

//! The faces of theRead that lack a pcurve on a closed surface: healing
//! places their boundaries on the surface by projection, which can put
//! them on the wrong side of the seam, and its repair of wire orientations
//! can take a loop that bounds a hole for one the wrong way round.
std::vector<TopoDS_Face> ParaModelXDEG_ProjectedFaces (const TopoDS_Shape& theRead)
{
    std::vector<TopoDS_Face> aFaces;
    for (TopExp_Explorer aFaceExp (theRead, TopAbs_FACE); aFaceExp.More(); aFaceExp.Next()) {
        const TopoDS_Face&                      aFace    = TopoDS::Face (aFaceExp.Current());
        const opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (aFace);
        if (aSurface.IsNull() || !(aSurface->IsUClosed() || aSurface->IsVClosed())) {
            continue;
        }
        for (TopExp_Explorer anEdgeExp (aFace, TopAbs_EDGE); anEdgeExp.More(); anEdgeExp.Next()) {
            const TopoDS_Edge& anEdge = TopoDS::Edge (anEdgeExp.Current());
            double             aFirst = 0., aLast = 0.;
            if (!BRep_Tool::Degenerated (anEdge) && BRep_Tool::CurveOnSurface (anEdge, aFace, aFirst, aLast).IsNull()) {
                aFaces.push_back (aFace);
                break;
            }
        }
    }
    return aFaces;
}

//! One use of an edge in a loop, with its p-curve as projected and the
//! periods it is shifted by to follow on from the use before.
struct ParaModelXDEG_Fin
{
    TopoDS_Edge                       Edge;
    opencascade::handle<Geom2d_Curve> Curve;
    double                            First = 0., Last = 0.;
    int                               UShift = 0, VShift = 0;
    bool                              IsGiven = false; //!< the file's own p-curve, kept as it is
    gp_Pnt2d                          Start, End;
    gp_Pnt2d                          RawStart, RawEnd; //!< as projected, before any shift

    //! Takes theCurve on [theFirst, theLast] as the fin's, its ends in the fin's sense.
    void SetCurve (const opencascade::handle<Geom2d_Curve>& theCurve, double theFirst, double theLast)
    {
        Curve = theCurve;
        First = theFirst;
        Last  = theLast;
        const bool isReversed = Edge.Orientation() == TopAbs_REVERSED;
        RawStart = Start = theCurve->Value (isReversed ? theLast : theFirst);
        RawEnd = End = theCurve->Value (isReversed ? theFirst : theLast);
    }
};

//! Builds the p-curves of a face on a periodic surface whose file gave none:
//! healing projects each edge alone and may put it a period off, or turn
//! a loop round. Each edge's curve is projected and the loop chained with
//! period shifts so each fin starts where the one before ended; a seam used
//! twice gets both sides. Only a face whose every loop closes, whose one
//! outer loop runs anticlockwise round inner ones that run clockwise within
//! it, is given them; any other is left to healing. All p-curves are made
//! before any is added, so a face is given all of them or none.
bool ParaModelXDEG_BuildPCurves (const TopoDS_Face& theFace, double thePrecision)
{
    TopLoc_Location                         aLocation;
    const opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (theFace, aLocation);
    if (aSurface.IsNull() || !(aSurface->IsUPeriodic() || aSurface->IsVPeriodic())) {
        return false;
    }
    const double aPeriod[2] = { aSurface->IsUPeriodic() ? aSurface->UPeriod() : 0., aSurface->IsVPeriodic() ? aSurface->VPeriod() : 0. };
    GeomAdaptor_Surface anAdaptor (aSurface);
    const TopoDS_Face   aForward = TopoDS::Face (theFace.Oriented (TopAbs_FORWARD));
    ShapeConstruct_ProjectCurveOnSurface aProjector;
    aProjector.Init (aSurface, thePrecision);
    std::vector<std::vector<ParaModelXDEG_Fin>> aLoops;
    NCollection_DataMap<TopoDS_Shape, opencascade::handle<Geom2d_Curve>, TopTools_ShapeMapHasher> aProjected;
    for (TopoDS_Iterator aWireIt (aForward); aWireIt.More(); aWireIt.Next()) {
        if (aWireIt.Value().ShapeType() != TopAbs_WIRE) {
            return false;
        }
        std::vector<ParaModelXDEG_Fin> aLoop;
        for (TopoDS_Iterator anEdgeIt (aWireIt.Value()); anEdgeIt.More(); anEdgeIt.Next()) {
            if (anEdgeIt.Value().ShapeType() != TopAbs_EDGE) {
                return false;
            }
            ParaModelXDEG_Fin aFin;
            aFin.Edge = TopoDS::Edge (anEdgeIt.Value());
            double aFirst = 0., aLast = 0.;
            const opencascade::handle<Geom2d_Curve> aGiven = BRep_Tool::CurveOnSurface (aFin.Edge, aForward, aFirst, aLast);
            if (!aGiven.IsNull()) {
                if (!std::isfinite (aFirst) || !std::isfinite (aLast)) {
                    return false;
                }
                aFin.IsGiven = true;
                aFin.SetCurve (aGiven, aFirst, aLast);
                aLoop.push_back (aFin);
                continue;
            }
            if (BRep_Tool::Degenerated (aFin.Edge)) {
                return false;
            }
            TopLoc_Location                         anEdgeLocation;
            const opencascade::handle<Geom_Curve>   aCurve = BRep_Tool::Curve (aFin.Edge, anEdgeLocation, aFirst, aLast);
            if (aCurve.IsNull() || !std::isfinite (aFirst) || !std::isfinite (aLast) || !(aLast > aFirst)) {
                return false;
            }
            opencascade::handle<Geom2d_Curve> aPCurve;
            if (!aProjected.Find (aFin.Edge, aPCurve)) {
                // The curve in the surface's own placement.
                const TopLoc_Location aRelative = aLocation.Inverted() * anEdgeLocation;
                opencascade::handle<Geom_Curve> aPlaced = aCurve;
                if (!aRelative.IsIdentity()) {
                    aPlaced = opencascade::handle<Geom_Curve>::DownCast (aCurve->Transformed (aRelative.Transformation()));
                }
                if (aPlaced.IsNull() || !aProjector.Perform (aPlaced, aFirst, aLast, aPCurve) || aPCurve.IsNull()) {
                    return false;
                }
                aProjected.Bind (aFin.Edge, aPCurve);
            }
            aFin.SetCurve (aPCurve, aFirst, aLast);
            // The fin's ends and its vertices' must agree.
            const TopoDS_Vertex aVertex = TopExp::FirstVertex (aFin.Edge, true);
            const double        aVertexTol = aVertex.IsNull() ? thePrecision : std::max (thePrecision, BRep_Tool::Tolerance (aVertex));
            if (aVertex.IsNull()
                || aSurface->Value (aFin.Start.X(), aFin.Start.Y()).Transformed (aLocation.Transformation()).Distance (BRep_Tool::Pnt (aVertex))
                       > 2. * aVertexTol) {
                return false;
            }
            aLoop.push_back (aFin);
        }
        if (aLoop.empty()) {
            return false;
        }
        aLoops.push_back (aLoop);
    }
    if (aLoops.empty()) {
        return false;
    }
    // A parameter step counts as a gap beyond the vertex tolerance.
    const auto aGap = [&] (const gp_Pnt2d& theFrom, const gp_Pnt2d& theTo, const TopoDS_Edge& theEdge) {
        const TopoDS_Vertex aVertex = TopExp::FirstVertex (theEdge, true);
        const double        aTol    = 4. * std::max (thePrecision, aVertex.IsNull() ? 0. : BRep_Tool::Tolerance (aVertex));
        const double        aDU = std::abs (theTo.X() - theFrom.X()), aDV = std::abs (theTo.Y() - theFrom.Y());
        return aDU > anAdaptor.UResolution (aTol) || aDV > anAdaptor.VResolution (aTol);
    };
    const auto aShiftOf = [&] (double theFrom, double theTo, int theIndex) {
        return aPeriod[theIndex] > 0. ? static_cast<int> (std::lround ((theFrom - theTo) / aPeriod[theIndex])) : 0;
    };
    // Where the surface shrinks to a point (a sphere's pole), a loop may go
    // on at any parameter: the kernel's degenerated edge runs along it. The
    // loop may then go on a period either side, which decides whether the
    // face is the loop's inside or the rest of the surface.
    const auto isPole = [&] (const gp_Pnt2d& thePoint) {
        const gp_Pnt aHere = aSurface->Value (thePoint.X(), thePoint.Y());
        return aPeriod[0] > 0. && aHere.Distance (aSurface->Value (thePoint.X() + 0.5 * aPeriod[0], thePoint.Y())) < thePrecision
               && aHere.Distance (aSurface->Value (thePoint.X() + 0.25 * aPeriod[0], thePoint.Y())) < thePrecision;
    };
    double aDomain[4] = { 0., 0., 0., 0. };
    aSurface->Bounds (aDomain[0], aDomain[1], aDomain[2], aDomain[3]);
    const double aFullArea = (aPeriod[0] > 0. ? aPeriod[0] : aDomain[1] - aDomain[0]) * (aPeriod[1] > 0. ? aPeriod[1] : aDomain[3] - aDomain[2]);
    // Chains theLoop with theExtra periods taken at each pole; false where
    // the fins do not meet or a fin of the file's would move.
    const auto aChain = [&] (std::vector<ParaModelXDEG_Fin>& theLoop, const std::vector<int>& theExtra) {
        theLoop.front().Start = theLoop.front().RawStart;
        theLoop.front().End   = theLoop.front().RawEnd;
        for (size_t i = 1; i < theLoop.size(); ++i) {
            const gp_Pnt2d     anEnd = theLoop[i - 1].End;
            ParaModelXDEG_Fin& aFin  = theLoop[i];
            const bool         atPole = isPole (anEnd);
            aFin.UShift = aShiftOf (anEnd.X(), aFin.RawStart.X(), 0) + theExtra[i];
            aFin.VShift = aShiftOf (anEnd.Y(), aFin.RawStart.Y(), 1);
            const gp_Vec2d aMove (aFin.UShift * aPeriod[0], aFin.VShift * aPeriod[1]);
            aFin.Start = aFin.RawStart.Translated (aMove);
            aFin.End   = aFin.RawEnd.Translated (aMove);
            if ((aFin.IsGiven && (aFin.UShift != 0 || aFin.VShift != 0))
                || (atPole ? aGap (gp_Pnt2d (aFin.Start.X(), anEnd.Y()), aFin.Start, aFin.Edge) : aGap (anEnd, aFin.Start, aFin.Edge))) {
                return false;
            }
        }
        // A loop that ends a period off where it began goes round the
        // surface: healing adds the seam it needs.
        const gp_Pnt2d anEnd = theLoop.back().End, aStart = theLoop.front().Start;
        return isPole (anEnd) ? !aGap (gp_Pnt2d (aStart.X(), anEnd.Y()), aStart, theLoop.front().Edge) : !aGap (anEnd, aStart, theLoop.front().Edge);
    };
    // The loop's winding in the parameters, from its fins' points.
    const auto anAreaOf = [&] (const std::vector<ParaModelXDEG_Fin>& theLoop, Bnd_Box2d& theBox) {
        double   anArea    = 0.;
        gp_Pnt2d aPrevious = theLoop.front().Start;
        for (const ParaModelXDEG_Fin& aFin : theLoop) {
            const gp_Vec2d aMove (aFin.UShift * aPeriod[0], aFin.VShift * aPeriod[1]);
            const bool     isReversed     = aFin.Edge.Orientation() == TopAbs_REVERSED;
            const int      THE_NB_SAMPLES = 24;
            for (int k = 1; k <= THE_NB_SAMPLES; ++k) {
                const double   aT     = aFin.First + (aFin.Last - aFin.First) * (isReversed ? THE_NB_SAMPLES - k : k) / THE_NB_SAMPLES;
                const gp_Pnt2d aPoint = aFin.Curve->Value (aT).Translated (aMove);
                anArea += aPrevious.X() * aPoint.Y() - aPoint.X() * aPrevious.Y();
                theBox.Add (aPoint);
                aPrevious = aPoint;
            }
        }
        return 0.5 * anArea;
    };
    // The uses of an edge twice in a loop (a seam) lie a period apart.
    const auto isSeamsApart = [&] (const std::vector<ParaModelXDEG_Fin>& theLoop) {
        for (size_t i = 0; i < theLoop.size(); ++i) {
            for (size_t j = i + 1; j < theLoop.size(); ++j) {
                if (!theLoop[i].IsGiven && theLoop[i].Edge.IsSame (theLoop[j].Edge)
                    && std::abs (theLoop[i].UShift - theLoop[j].UShift) + std::abs (theLoop[i].VShift - theLoop[j].VShift) != 1) {
                    return false;
                }
            }
        }
        return true;
    };
    std::vector<double>    anAreas;
    std::vector<Bnd_Box2d> aBoxes;
    for (std::vector<ParaModelXDEG_Fin>& aLoop : aLoops) {
        // The chain starts at a p-curve of the file's, which stays where it is.
        const auto aGivenIt = std::find_if (aLoop.begin(), aLoop.end(), [] (const ParaModelXDEG_Fin& theFin) { return theFin.IsGiven; });
        if (aGivenIt != aLoop.end()) {
            std::rotate (aLoop.begin(), aGivenIt, aLoop.end());
        }
        std::vector<int> anExtra (aLoop.size(), 0);
        if (!aChain (aLoop, anExtra)) {
            return false;
        }
        std::vector<size_t> aPoles;
        for (size_t i = 1; i < aLoop.size(); ++i) {
            if (isPole (aLoop[i - 1].End)) {
                aPoles.push_back (i);
            }
        }
        if (aPoles.size() > 6) {
            return false;
        }
        // Each way round the poles; the one that closes, keeps seams a period
        // apart and bounds a face less than the whole surface is taken, if
        // only one does (a lone loop only: with more, the first way is kept).
        std::vector<int> aChosen;
        int              aNbFit      = 0;
        int aNbAll = 1;
        for (size_t p = 0; p < aPoles.size() && aLoops.size() == 1; ++p) {
            aNbAll *= 3;
        }
        for (int aWay = 0; aWay < aNbAll; ++aWay) {
            int aCode = aWay;
            for (size_t p = 0; p < aPoles.size(); ++p, aCode /= 3) {
                anExtra[aPoles[p]] = aNbAll == 1 ? 0 : aCode % 3 - 1;
            }
            Bnd_Box2d aBox;
            if (!aChain (aLoop, anExtra) || !isSeamsApart (aLoop)) {
                continue;
            }
            const double anArea = anAreaOf (aLoop, aBox);
            if (aLoops.size() > 1 || (anArea > 0. && anArea < aFullArea * (1. - 1e-6))) {
                ++aNbFit;
                aChosen     = anExtra;
            }
        }
        if (aNbFit != 1 || !aChain (aLoop, aChosen)) {
            return false;
        }
        Bnd_Box2d aBox;
        anAreas.push_back (anAreaOf (aLoop, aBox));
        aBoxes.push_back (aBox);
    }
    // One outer loop anticlockwise, the others clockwise inside it.
    size_t anOuter = aLoops.size();
    for (size_t i = 0; i < aLoops.size(); ++i) {
        if (anAreas[i] > 0.) {
            if (anOuter != aLoops.size()) {
                return false;
            }
            anOuter = i;
        }
    }
    if (anOuter == aLoops.size()) {
        return false;
    }
    double anOuterBox[4];
    aBoxes[anOuter].Get (anOuterBox[0], anOuterBox[2], anOuterBox[1], anOuterBox[3]);
    for (size_t i = 0; i < aLoops.size(); ++i) {
        if (i == anOuter) {
            continue;
        }
        double aBox[4];
        aBoxes[i].Get (aBox[0], aBox[2], aBox[1], aBox[3]);
        // The inner loop taken into the outer's periods.
        const double aMid[2] = { 0.5 * (aBox[0] + aBox[1]), 0.5 * (aBox[2] + aBox[3]) };
        int aShift[2] = { 0, 0 };
        for (int j = 0; j < 2; ++j) {
            if (aPeriod[j] > 0.) {
                aShift[j] = static_cast<int> (std::floor ((anOuterBox[2 * j] - aMid[j]) / aPeriod[j])) + 1;
                if (aMid[j] + aShift[j] * aPeriod[j] > anOuterBox[2 * j + 1]) {
                    return false;
                }
            }
            if (aBox[2 * j] + aShift[j] * aPeriod[j] < anOuterBox[2 * j] || aBox[2 * j + 1] + aShift[j] * aPeriod[j] > anOuterBox[2 * j + 1]) {
                return false;
            }
        }
        for (ParaModelXDEG_Fin& aFin : aLoops[i]) {
            if (aFin.IsGiven && (aShift[0] != 0 || aShift[1] != 0)) {
                return false;
            }
        }
        for (ParaModelXDEG_Fin& aFin : aLoops[i]) {
            aFin.UShift += aShift[0];
            aFin.VShift += aShift[1];
        }
    }
    // A seam used twice lies a period apart on its two sides; an edge used
    // twice at the same place (a slit) is left to healing.
    NCollection_DataMap<TopoDS_Shape, std::vector<const ParaModelXDEG_Fin*>, TopTools_ShapeMapHasher> aUses;
    for (const std::vector<ParaModelXDEG_Fin>& aLoop : aLoops) {
        for (const ParaModelXDEG_Fin& aFin : aLoop) {
            if (aFin.IsGiven) {
                continue;
            }
            if (!aUses.IsBound (aFin.Edge)) {
                aUses.Bind (aFin.Edge, std::vector<const ParaModelXDEG_Fin*>());
            }
            aUses.ChangeFind (aFin.Edge).push_back (&aFin);
        }
    }
    for (NCollection_DataMap<TopoDS_Shape, std::vector<const ParaModelXDEG_Fin*>, TopTools_ShapeMapHasher>::Iterator anIt (aUses); anIt.More();
         anIt.Next()) {
        const std::vector<const ParaModelXDEG_Fin*>& aFins = anIt.Value();
        if (aFins.size() > 2
            || (aFins.size() == 2
                && (aFins[0]->Edge.Orientation() == aFins[1]->Edge.Orientation()
                    || std::abs (aFins[0]->UShift - aFins[1]->UShift) + std::abs (aFins[0]->VShift - aFins[1]->VShift) != 1))) {
            return false;
        }
    }
    BRep_Builder aBuilder;
    for (NCollection_DataMap<TopoDS_Shape, std::vector<const ParaModelXDEG_Fin*>, TopTools_ShapeMapHasher>::Iterator anIt (aUses); anIt.More();
         anIt.Next()) {
        const std::vector<const ParaModelXDEG_Fin*>& aFins = anIt.Value();
        const auto aShifted = [&] (const ParaModelXDEG_Fin& theFin) {
            opencascade::handle<Geom2d_Curve> aCurve = opencascade::handle<Geom2d_Curve>::DownCast (theFin.Curve->Copy());
            aCurve->Translate (gp_Vec2d (theFin.UShift * aPeriod[0], theFin.VShift * aPeriod[1]));
            return aCurve;
        };
        const TopoDS_Edge& anEdge = TopoDS::Edge (anIt.Key());
        const double       aTol   = BRep_Tool::Tolerance (anEdge);
        if (aFins.size() == 1) {
            aBuilder.UpdateEdge (anEdge, aShifted (*aFins[0]), aForward, aTol);
        } else {
            const ParaModelXDEG_Fin& aFore = aFins[0]->Edge.Orientation() == TopAbs_FORWARD ? *aFins[0] : *aFins[1];
            const ParaModelXDEG_Fin& anAft = &aFore == aFins[0] ? *aFins[1] : *aFins[0];
            aBuilder.UpdateEdge (anEdge, aShifted (aFore), aShifted (anAft), aForward, aTol);
        }
        aBuilder.Range (anEdge, aForward, aFins[0]->First, aFins[0]->Last);
    }
    return true;
}

//! Whether the healed face (or faces) that theFace became lies on the left
//! of theFace's edges, as the loops of the file put it: just beside the
//! middle of an edge, on the side its fin faces, there must be face. Most
//! edges' side points falling outside means the boundary was placed on the
//! wrong side of the seam, or the loop was turned round. At most a dozen
//! edges, spread over the face's, are measured.
bool ParaModelXDEG_IsOnLoopsLeft (const TopoDS_Face& theFace, const TopoDS_Shape& theHealed)
{
    TopLoc_Location                         aLocation;
    const opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (theFace, aLocation);
    const gp_Trsf                           aPlacement = aLocation.Transformation();
    std::vector<TopoDS_Face>                aHealed;
    for (TopExp_Explorer anExp (theHealed, TopAbs_FACE); anExp.More(); anExp.Next()) {
        aHealed.push_back (TopoDS::Face (anExp.Current()));
    }
    if (aHealed.empty()) {
        return true; // a face healing removed is told by healing
    }
    // A face turned over (by the repair of a shell's orientation) has the
    // other side of the surface outward: the loops' side no longer holds.
    for (const TopoDS_Face& aFace : aHealed) {
        TopLoc_Location aHealedLocation;
        if (BRep_Tool::Surface (aFace, aHealedLocation) == aSurface && aFace.Orientation() != theFace.Orientation()) {
            return false;
        }
    }
    // An edge the face uses twice (a seam, a slit) has the face on both
    // sides: it tells nothing.
    TopTools_IndexedMapOfShape aUsed, aTwice;
    for (TopExp_Explorer anEdgeExp (theFace, TopAbs_EDGE); anEdgeExp.More(); anEdgeExp.Next()) {
        if (aUsed.Contains (anEdgeExp.Current())) {
            aTwice.Add (anEdgeExp.Current());
        }
        aUsed.Add (anEdgeExp.Current());
    }
    std::vector<std::pair<double, double>> aHealedUV;
    double aBox[4] = { HUGE_VAL, -HUGE_VAL, HUGE_VAL, -HUGE_VAL };
    for (const TopoDS_Face& aFace : aHealed) {
        double aU1 = 0., aU2 = 0., aV1 = 0., aV2 = 0.;
        BRepTools::UVBounds (aFace, aU1, aU2, aV1, aV2);
        aHealedUV.emplace_back (aU1, aU2);
        aHealedUV.emplace_back (aV1, aV2);
        aBox[0] = std::min (aBox[0], aU1);
        aBox[1] = std::max (aBox[1], aU2);
        aBox[2] = std::min (aBox[2], aV1);
        aBox[3] = std::max (aBox[3], aV2);
    }
    // The points are projected within the healed face's parameters, a tenth
    // wider: a surface spun from a line that crosses its axis, or folded
    // onto itself, has other feet far off the face.
    const double aUMargin = 0.1 * (aBox[1] - aBox[0]) + 1e-9, aVMargin = 0.1 * (aBox[3] - aBox[2]) + 1e-9;
    if (!(std::isfinite (aUMargin) && std::isfinite (aVMargin))) {
        return true;
    }
    const auto aFoot = [&] (const gp_Pnt& thePoint, double& theU, double& theV) {
        GeomAPI_ProjectPointOnSurf aProjector (thePoint.Transformed (aPlacement.Inverted()), aSurface, aBox[0] - aUMargin,
                                               aBox[1] + aUMargin, aBox[2] - aVMargin, aBox[3] + aVMargin);
        if (aProjector.NbPoints() < 1) {
            return false;
        }
        aProjector.LowerDistanceParameters (theU, theV);
        return true;
    };
    const int THE_NB_MEASURED = 12;
    const int aStride         = std::max (1, aUsed.Extent() / THE_NB_MEASURED);
    int       aNbMeasured = 0, aNbOutside = 0, anIndex = 0;
    for (TopExp_Explorer anEdgeExp (theFace, TopAbs_EDGE); anEdgeExp.More(); anEdgeExp.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anEdgeExp.Current());
        if (aTwice.Contains (anEdge) || anIndex++ % aStride != 0) {
            continue;
        }
        double             aFirst = 0., aLast = 0.;
        const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (anEdge, aFirst, aLast);
        if (aCurve.IsNull() || BRep_Tool::Degenerated (anEdge) || !std::isfinite (aFirst) || !std::isfinite (aLast)
            || BRep_Tool::IsClosed (anEdge, theFace)) {
            continue;
        }
        gp_Pnt aPoint;
        gp_Vec aTangent;
        aCurve->D1 (0.5 * (aFirst + aLast), aPoint, aTangent);
        if (anEdge.Orientation() == TopAbs_REVERSED) {
            aTangent.Reverse();
        }
        const double aLength = aCurve->Value (aFirst).Distance (aCurve->Value (aLast)) + aTangent.Magnitude() * (aLast - aFirst);
        if (aTangent.Magnitude() < 1e-12 || !(aLength > 0.)) {
            continue;
        }
        double aU = 0., aV = 0.;
        if (!aFoot (aPoint, aU, aV)) {
            continue;
        }
        GeomLProp_SLProps aProps (aSurface, aU, aV, 1, 1e-9);
        if (!aProps.IsNormalDefined()) {
            continue; // at a pole either side is the face
        }
        gp_Vec aNormal (aProps.Normal());
        aNormal.Transform (aPlacement);
        if (theFace.Orientation() == TopAbs_REVERSED) {
            aNormal.Reverse();
        }
        gp_Vec aSide = aNormal.Crossed (aTangent);
        if (aSide.Magnitude() < 1e-12) {
            continue;
        }
        aSide.Normalize();
        const double aStep      = 1e-3 * aLength;
        const gp_Pnt aBeside    = aPoint.Translated (aSide * aStep);
        bool         isBesideIn = false, isMeasured = false;
        // Classified in the parameters of the surface, within a quarter of the
        // step there: the 3D tolerance of the kernel's classifier is taken as
        // a parameter tolerance, which on a large sphere covers the step.
        double aBesideU = 0., aBesideV = 0.;
        if (!aFoot (aBeside, aBesideU, aBesideV)) {
            continue;
        }
        const double aScale = std::max (aProps.D1U().Magnitude(), aProps.D1V().Magnitude());
        if (!(aScale > 1e-12)) {
            continue;
        }
        const double aTolerance = 0.25 * aStep / aScale;
        for (size_t aFaceIndex = 0; aFaceIndex < aHealed.size(); ++aFaceIndex) {
            const TopoDS_Face&                      aFace = aHealed[aFaceIndex];
            TopLoc_Location                         aHealedLocation;
            const opencascade::handle<Geom_Surface> aHealedSurface = BRep_Tool::Surface (aFace, aHealedLocation);
            if (aHealedSurface.IsNull() || !aHealedLocation.IsEqual (aLocation)) {
                continue;
            }
            // The point is tried in each period the face's parameters span
            // (a face may wind round its surface more than once).
            const double aU1 = aHealedUV[2 * aFaceIndex].first, aU2 = aHealedUV[2 * aFaceIndex].second;
            const double aV1 = aHealedUV[2 * aFaceIndex + 1].first, aV2 = aHealedUV[2 * aFaceIndex + 1].second;
            const double aUPeriod = aHealedSurface->IsUPeriodic() ? aHealedSurface->UPeriod() : 0.;
            const double aVPeriod = aHealedSurface->IsVPeriodic() ? aHealedSurface->VPeriod() : 0.;
            const double aUFrom   = aUPeriod > 0. ? aBesideU + aUPeriod * std::ceil ((aU1 - aTolerance - aBesideU) / aUPeriod) : aBesideU;
            const double aVFrom   = aVPeriod > 0. ? aBesideV + aVPeriod * std::ceil ((aV1 - aTolerance - aBesideV) / aVPeriod) : aBesideV;
            for (int i = 0; i < 4 && !isBesideIn; ++i) {
                const double aU = aUFrom + i * aUPeriod;
                if (i > 0 && (aUPeriod <= 0. || aU > aU2 + aTolerance)) {
                    break;
                }
                for (int j = 0; j < 4 && !isBesideIn; ++j) {
                    const double aV = aVFrom + j * aVPeriod;
                    if (j > 0 && (aVPeriod <= 0. || aV > aV2 + aTolerance)) {
                        break;
                    }
                    BRepClass_FaceClassifier aClassifier (aFace, gp_Pnt2d (aU, aV), aTolerance);
                    isMeasured = true;
                    isBesideIn = aClassifier.State() != TopAbs_OUT;
                }
            }
            if (isBesideIn) {
                break;
            }
        }
        if (isMeasured) {
            ++aNbMeasured;
            aNbOutside += isBesideIn ? 0 : 1;
        }
    }
    // A point beside an edge may fall just outside where the face is
    // narrower than the step or its boundary runs off its surface's range;
    // a face on the wrong side has most of its edges so.
    return 2 * aNbOutside <= aNbMeasured;
}

//! The number of theProjected faces of theRead that theHistory does not
//! heal onto their loops' left.
int ParaModelXDEG_WrongSides (const std::vector<TopoDS_Face>& theProjected, const opencascade::handle<BRepTools_ReShape>& theHistory)
{
    int aNbWrong = 0;
    for (const TopoDS_Face& aFace : theProjected) {
        // A face the kernel cannot measure is not claimed wrong; the body
        // stays healed.
        try {
            OCC_CATCH_SIGNALS
            if (!ParaModelXDEG_IsOnLoopsLeft (aFace, theHistory.IsNull() ? TopoDS_Shape (aFace) : theHistory->Apply (aFace))) {
                ++aNbWrong;
            }
        } catch (const Standard_Failure&) {
        }
    }
    return aNbWrong;
}

//! Whether a face of theProjected lies on a sphere or a torus with one
//! loop: the kernel's repair of wire orientations may take such a loop for
//! one the wrong way round.
bool ParaModelXDEG_HasLoneLoopOnClosedSurface (const std::vector<TopoDS_Face>& theProjected)
{
    for (const TopoDS_Face& aFace : theProjected) {
        const opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (aFace);
        if (!aSurface->IsKind (STANDARD_TYPE (Geom_SphericalSurface)) && !aSurface->IsKind (STANDARD_TYPE (Geom_ToroidalSurface))) {
            continue;
        }
        int aNbWires = 0;
        for (TopExp_Explorer anExp (aFace, TopAbs_WIRE); anExp.More() && aNbWires < 2; anExp.Next()) {
            ++aNbWires;
        }
        if (aNbWires == 1) {
            return true;
        }
    }
    return false;
}

//! The record of healing theCopier's copy of theRead, as one of theRead:
//! each sub-shape of theRead stands for what its copy became.
opencascade::handle<BRepTools_ReShape> ParaModelXDEG_ThroughCopy (const TopoDS_Shape&                           theRead,
                                                                   const BRepBuilderAPI_Copy&                    theCopier,
                                                                   const opencascade::handle<BRepTools_ReShape>& theHistory)
{
    opencascade::handle<BRepTools_ReShape> aThrough = new BRepTools_ReShape();
    TopTools_IndexedMapOfShape             aShapes;
    TopExp::MapShapes (theRead, aShapes);
    for (int i = 1; i <= aShapes.Extent(); ++i) {
        const TopoDS_Shape& aShape = aShapes (i);
        const TopoDS_Shape  aCopy  = theCopier.ModifiedShape (aShape);
        const TopoDS_Shape  aNew   = theHistory.IsNull() ? aCopy : theHistory->Apply (aCopy);
        if (aNew.IsNull()) {
            aThrough->Remove (aShape);
        } else {
            aThrough->Replace (aShape, aNew);
        }
    }
    return aThrough;
}

//! Converts one body through a generator of its own. An exception (a kernel
//! failure, a signal turned into one, a standard exception) fails this body
//! only.
void ParaModelXDEG_ConvertOneBody (const std::shared_ptr<ParaBase_Model>& theModel,
                                   const BODY&                            theBody,
                                   const TCollection_ExtendedString&      theName,
                                   const Para_ReaderParameters&           theParameters,
                                   const std::shared_ptr<Base_RWInfo>&    theRWInfo,
                                   Base_ProgressScope&                    theScope,
                                   const velto::Base_ProgressStatus&      theStatus,
                                   ParaModelXDEG_BodyResult&              theResult,
                                   const std::shared_ptr<Base_ConversionErrors>& theErrors = {})
{
    const opencascade::handle<Standard_Transient> aBody (const_cast<BODY*> (&theBody));
    theResult.Generator = ParaGTopo_GeneratorHelper::CreateGenerator (theName, theModel, theParameters, theRWInfo);
    Base_GeneratorV2& aGenerator   = *theResult.Generator;
    aGenerator.ProgressStatus()   = theStatus;
    aGenerator.Impl().myErrors    = theErrors;
    const Base_ReaderParametersImpl& anImpl = *theParameters.Impl();
    const char*                      aWhat  = nullptr;
    try {
        OCC_CATCH_SIGNALS
        if (anImpl.myConcurrency) {
            ParaModelXDEG_Applier::GroupsType aGroups (3);
            ParaModelXDEG_BodySorter          aSorter (aGroups);
            ParaBase_EntityVisitorHelper::ApplyWithUniqueVisitor (ParaBase_EntityRef (opencascade::handle<ParaBase_Entity> (const_cast<BODY*> (&theBody))), aSorter);
            ParaModelXDEG_PreConvert (aGenerator, aGroups);
        }
        opencascade::handle<Standard_Transient> aConverted;
        aGenerator.Paste (aBody, aConverted, true);
        const TopoDS_HShape* aHolder = dynamic_cast<const TopoDS_HShape*> (aConverted.get());
        if (!aHolder) {
            aGenerator.AddFail (aBody, "Failed to convert a BODY");
            return;
        }
        theResult.Shape = aHolder->Shape();
    } catch (const Standard_Failure& theFailure) {
        aWhat = theFailure.GetMessageString();
    } catch (const std::exception& theException) {
        aWhat = theException.what();
    }
    if (aWhat) {
        theResult.Shape.Nullify();
        VELTO_LOG_ERROR ("Exception caught during converting the BODY " << theBody.Tag() << ": " << aWhat);
        aGenerator.AddFail (aBody, "Failed to convert a BODY");
        return;
    }
    if (!anImpl.myApplyShapeHealing || theResult.Shape.IsNull()) {
        return;
    }
    // Healing that throws keeps the body as converted: a body is worth more
    // unhealed than lost.
    try {
        OCC_CATCH_SIGNALS
        const double aPrecision = ParaModelXDEG_HealingTolerance (theBody, anImpl.myLengthCoefficient);
        for (const TopoDS_Face& aFace : ParaModelXDEG_ProjectedFaces (theResult.Shape)) {
            // A face whose p-curves cannot be built is left to healing.
            try {
                OCC_CATCH_SIGNALS
                ParaModelXDEG_BuildPCurves (aFace, aPrecision);
            } catch (const Standard_Failure&) {
            }
        }
        const std::vector<TopoDS_Face>         aProjected = ParaModelXDEG_ProjectedFaces (theResult.Shape);
        opencascade::handle<BRepTools_ReShape> aHistory;
        // A spare copy for healing once more with the loops' orientation
        // kept (healing adds pcurves to the edges it is given).
        BRepBuilderAPI_Copy aCopier;
        if (ParaModelXDEG_HasLoneLoopOnClosedSurface (aProjected)) {
            aCopier.Perform (theResult.Shape, true, false);
        }
        TopoDS_Shape aHealed  = FixShape (theResult.Shape, aPrecision, theScope, aHistory);
        int          aNbWrong = aHealed.IsNull() ? 0 : ParaModelXDEG_WrongSides (aProjected, aHistory);
        if (aNbWrong > 0 && aCopier.IsDone()) {
            std::vector<TopoDS_Face> aCopies;
            for (const TopoDS_Face& aFace : aProjected) {
                aCopies.push_back (TopoDS::Face (aCopier.ModifiedShape (aFace)));
            }
            opencascade::handle<BRepTools_ReShape> anOtherHistory;
            const TopoDS_Shape anOther = FixShape (aCopier.Shape(), aPrecision, 1., theScope, anOtherHistory, nullptr, true);
            const int          aNbOtherWrong = anOther.IsNull() ? aNbWrong : ParaModelXDEG_WrongSides (aCopies, anOtherHistory);
            if (aNbOtherWrong < aNbWrong) {
                aHealed  = anOther;
                aHistory = ParaModelXDEG_ThroughCopy (theResult.Shape, aCopier, anOtherHistory);
                aNbWrong = aNbOtherWrong;
            }
        }
        if (aNbWrong > 0) {
            char aText[320];
            std::snprintf (aText, sizeof (aText),
                           "%s: %d of its faces without p-curves came out on the wrong side of their boundaries when placed on "
                           "their surfaces: they are misshapen",
                           ParaBase_Entity::MessageName (theBody.Tag(), "BODY").c_str(), aNbWrong);
            // The faces are kept but their shape is not the file's: a loss the user must see.
            aGenerator.AddFail (aBody, aText);
        }
        theResult.Shape   = aHealed;
        theResult.History = aHistory;
    } catch (const Standard_Failure& theFailure) {
        theResult.History.Nullify();
        VELTO_LOG_ERROR ("Healing of the BODY " << theBody.Tag() << " failed, it is kept as converted: " << theFailure.GetMessageString());
    } catch (const std::exception& theException) {
        theResult.History.Nullify();
        VELTO_LOG_ERROR ("Healing of the BODY " << theBody.Tag() << " failed, it is kept as converted: " << theException.what());
    }
}

} // namespace

ParaModelXDEG_BRepRepresentationProvider::ParaModelXDEG_BRepRepresentationProvider (
    const std::shared_ptr<ParaBase_Model>&      theModel,
    const opencascade::handle<ParaBase_Entity>& theNode,
    const TCollection_ExtendedString&           theName,
    const Para_ReaderParameters&                theParameters,
    const std::shared_ptr<Base_RWInfo>&         theRWInfo,
    ModelData_AppearanceRepository&             theRepository)
    : myName (theName), myModel (theModel), myParameters (theParameters), myRWInfo (theRWInfo), myRepository (theRepository)
{
    Populate (theModel, theNode, myBodies);
}

ParaModelXDEG_BRepRepresentationProvider::~ParaModelXDEG_BRepRepresentationProvider() {}

void ParaModelXDEG_BRepRepresentationProvider::Populate (const std::shared_ptr<ParaBase_Model>&      theModel,
                                                         const opencascade::handle<ParaBase_Entity>& theNode,
                                                         BodyList&                                   theBodies)
{
    if (!theModel || theNode.IsNull()) {
        return;
    }
    if (const BODY* aBody = dynamic_cast<const BODY*> (theNode.get())) {
        theBodies.push_back (aBody);
    } else if (const POINTER_LIS_BLOCK* aBlock = dynamic_cast<const POINTER_LIS_BLOCK*> (theNode.get())) {
        for (const ParaBase_EntityRef& anEntry : aBlock->entries) {
            if (const BODY* anEntryBody = dynamic_cast<const BODY*> (anEntry.get())) {
                theBodies.push_back (anEntryBody);
            }
        }
    } else if (const WORLD* aWorld = dynamic_cast<const WORLD*> (theNode.get())) {
        ParaBase_WalkGuard aGuard;
        for (const BODY* aChain = dynamic_cast<const BODY*> (aWorld->body.get()); aChain && aGuard.Enter (aChain);
             aChain = dynamic_cast<const BODY*> (aChain->next.get())) {
            theBodies.push_back (aChain);
        }
    }
}

void ParaModelXDEG_BRepRepresentationProvider::Feed (ModelData_BRepRepresentation& theRep, velto::Base_ProgressStatus& theStatus) const
{
    Feed (myModel, myBodies, myName, myParameters, std::shared_ptr<ParaModelXDEG_SubshapeContext>(), myRWInfo, theStatus, theRep,
          myRepository);
}

void ParaModelXDEG_BRepRepresentationProvider::Feed (const std::shared_ptr<ParaBase_Model>&                theModel,
                                                     const TCollection_ExtendedString&                     theName,
                                                     const Para_ReaderParameters&                          theParameters,
                                                     const std::shared_ptr<ParaModelXDEG_SubshapeContext>& theContext,
                                                     const std::shared_ptr<Base_RWInfo>&                   theRWInfo,
                                                     velto::Base_ProgressStatus&                           theStatus,
                                                     ModelData_BRepRepresentation&                         theRep,
                                                     ModelData_AppearanceRepository&                       theRepository)
{
    if (!theModel) {
        return;
    }
    BodyList aBodies;
    Populate (theModel, theModel->Find (1), aBodies);
    Feed (theModel, aBodies, theName, theParameters, theContext, theRWInfo, theStatus, theRep, theRepository);
}

void ParaModelXDEG_BRepRepresentationProvider::Feed (const std::shared_ptr<ParaBase_Model>&                theModel,
                                                     const BodyList&                                       theBodies,
                                                     const TCollection_ExtendedString&                     theName,
                                                     const Para_ReaderParameters&                          theParameters,
                                                     const std::shared_ptr<ParaModelXDEG_SubshapeContext>& theContext,
                                                     const std::shared_ptr<Base_RWInfo>&                   theRWInfo,
                                                     velto::Base_ProgressStatus&                           theStatus,
                                                     ModelData_BRepRepresentation&                         theRep,
                                                     ModelData_AppearanceRepository&                       theRepository)
{
    if (theBodies.empty()) {
        return;
    }
    const size_t                                                                  aCount = theBodies.size();
    std::vector<ParaModelXDEG_BodyResult, Base_Allocator<ParaModelXDEG_BodyResult>> aResults (aCount);
    {
        Base_ProgressScope aScope (theStatus, -1.f);
        aScope.SetRange (0.f, static_cast<float> (aCount));
        // What the conversion loses stays with the representation, for
        // whoever asks after the one that converted it.
        const internal::ModelData_BRepRepresentationImpl* aRepImpl = theRep.Impl();
        const std::shared_ptr<Base_ConversionErrors> anErrors = aRepImpl ? aRepImpl->Errors() : std::shared_ptr<Base_ConversionErrors>();
        auto aConvert = [&] (size_t theIndex) {
            Base_ProgressScope aBodyScope (aScope, 1.f);
            if (theStatus.WasCanceled()) {
                return;
            }
            ParaModelXDEG_ConvertOneBody (theModel, *theBodies[theIndex], theName, theParameters, theRWInfo, aBodyScope, theStatus,
                                          aResults[theIndex], anErrors);
        };
        if (aCount >= 2 && theParameters.Impl()->myConcurrency) {
            // The bodies report in their order, as they do on one thread.
            Base_LoggerOrder        anOrder (aCount);
            tbb::task_group_context aContext;
            tbb::parallel_for (
                tbb::blocked_range<size_t> (0, aCount, 1),
                [&] (const tbb::blocked_range<size_t>& theRange) {
                    OSD::SetThreadLocalSignal (OSD::SignalMode(), false);
                    for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
                        const Base_LoggerOrder::Slot aSlot (anOrder, i);
                        aConvert (i);
                    }
                },
                tbb::simple_partitioner(), aContext);
        } else {
            for (size_t i = 0; i < aCount; ++i) {
                aConvert (i);
            }
        }
    }
    for (size_t i = 0; i < aCount; ++i) {
        ParaModelXDEG_BodyResult& aResult = aResults[i];
        if (aResult.Shape.IsNull()) {
            continue;
        }
        theRep.Add (aResult.Shape);
        ParaModelXDEG_SubshapeAttributeConverter anAttributes (*aResult.Generator, aResult.History, theRep, theRepository);
        ParaBase_EntityVisitorHelper::ApplyWithUniqueVisitor (
            ParaBase_EntityRef (opencascade::handle<ParaBase_Entity> (const_cast<BODY*> (theBodies[i]))), anAttributes);
    }
    // Faces that failed, each as a file of its own for diagnosis.
    if (ParaG_FaultyShapeSaver::IsEnabled()) {
        ParaG_FaultyShapeSaver aSaver (ParaG_FaultyShapeSaver::SettingDirectory(), Base_UTF16String (theName));
        for (const ParaModelXDEG_BodyResult& aResult : aResults) {
            aSaver.Save (aResult.Generator);
        }
    }
    if (theContext) {
        ParaModelXDEG_SubshapeContext::BodyConversions aConversions;
        aConversions.reserve (aCount);
        for (ParaModelXDEG_BodyResult& aResult : aResults) {
            aConversions.emplace_back (aResult.Generator, aResult.History);
        }
        theContext->ProcessSubshapes (theRep, theBodies, aConversions);
    }
}

bool ParaModelXDEG_BRepRepresentationProvider::ConvertBody (const std::shared_ptr<ParaBase_Model>&  theModel,
                                                            const BODY&                             theBody,
                                                            boost::shared_ptr<Base_GeneratorV2>&    theGenerator,
                                                            opencascade::handle<BRepTools_ReShape>& theReShape,
                                                            TopoDS_Shape&                           theShape)
{
    velto::Base_ProgressStatus aStatus;
    ParaModelXDEG_BodyResult   aResult;
    {
        Base_ProgressScope aScope (aStatus, -1.f);
        ParaModelXDEG_ConvertOneBody (theModel, theBody, TCollection_ExtendedString(), Para_ReaderParameters(),
                                      std::shared_ptr<Base_RWInfo>(), aScope, aStatus, aResult);
    }
    theGenerator = aResult.Generator;
    theReShape   = aResult.History;
    theShape     = aResult.Shape;
    return !theShape.IsNull();
}

} // namespace internal
} // namespace velto
