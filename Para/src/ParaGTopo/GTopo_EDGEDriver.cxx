/*
 * Turns an edge node into a kernel edge: its two ends become vertices, its curve node becomes a 3D
 * curve, and Algo_Edge::MakeEdge joins them. On the way the helpers compare the vertices with the
 * curve and report damage through the generator's AddFail; these reports do not stop the
 * conversion, but a curve node that fails to translate does. When the curve is an intersection of
 * two surfaces, the finished edge also receives parameter curves for the adjacent faces. Those are
 * stored under the face node's address and the surface from Algo_Surface::SurfaceForFace, the same
 * pair GTopo_FACEDriver uses when it gives a face its own surface copy, so both drivers must keep
 * to it.
 */
#include <GTopo_EDGEDriver.hxx>

#include <ParaBase_WalkGuard.hxx>
#include <ParaSchema_BLEND_BOUND.hxx>
#include <ParaSchema_EDGE.hxx>
#include <ParaSchema_EDGEHelper.hxx>
#include <ParaSchema_FACE.hxx>
#include <ParaSchema_HALFEDGE.hxx>
#include <ParaSchema_INTERSECTION.hxx>
#include <ParaSchema_LOOP.hxx>
#include <ParaSchema_SP_CURVE.hxx>
#include <ParaSchema_SurfaceHelper.hxx>
#include <ParaSchema_TRIMMED_CURVE.hxx>

#include <AlgoGeom_CurveOnSurface.hxx>
#include <AlgoGeom_IntersectionCurve.hxx>
#include <AlgoGeom_SurfaceHelper.hxx>
#include <Algo_Curve.hxx>
#include <Algo_Edge.hxx>
#include <Algo_Surface.hxx>
#include <Base_Debugger.hxx>
#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_Curve.hxx>
#include <BaseGGeom_PCurve.hxx>
#include <BaseGGeom_Surface.hxx>
#include <BaseGTopo_Builder.hxx>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <ElCLib.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <Geom_Conic.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_HShape.hxx>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cstdint>
#include <utility>

#include <cmath>
#include <cstdio>

namespace velto {
namespace internal {

namespace {

//! The curve under the TRIMMED_CURVE links of an edge's curve node.
const ParaBase_Entity* GTopo_EDGEDriver_Basis (const ParaBase_Entity* theCurve)
{
    // The guard bounds the walk: a chain of trimmed curves it refuses gives null, as a null start
    // does, so callers handle both with one failed dynamic_cast.
    ParaBase_WalkGuard aGuard;
    while (const TRIMMED_CURVE* aTrimmed = dynamic_cast<const TRIMMED_CURVE*> (theCurve)) {
        if (!aGuard.Enter (aTrimmed)) {
            return nullptr;
        }
        theCurve = aTrimmed->basis_curve.get();
    }
    return theCurve;
}

//! The face of a halfedge through its loop; null where a link is missing.
const FACE* GTopo_EDGEDriver_Face (const ParaBase_Entity* theHalfEdge)
{
    const HALFEDGE* aHalf = dynamic_cast<const HALFEDGE*> (theHalfEdge);
    const LOOP*     aLoop = aHalf ? dynamic_cast<const LOOP*> (aHalf->loop.get()) : nullptr;
    return aLoop ? dynamic_cast<const FACE*> (aLoop->face.get()) : nullptr;
}

//! A surface wrapper of a node, or null.
opencascade::handle<BaseGGeom_Surface> GTopo_EDGEDriver_Surface (const ParaBase_Entity* theNode, Base_GeneratorV2* theGenerator)
{
    opencascade::handle<Standard_Transient> aResult;
    // The return value is not needed: the downcast below decides. A wrapper that holds no geometry
    // is turned into null too, so callers test only the handle before they use Surface().
    GTopo_TopoEntityDriver::PasteNode (theNode, aResult, theGenerator, false);
    const opencascade::handle<BaseGGeom_Surface> aWrapper = opencascade::handle<BaseGGeom_Surface>::DownCast (aResult);
    return (aWrapper.IsNull() || aWrapper->Surface().IsNull()) ? opencascade::handle<BaseGGeom_Surface>() : aWrapper;
}

//! One face of an intersection edge with the change from the intersection
//! surface's parameters to the face surface's.
struct GTopo_EDGEDriver_Side
{
    // Null means that this side gets no parameter curve; the other side is still handled.
    const FACE* Face = nullptr;
    // Starts as the identity and stays so when the face and the intersection refer to the same
    // surface.
    gp_Trsf2d   Trsf;
};

//! Stores on the edge the curves the intersection curve keeps on its two
//! surfaces, each for the face that lies on that surface.
void GTopo_EDGEDriver_AddIntersectionPCurves (const EDGE&                       theEdge,
                                              const INTERSECTION&               theIntersection,
                                              const AlgoGeom_IntersectionCurve& theCurve,
                                              const TopoDS_Edge&                theKernelEdge,
                                              Base_GeneratorV2*                 theGenerator)
{
    double                                aFirst = 0., aLast = 0.;
    const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (theKernelEdge, aFirst, aLast);
    if (aCurve.IsNull()) {
        return;
    }
    // The curve's points at the ends of the edge's range, not the vertex points. They serve below
    // to widen the vertex tolerances and to check the range of the parameter curves.
    const gp_Pnt aPf = aCurve->Value (aFirst);
    const gp_Pnt aPl = aCurve->Value (aLast);

    const HALFEDGE*       aHalf  = dynamic_cast<const HALFEDGE*> (theEdge.halfedge.get());
    GTopo_EDGEDriver_Side aSides[2];
    aSides[0].Face = GTopo_EDGEDriver_Face (aHalf);
    aSides[1].Face = aHalf ? GTopo_EDGEDriver_Face (aHalf->other.get()) : nullptr;

    const ParaBase_Entity* aSurfaces[2];
    // A blend bound stands in for the blend it belongs to, so the blend itself is what is compared
    // with the surfaces of the faces.
    for (int i = 0; i < 2; ++i) {
        aSurfaces[i] = theIntersection.surface[i].get();
        if (const BLEND_BOUND* aBound = dynamic_cast<const BLEND_BOUND*> (aSurfaces[i])) {
            aSurfaces[i] = aBound->blend.get();
        }
    }
    const FACE*            aFaceA = aSides[0].Face;
    const FACE*            aFaceB = aSides[1].Face;
    const ParaBase_Entity* anOwner0 = nullptr;
    const ParaBase_Entity* anOwner1 = nullptr;
    if (const Surface* aS0 = dynamic_cast<const Surface*> (aSurfaces[0])) {
        anOwner0 = aS0->owner.get();
    }
    if (const Surface* aS1 = dynamic_cast<const Surface*> (aSurfaces[1])) {
        anOwner1 = aS1->owner.get();
    }
    auto aSurfaceOf = [] (const FACE* theFace) { return theFace ? theFace->surface.get() : nullptr; };
    auto aSameType  = [] (const ParaBase_Entity* theA, const ParaBase_Entity* theB) {
        return theA && theB && theA->DynamicType() == theB->DynamicType();
    };
    // The faces come in halfedge order and the surfaces in the intersection's order, and the two
    // need not agree. The tests go from strong to weak evidence: the surface's owner, then the
    // identical surface node, then only the node's type.
    bool isSwap = false;
    if (static_cast<const ParaBase_Entity*> (aFaceB) == anOwner0 || static_cast<const ParaBase_Entity*> (aFaceA) == anOwner1) {
        isSwap = true;
    } else if (!aFaceB) {
        isSwap = aFaceA && aSurfaceOf (aFaceA) == aSurfaces[1];
    } else if (aSurfaceOf (aFaceB) == aSurfaces[0] || (aFaceA && aSurfaceOf (aFaceA) == aSurfaces[1])) {
        isSwap = true;
    } else if (aSameType (aSurfaceOf (aFaceB), aSurfaces[0]) && aFaceA && aSameType (aSurfaceOf (aFaceA), aSurfaces[1])
               && !aSameType (aSurfaceOf (aFaceA), aSurfaces[0])) {
        // Types decide only when they match crosswise and not straight as well. With face A on a
        // plane, face B on a cylinder and the surfaces listed as cylinder, plane, the sides are
        // swapped; with cylinders everywhere, A also matches the first surface and the order
        // stays.
        isSwap = true;
    }
    // The faces are swapped, not the surfaces, because index i must go on meaning the same side in
    // aSurfaces, in aSides and in the curve's CurvesOnSurfaces().
    if (isSwap) {
        std::swap (aSides[0], aSides[1]);
    }
    for (int i = 0; i < 2; ++i) {
        GTopo_EDGEDriver_Side& aSide = aSides[i];
        if (!aSide.Face) {
            continue;
        }
        const Surface* anOwn  = dynamic_cast<const Surface*> (aSurfaces[i]);
        const Surface* aFaceS = dynamic_cast<const Surface*> (aSide.Face->surface.get());
        // Equal nodes share their parameters, so the identity change is right and neither surface
        // has to be converted for the comparison.
        if (anOwn && aFaceS && ParaSchema_SurfaceHelper::IsSame (*anOwn, *aFaceS)) {
            continue;
        }
        const opencascade::handle<BaseGGeom_Surface> aW1 = GTopo_EDGEDriver_Surface (aSurfaces[i], theGenerator);
        const opencascade::handle<BaseGGeom_Surface> aW2 = GTopo_EDGEDriver_Surface (aSide.Face->surface.get(), theGenerator);
        // The comparison of the converted surfaces also fills in the side's parameter change,
        // which the second loop applies. If they differ, the face is dropped from this side, since
        // a curve in the parameters of another surface would be meaningless on it.
        if (aW1.IsNull() || aW2.IsNull() || !AlgoGeom_SurfaceHelper::IsSame (*aW1, *aW2, aSide.Trsf)) {
            aSide.Face = nullptr;
        }
    }
    BRep_Builder  aBuilder;
    TopoDS_Vertex aVertices[2];
    TopExp::Vertices (theKernelEdge, aVertices[0], aVertices[1]);
    for (const TopoDS_Vertex& aVertex : aVertices) {
        if (!aVertex.IsNull()) {
            const gp_Pnt aPoint = BRep_Tool::Pnt (aVertex);
            // UpdateVertex only ever enlarges a tolerance. Taking the nearer of the two curve ends
            // makes the vertex order irrelevant: a vertex 0.002 from one end and 5 from the other
            // gets at least 0.002. The vertex is shared, so the wider tolerance also holds for
            // other edges that use it.
            aBuilder.UpdateVertex (aVertex, std::min (aPoint.Distance (aPf), aPoint.Distance (aPl)));
        }
    }
    // Must run before CurvesOnSurfaces() is read below, over the same range as the kernel edge.
    theCurve.ComputeCOS (aFirst, aLast);
    for (int i = 0; i < 2; ++i) {
        const GTopo_EDGEDriver_Side& aSide = aSides[i];
        const auto&                  aCOS  = theCurve.CurvesOnSurfaces()[i];
        if (!aSide.Face || !aCOS || !aCOS->PCurve()) {
            continue;
        }
        const opencascade::handle<BaseGGeom_Surface> aWrapper = GTopo_EDGEDriver_Surface (aSide.Face->surface.get(), theGenerator);
        // Planes need no stored curve: the kernel derives one by projecting the 3D curve when
        // asked.
        if (aWrapper.IsNull() || aWrapper->Surface()->IsKind (STANDARD_TYPE (Geom_Plane))) {
            continue;
        }
        // Works on a copy, because the original still belongs to the intersection curve.
        opencascade::handle<Geom2d_Curve> aPCurve = opencascade::handle<Geom2d_Curve>::DownCast (aCOS->PCurve()->Copy());
        // The kernel finds an edge's parameter curve by the identity of the surface object, so
        // this has to be the surface that the face driver obtains by the same call.
        const opencascade::handle<Geom_Surface> aSurface = Algo_Surface::SurfaceForFace (aWrapper->Surface());
        if (aSide.Trsf.Form() != gp_Identity) {
            aPCurve = opencascade::handle<Geom2d_Curve>::DownCast (aPCurve->Transformed (aSide.Trsf));
            Base_Debugger::GlobalInstance().Save (aPCurve, "trsfed");
        }
        Algo_Edge::Range                  aRange = {{0., 0.}}, aDeviations = {{0., 0.}};
        opencascade::handle<Geom2d_Curve> aResult;
        // A parameter curve must run over the same parameters as the 3D curve, so the computed
        // range has to equal the edge's exactly. For an edge from 0 to 5, a result from 0 to 4.99
        // is discarded and the edge keeps no curve for this face. A null aResult means the given
        // curve serves unchanged.
        if (Algo_Edge::ComputeCurveRange ({{aPf, aPl}}, aPCurve, aSurface, {{aFirst, aLast}}, 0.1, aRange, aDeviations, aResult)
            && aRange[0] == aFirst && aRange[1] == aLast) {
            BaseGTopo_Builder::UpdateEdge (theKernelEdge, aResult.IsNull() ? aPCurve : aResult, aSurface, TopLoc_Location(), aFirst,
                                           aLast, static_cast<int64_t> (reinterpret_cast<intptr_t> (aSide.Face)));
        }
    }
}

//! Whether a fin of theEdge holds a curve of its own (the edge's geometry
//! then comes from it).
bool GTopo_EDGEDriver_HasFinCurve (const EDGE& theEdge)
{
    // The fins are linked through other and may lead back to the first one; the guard's refusal
    // then ends the loop.
    ParaBase_WalkGuard aGuard;
    for (const HALFEDGE* aFin = dynamic_cast<const HALFEDGE*> (theEdge.halfedge.get()); aFin && aGuard.Enter (aFin);
         aFin = dynamic_cast<const HALFEDGE*> (aFin->other.get())) {
        if (aFin->curve.HasEntity()) {
            return true;
        }
    }
    return false;
}

//! Tells a vertex of theEdge that lies off its line or conic by more than the
//! file's precision allows (a coordinate of the point, the curve or the
//! vertex damaged): the mesher then misshapes or drops the faces the edge
//! bounds. Other curves are not measured: projecting onto them is costly and
//! may find no foot for a vertex that is in place.
bool GTopo_EDGEDriver_TellVertexOffCurve (const EDGE&                            theEdge,
                                          const opencascade::handle<Geom_Curve>& theCurve,
                                          const TopoDS_Vertex&                   theVertex,
                                          const ParaBase_Entity&                 theNode,
                                          Base_GeneratorV2&                      theGenerator)
{
    // Trimming is stripped, so the distance is taken to the whole line or conic. A vertex beyond
    // the end of an arc but still on its circle is therefore not reported.
    opencascade::handle<Geom_Curve> aBasis = theCurve;
    while (const Geom_TrimmedCurve* aTrimmed = dynamic_cast<const Geom_TrimmedCurve*> (aBasis.get())) {
        aBasis = aTrimmed->BasisCurve();
    }
    if (theVertex.IsNull() || aBasis.IsNull() || !(aBasis->IsKind (STANDARD_TYPE (Geom_Line)) || aBasis->IsKind (STANDARD_TYPE (Geom_Conic)))) {
        return false;
    }
    const gp_Pnt aPoint = BRep_Tool::Pnt (theVertex);
    if (!(std::isfinite (aPoint.X()) && std::isfinite (aPoint.Y()) && std::isfinite (aPoint.Z()))) {
        return false; // a number that is no number is told where it is read
    }
    const double aCoef      = theGenerator.UnitCoef();
    // A tolerance that is negative, infinite or not a number counts as zero.
    const double aTolerance = std::isfinite (theEdge.tolerance) && theEdge.tolerance > 0. ? theEdge.tolerance : 0.;
    // The first term is in file units and scaled; the vertex tolerance is already in kernel units.
    // With a unit coefficient of 1000, no edge tolerance and a vertex tolerance of 1e-7, the limit
    // is 0.01 + 0.000001; an edge tolerance of 1e-5 raises the first term to 0.1.
    const double aLimit     = aCoef * std::max (1e-5, 10. * aTolerance) + 10. * BRep_Tool::Tolerance (theVertex);
    // Stays infinite when the projection finds no foot or throws, which fails the limit test and
    // selects the message without a distance.
    double       aDistance  = HUGE_VAL;
    try {
        GeomAPI_ProjectPointOnCurve aProjector (aPoint, aBasis);
        if (aProjector.NbPoints() > 0) {
            aDistance = aProjector.LowerDistance();
        }
    } catch (const Standard_Failure&) {
    }
    if (aDistance <= aLimit) {
        return false;
    }
    char aWhere[64] = "has no foot on the edge's curve";
    if (std::isfinite (aDistance)) {
        // Division by the coefficient returns to file units: 25 at a coefficient of 1000 is
        // printed as 0.025.
        std::snprintf (aWhere, sizeof (aWhere), "lies %.3g m from the edge's curve", aDistance / aCoef);
    }
    char aText[240];
    std::snprintf (aText, sizeof (aText), "%s: its vertex, %s, %s: the faces the edge bounds are misshapen or lost",
                   ParaBase_Entity::MessageName (theEdge.Tag(), "EDGE").c_str(), ParaBase_Entity::MessageName (theNode.Tag()).c_str(),
                   aWhere);
    // The temporary handle counts references inside the node itself, so the node must already be
    // held by a handle, as the source of Paste is; otherwise the node would be destroyed with the
    // temporary.
    theGenerator.AddFail (opencascade::handle<Standard_Transient> (const_cast<EDGE*> (&theEdge)), aText);
    return true;
}

//! Tells an edge on a line whose end vertex comes before its start along the
//! line (its direction turned, say): the edge would run backwards, and the
//! faces it bounds are lost. An edge runs along its curve's direction.
void GTopo_EDGEDriver_TellBackwardLine (const EDGE&                            theEdge,
                                        const opencascade::handle<Geom_Curve>& theCurve,
                                        const std::array<TopoDS_Vertex, 2>&    theVertices,
                                        Base_GeneratorV2&                      theGenerator)
{
    const Geom_Line* aLine = dynamic_cast<const Geom_Line*> (theCurve.get());
    // Only a bare Geom_Line is measured. An edge that starts and ends at the same vertex has no
    // order to test.
    if (!aLine || theVertices[0].IsNull() || theVertices[1].IsNull() || theVertices[0].IsSame (theVertices[1])) {
        return;
    }
    const gp_Lin& aLin   = aLine->Lin();
    const double  aStart = ElCLib::Parameter (aLin, BRep_Tool::Pnt (theVertices[0]));
    const double  anEnd  = ElCLib::Parameter (aLin, BRep_Tool::Pnt (theVertices[1]));
    // Equal parameters are reported too. For a line from the origin along -X, a start at the
    // origin has parameter 0 and an end at X = 3 has -3, so the edge is backwards.
    if (!(aStart < anEnd) && std::isfinite (aStart) && std::isfinite (anEnd)) {
        char aText[200];
        std::snprintf (aText, sizeof (aText), "%s: its end vertex comes before its start along its line: the faces it bounds are lost",
                       ParaBase_Entity::MessageName (theEdge.Tag(), "EDGE").c_str());
        theGenerator.AddFail (opencascade::handle<Standard_Transient> (const_cast<EDGE*> (&theEdge)), aText);
    }
}

} // namespace

const opencascade::handle<Standard_Type>& GTopo_EDGEDriver::GetSourceType()
{
    return STANDARD_TYPE (EDGE);
}

// Expects an EDGE as source. The base class's Paste is called on each way out, also when no edge
// could be made, and theResult is set only when MakeEdge gives one.
void GTopo_EDGEDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                              opencascade::handle<Standard_Transient>&       theResult,
                              Base_GeneratorV2*                              theGenerator) const
{
    const EDGE&                  anEdge = static_cast<const EDGE&> (*theSource);
    std::array<TopoDS_Vertex, 2> aVertices;
    const ParaBase_EntityRef     anEnds[2] = {ParaSchema_EDGEHelper::StartVertex (anEdge), ParaSchema_EDGEHelper::EndVertex (anEdge)};
    for (int i = 0; i < 2; ++i) {
        opencascade::handle<Standard_Transient> aConverted;
        GTopo_TopoEntityDriver::PasteNode (anEnds[i].get(), aConverted, theGenerator, true);
        const TopoDS_HShape* aHolder = dynamic_cast<const TopoDS_HShape*> (aConverted.get());
        // The null test has to come before ShapeType(), which needs an existing shape. Anything
        // but a vertex leaves the slot null, and the tests below tell a ring edge from a damaged
        // one by these slots.
        if (aHolder && !aHolder->Shape().IsNull() && aHolder->Shape().ShapeType() == TopAbs_VERTEX) {
            aVertices[i] = TopoDS::Vertex (aHolder->Shape());
        }
    }
    if (aVertices[0].IsNull() != aVertices[1].IsNull()) {
        // A ring edge has no vertex at all; one of two lost (a link of a fin
        // or of the vertex lost) leaves the edge without its end.
        char aText[160];
        std::snprintf (aText, sizeof (aText), "%s has lost one of its vertices: the faces it bounds are left open",
                       ParaBase_Entity::MessageName (anEdge.Tag(), "EDGE").c_str());
        theGenerator->AddFail (theSource, aText);
    }
    opencascade::handle<Geom_Curve> aCurve;
    if (anEdge.curve.HasEntity()) {
        opencascade::handle<Standard_Transient> aConverted;
        if (!GTopo_TopoEntityDriver::PasteNode (anEdge.curve.get(), aConverted, theGenerator, true)) {
            theGenerator->AddFail (theSource, "Failed to translate curve");
            GTopo_TopoEntityDriver::Paste (theSource, theResult, theGenerator);
            return;
        }
        if (const BaseGGeom_Curve* aWrapper = dynamic_cast<const BaseGGeom_Curve*> (aConverted.get())) {
            aCurve = aWrapper->Curve();
        } else if (const BaseGGeom_PCurve* aPWrapper = dynamic_cast<const BaseGGeom_PCurve*> (aConverted.get())) {
            // A curve given in surface parameters has no 3D form of its own. Its surface is taken
            // from the node under any trimming, and the two are combined into a 3D curve; if the
            // surface is missing or unusable for this, aCurve stays null and the conversion goes
            // on.
            const SP_CURVE* aSPCurve = dynamic_cast<const SP_CURVE*> (GTopo_EDGEDriver_Basis (anEdge.curve.get()));
            const opencascade::handle<BaseGGeom_Surface> aSurface =
                aSPCurve ? GTopo_EDGEDriver_Surface (aSPCurve->surface.get(), theGenerator) : opencascade::handle<BaseGGeom_Surface>();
            if (!aSurface.IsNull() && !aSurface->IsPCurvesUnusable() && !aPWrapper->Curve().IsNull()) {
                aCurve = MakeCurve (aPWrapper->Curve(), aSurface, 1e-7);
            }
        }
    }
    if (aVertices[0].IsNull() && aVertices[1].IsNull() && !aCurve.IsNull() && !aCurve->IsClosed()) {
        // Only a closed curve makes a ring edge: an open one without either
        // vertex lost the links to both (its fins, say).
        char aText[160];
        std::snprintf (aText, sizeof (aText), "%s has lost both of its vertices: the faces it bounds are left open",
                       ParaBase_Entity::MessageName (anEdge.Tag(), "EDGE").c_str());
        theGenerator->AddFail (theSource, aText);
    }
    bool isOff = false;
    for (int i = 0; i < 2; ++i) {
        // A null end has nothing to dereference, and an edge closed on one vertex is measured
        // once, so that the same damage is not reported twice.
        if (anEnds[i].get() && (i == 0 || anEnds[1].get() != anEnds[0].get())) {
            // The call stands before isOff on purpose: the other way round, a first vertex off the
            // curve would skip the measurement of the second and lose its message.
            isOff = GTopo_EDGEDriver_TellVertexOffCurve (anEdge, aCurve, aVertices[i], *anEnds[i].get(), *theGenerator) || isOff;
        }
    }
    // The position of a misplaced vertex along the line proves nothing about direction, so the
    // backward test runs only when neither end was reported.
    if (!isOff) {
        GTopo_EDGEDriver_TellBackwardLine (anEdge, aCurve, aVertices, *theGenerator);
    }
    // A missing edge curve alone is no error, because a fin may carry the geometry; MakeEdge is
    // then called with a null curve.
    if (aCurve.IsNull() && !GTopo_EDGEDriver_HasFinCurve (anEdge)) {
        // Neither the edge nor a fin of it holds a curve (a link lost): the
        // edge has no geometry and leaves its faces open.
        char aText[160];
        std::snprintf (aText, sizeof (aText), "%s has no curve, nor any fin of it: the edge and the faces it bounds are lost",
                       ParaBase_Entity::MessageName (anEdge.Tag(), "EDGE").c_str());
        theGenerator->AddFail (theSource, aText);
    }
    // The widest finite range is passed, so the call itself sets no limit along the curve.
    const TopoDS_Edge aResult = Algo_Edge::MakeEdge (aCurve, aVertices, {{-DBL_MAX, DBL_MAX}}, false);
    if (!aResult.IsNull()) {
        const INTERSECTION* anIntersection = dynamic_cast<const INTERSECTION*> (GTopo_EDGEDriver_Basis (anEdge.curve.get()));
        opencascade::handle<Geom_Curve> aBasis = aCurve;
        while (!aBasis.IsNull() && aBasis->IsKind (STANDARD_TYPE (Geom_TrimmedCurve))) {
            aBasis = opencascade::handle<Geom_TrimmedCurve>::DownCast (aBasis)->BasisCurve();
        }
        const AlgoGeom_IntersectionCurve* aProcedural = dynamic_cast<const AlgoGeom_IntersectionCurve*> (aBasis.get());
        // Both the node and the converted curve must be intersections: the node supplies the two
        // surfaces, the kernel curve the parameter curves on them. This waits for the finished
        // edge because it reads the edge's range and vertices.
        if (anIntersection && aProcedural) {
            GTopo_EDGEDriver_AddIntersectionPCurves (anEdge, *anIntersection, *aProcedural, aResult, theGenerator);
        }
        Base_Debugger::GlobalInstance().Save (aResult, "edge");
        theResult = new TopoDS_HShape (aResult);
    }
    GTopo_TopoEntityDriver::Paste (theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
