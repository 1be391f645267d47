// The drivers of vertices, edges, loops, composite curves and the wireframe
// and geometric-set collections.

#include <STEPG_Driver.hxx>
#include <STEPG_DriverTools.hxx>
#include <STEPG_GeneratorContext.hxx>
#include <STEPGGeom_Helper.hxx>
#include <STEPGTopo_FaceSurfaceDriverContext.hxx>
#include <STEPGTopo_Helper.hxx>
#include <STEPModelG_Helper.hxx>
#include <STEP_ReaderParameters.hxx>

#include <STEPSchema_BoundaryCurve.hxx>
#include <STEPSchema_CartesianPoint.hxx>
#include <STEPSchema_CompositeCurve.hxx>
#include <STEPSchema_CompositeCurveSegment.hxx>
#include <STEPSchema_ConnectedEdgeSet.hxx>
#include <STEPSchema_EdgeBasedWireframeModel.hxx>
#include <STEPSchema_EdgeCurve.hxx>
#include <STEPSchema_FaceSurface.hxx>
#include <STEPSchema_GeometricSet.hxx>
#include <STEPSchema_OrientedEdge.hxx>
#include <STEPSchema_OuterBoundaryCurve.hxx>
#include <STEPSchema_Path.hxx>
#include <STEPSchema_Pcurve.hxx>
#include <STEPSchema_RepresentationItem.hxx>
#include <STEPSchema_Point.hxx>
#include <STEPSchema_Surface.hxx>
#include <STEPSchema_SurfaceCurve.hxx>
#include <STEPSchema_VertexPoint.hxx>

#include <Algo_Edge.hxx>
#include <Algo_Shape.hxx>
#include <BaseGGeom_Curve.hxx>
#include <BaseGGeom_PCurve.hxx>
#include <BaseGGeom_Surface.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <ElCLib.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Precision.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_Surface.hxx>
#include <TopExp.hxx>
#include <ShapeExtend_WireData.hxx>
#include <ShapeFix_Wire.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>

#include <algorithm>
#include <limits>

namespace velto {
namespace internal {

namespace {

typedef opencascade::handle<Standard_Transient> STEPGTopo_EdgeResult;

//! True for a surface without bounds in some direction (a plane, a
//! cylinder): a face of its natural bounds would be infinite.
bool STEPGTopo_EdgeDrivers_IsUnboundedSurface (const STEPGTopo_EdgeResult& theResult)
{
    const BaseGGeom_Surface* aSurface = dynamic_cast<const BaseGGeom_Surface*> (theResult.get());
    if (!aSurface || aSurface->Surface().IsNull()) {
        return false;
    }
    double aU1 = 0., aU2 = 0., aV1 = 0., aV2 = 0.;
    aSurface->Surface()->Bounds (aU1, aU2, aV1, aV2);
    return Precision::IsInfinite (aU1) || Precision::IsInfinite (aU2) || Precision::IsInfinite (aV1) || Precision::IsInfinite (aV2);
}

//! Converts every member in the driver's own context and adds what comes
//! back to the container. Answers whether anything was added. A surface
//! without bounds is no face: it is left out with a warning naming it, and
//! theIsLeftOut (when given) set.
template <typename List, typename Get>
bool STEPGTopo_EdgeDrivers_Collect (const List& theMembers, Base_GDriverContext& theContext, TopoDS_Shape& theContainer, Get theGet,
                                    bool* theIsLeftOut = nullptr)
{
    bool isAdded = false;
    for (const auto& aMember : theMembers) {
        const auto anEntity = theGet (aMember);
        if (!anEntity) {
            continue;
        }
        STEPGTopo_EdgeResult              aResult;
        boost::intrusive_ptr<Base_Binder> aBinder;
        if (!STEPG_DriverTools::Convert (anEntity, theContext, aResult, aBinder)) {
            continue;
        }
        if (STEPGTopo_EdgeDrivers_IsUnboundedSurface (aResult)) {
            const STEPSchema_RepresentationItem* anItem = dynamic_cast<const STEPSchema_RepresentationItem*> (anEntity.get());
            const std::string aName = anItem && !anItem->name.empty() ? " '" + std::string (STEPModelG_Helper::Text (anItem->name).ToUTF8().Data()) + "'" : std::string();
            theContext.Generator()->AddWarning (anEntity, ("Unbounded surface" + aName + " left out: a surface without bounds is no face").c_str());
            if (theIsLeftOut) {
                *theIsLeftOut = true;
            }
            continue;
        }
        isAdded = STEPG_DriverTools::AddMember (theContainer, STEPGTopo_Helper::ResultToShape (aResult), aBinder) || isAdded;
    }
    return isAdded;
}

struct STEPGTopo_EdgeDrivers_Same
{
    template <typename T>
    const T& operator() (const T& theMember) const { return theMember; }
};

TopoDS_Shape STEPGTopo_EdgeDrivers_NewWire()
{
    TopoDS_Wire aWire;
    BRep_Builder().MakeWire (aWire);
    return aWire;
}

TopoDS_Shape STEPGTopo_EdgeDrivers_NewCompound()
{
    TopoDS_Compound aCompound;
    BRep_Builder().MakeCompound (aCompound);
    return aCompound;
}

//! The pcurve the oriented edge takes on the face: the first on the face's
//! surface, searched backwards for a reversed use (a seam lists its two).
boost::intrusive_ptr<STEPSchema_Pcurve> STEPGTopo_EdgeDrivers_FindPCurve (const STEPSchema_SurfaceCurve& theCurve,
                                                                          const STEPSchema_Surface*      theSurface,
                                                                          bool                           theForward)
{
    const auto& aList  = theCurve.associated_geometry;
    const size_t aSize = aList.size();
    // A seam whose two sides are one and the same parameter curve gives
    // neither: the kernel needs them a period apart, and which side of the
    // period each use takes is what healing works out from the loop.
    boost::intrusive_ptr<STEPSchema_Pcurve> aFirst;
    size_t                                  aNbOnSurface = 0;
    bool                                    isOneCurve   = true;
    for (size_t i = 0; i < aSize; ++i) {
        const boost::intrusive_ptr<STEPSchema_Pcurve> aPCurve = aList[i].Pcurve();
        if (aPCurve && aPCurve->basis_surface.get() == theSurface) {
            isOneCurve = isOneCurve && (!aFirst || aFirst == aPCurve);
            aFirst     = aFirst ? aFirst : aPCurve;
            ++aNbOnSurface;
        }
    }
    if (aNbOnSurface > 1 && isOneCurve) {
        return nullptr;
    }
    for (size_t i = 0; i < aSize; ++i) {
        const boost::intrusive_ptr<STEPSchema_Pcurve> aPCurve = aList[theForward ? i : aSize - 1 - i].Pcurve();
        if (aPCurve && aPCurve->basis_surface.get() == theSurface) {
            return aPCurve;
        }
    }
    return nullptr;
}

//! Whether the edge's parameter curve on the surface starts and ends
//! within thePrecision of the edge's vertices. A seam, whose two curves
//! share the test, always passes.
bool STEPGTopo_EdgeDrivers_EndsOnVertices (const TopoDS_Edge&                       theEdge,
                                           const opencascade::handle<Geom_Surface>& theSurface,
                                           double                                   thePrecision)
{
    const TopoDS_Edge anEdge = TopoDS::Edge (theEdge.Oriented (TopAbs_FORWARD));
    double            aFirst = 0., aLast = 0.;
    const opencascade::handle<Geom2d_Curve> aCurve = BRep_Tool::CurveOnSurface (anEdge, theSurface, TopLoc_Location(), aFirst, aLast);
    if (aCurve.IsNull() || BRep_Tool::IsClosed (anEdge, theSurface, TopLoc_Location())) {
        return true;
    }
    TopoDS_Vertex aStart, anEnd;
    TopExp::Vertices (anEdge, aStart, anEnd);
    if (aStart.IsNull() || anEnd.IsNull()) {
        return true;
    }
    const gp_Pnt2d aUV1 = aCurve->Value (aFirst), aUV2 = aCurve->Value (aLast);
    return theSurface->Value (aUV1.X(), aUV1.Y()).Distance (BRep_Tool::Pnt (aStart)) <= thePrecision
        && theSurface->Value (aUV2.X(), aUV2.Y()).Distance (BRep_Tool::Pnt (anEnd)) <= thePrecision;
}

//! The edge of a vertex used for both ends of a bounded curve that is not
//! quite closed: the curve whole, its ends within the file's precision of
//! the vertex (a writer that merged the ends of a tiny edge). The vertex's
//! tolerance is raised to reach both ends. Null otherwise.
TopoDS_Edge STEPGTopo_EdgeDrivers_CloseWithinPrecision (const opencascade::handle<Geom_Curve>& theCurve,
                                                        const TopoDS_Vertex&                   theStart,
                                                        const TopoDS_Vertex&                   theEnd,
                                                        Base_GeneratorV2&                      theGen)
{
    const STEPG_GeneratorContext* aContext = dynamic_cast<const STEPG_GeneratorContext*> (theGen.Context().get());
    if (!aContext || !(aContext->Precision() > 0.) || !theStart.IsSame (theEnd) || theCurve.IsNull()) {
        return TopoDS_Edge();
    }
    const double aFirst = theCurve->FirstParameter(), aLast = theCurve->LastParameter();
    if (Precision::IsInfinite (aFirst) || Precision::IsInfinite (aLast) || !(aLast > aFirst)) {
        return TopoDS_Edge();
    }
    const gp_Pnt aPoint = BRep_Tool::Pnt (theStart);
    const double aGap   = std::max (aPoint.Distance (theCurve->Value (aFirst)), aPoint.Distance (theCurve->Value (aLast)));
    if (aGap > aContext->Precision()) {
        return TopoDS_Edge();
    }
    BRep_Builder aBuilder;
    TopoDS_Edge  anEdge;
    aBuilder.MakeEdge (anEdge, theCurve, Precision::Confusion());
    aBuilder.Add (anEdge, theStart.Oriented (TopAbs_FORWARD));
    aBuilder.Add (anEdge, theEnd.Oriented (TopAbs_REVERSED));
    aBuilder.Range (anEdge, aFirst, aLast);
    aBuilder.UpdateVertex (theStart, std::max (BRep_Tool::Tolerance (theStart), aGap * (1. + 1e-3)));
    return anEdge;
}

//! theCurve, or where it is a line that both vertices lie off by one and
//! the same displacement (the whole line moved aside, as some writers put
//! it, its direction kept), that line moved onto them.
opencascade::handle<Geom_Curve> STEPGTopo_EdgeDrivers_OntoVertices (const opencascade::handle<Geom_Curve>& theCurve,
                                                                    const TopoDS_Vertex (&theVertices)[2], double thePrecision)
{
    const Geom_Line* aLine = dynamic_cast<const Geom_Line*> (theCurve.get());
    if (!aLine) {
        return theCurve;
    }
    const gp_Lin aLin = aLine->Lin();
    gp_Vec       anOffsets[2];
    for (int i = 0; i < 2; ++i) {
        const gp_Pnt aPoint = BRep_Tool::Pnt (theVertices[i]);
        anOffsets[i] = gp_Vec (ElCLib::Value (ElCLib::Parameter (aLin, aPoint), aLin), aPoint);
        if (!(anOffsets[i].Magnitude() > thePrecision)) {
            return theCurve;
        }
    }
    if (!((anOffsets[0] - anOffsets[1]).Magnitude() <= thePrecision)) {
        return theCurve;
    }
    return new Geom_Line (aLin.Translated (0.5 * (anOffsets[0] + anOffsets[1])));
}

//! The line reversed where theCurve is a line that both ends of travel lie
//! on (within thePrecision) in the opposite order of its direction: an
//! edge whose sense the file states against its line. Null otherwise. The
//! order is the points' own, whatever the precision (some files give one
//! as large as their edges).
opencascade::handle<Geom_Curve> STEPGTopo_EdgeDrivers_AgainstLine (const opencascade::handle<Geom_Curve>& theCurve,
                                                                   const gp_Pnt& theStart, const gp_Pnt& theEnd,
                                                                   double thePrecision)
{
    const Geom_Line* aLine = dynamic_cast<const Geom_Line*> (theCurve.get());
    if (!aLine) {
        return nullptr;
    }
    const gp_Lin aLin = aLine->Lin();
    if (!(aLin.Distance (theStart) <= thePrecision) || !(aLin.Distance (theEnd) <= thePrecision)
        || !(ElCLib::Parameter (aLin, theStart) > ElCLib::Parameter (aLin, theEnd) + Precision::Confusion())) {
        return nullptr;
    }
    return theCurve->Reversed();
}

//! Whether the edge's curve is a line or a circle on a plane and its
//! parameter curve there follows it within thePrecision (sampled).
bool STEPGTopo_EdgeDrivers_FollowsOnPlane (const TopoDS_Edge&                       theEdge,
                                           const opencascade::handle<Geom_Surface>& theSurface,
                                           double                                   thePrecision)
{
    const Geom_Plane* aPlane = dynamic_cast<const Geom_Plane*> (theSurface.get());
    if (!aPlane) {
        return false;
    }
    TopLoc_Location                  aLocation;
    double                           aFirst = 0., aLast = 0.;
    const opencascade::handle<Geom_Curve>& aCurve = BRep_Tool::Curve (theEdge, aLocation, aFirst, aLast);
    const Geom_Line*   aLine   = dynamic_cast<const Geom_Line*> (aCurve.get());
    const Geom_Circle* aCircle = dynamic_cast<const Geom_Circle*> (aCurve.get());
    if (!aLine && !aCircle) {
        return false;
    }
    const TopoDS_Edge anEdge = TopoDS::Edge (theEdge.Oriented (TopAbs_FORWARD));
    const opencascade::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface (anEdge, theSurface, TopLoc_Location(), aFirst, aLast);
    if (aPCurve.IsNull()) {
        return false;
    }
    const gp_Trsf& aTrsf = aLocation.Transformation();
    const int      aNbSamples = 8;
    for (int i = 0; i <= aNbSamples; ++i) {
        const gp_Pnt2d anUV     = aPCurve->Value (aFirst + (aLast - aFirst) * i / aNbSamples);
        const gp_Pnt   aPoint   = aPlane->Value (anUV.X(), anUV.Y()).Transformed (aTrsf.Inverted());
        const double   aDistance = aLine ? aLine->Lin().Distance (aPoint) : aCircle->Circ().Distance (aPoint);
        if (!(aDistance <= thePrecision)) {
            return false;
        }
    }
    return true;
}

} // namespace

template <>
void STEPG_Driver<STEPSchema_VertexPoint>::Paste (const boost::intrusive_ptr<STEPSchema_VertexPoint>& theEntity,
                                                  STEPGTopo_EdgeResult&                                theResult,
                                                  Base_GDriverContext&                                 theContext)
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    if (!theEntity->vertex_geometry) {
        aGen.AddFail (theEntity, "Invalid data");
        return;
    }
    const STEPSchema_CartesianPoint* aPoint = dynamic_cast<const STEPSchema_CartesianPoint*> (theEntity->vertex_geometry.get());
    if (!aPoint) {
        aGen.AddFail (theEntity, "Unsupported point type");
        return;
    }
    if (!STEPGGeom_Helper::Is3D (*aPoint)) {
        aGen.AddFail (theEntity, "Unexpected dimensions");
        return;
    }
    if (!STEPGGeom_Helper::IsFinite (*aPoint)) {
        aGen.AddFail (theEntity, "Invalid data");
        return;
    }
    // No mesher or writer can place such a vertex: it is refused, and the
    // edges on it with it.
    if (STEPGGeom_Helper::RefuseBeyondModelSize (aPoint, theEntity, aGen)) {
        return;
    }
    TopoDS_Vertex aVertex;
    BRep_Builder().MakeVertex (aVertex, STEPGGeom_Helper::ConvertPoint3D (*aPoint, aGen.UnitCoef()), 1e-7);
    theResult = new TopoDS_HShape (aVertex);
}

template <>
void STEPG_Driver<STEPSchema_EdgeCurve>::Paste (const boost::intrusive_ptr<STEPSchema_EdgeCurve>& theEntity,
                                                STEPGTopo_EdgeResult&                              theResult,
                                                Base_GDriverContext&                               theContext)
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    if (!theEntity->edge_start || !theEntity->edge_end || !theEntity->edge_geometry) {
        aGen.AddFail (theEntity, "Invalid data");
        return;
    }
    STEPGTopo_EdgeResult aCurveResult;
    BaseGGeom_Curve*     aWrapper = nullptr;
    if (!STEPG_DriverTools::Convert (theEntity->edge_geometry, aGen, aCurveResult)
        || !(aWrapper = dynamic_cast<BaseGGeom_Curve*> (aCurveResult.get())) || aWrapper->Curve().IsNull()) {
        aGen.AddFail (theEntity, "Failed to translate edge geometry");
        return;
    }
    const opencascade::handle<Geom_Curve> aGivenCurve = opencascade::handle<Geom_Curve>::DownCast (aWrapper->UseGeometry());
    const bool isReversed = !theEntity->same_sense;
    TopoDS_Vertex aVertices[2];
    const boost::intrusive_ptr<STEPSchema_Vertex> anEnds[2] = { theEntity->edge_start, theEntity->edge_end };
    for (int i = 0; i < 2; ++i) {
        STEPGTopo_EdgeResult aVertexResult;
        const TopoDS_Shape   aShape = STEPG_DriverTools::Convert (anEnds[i], aGen, aVertexResult)
                                          ? STEPG_DriverTools::Shape (aVertexResult)
                                          : TopoDS_Shape();
        if (aShape.IsNull() || aShape.ShapeType() != TopAbs_VERTEX) {
            aGen.AddFail (theEntity, i == 0 ? "Failed to translate vertex 1" : "Failed to translate vertex 2");
            return;
        }
        aVertices[i] = TopoDS::Vertex (aShape);
    }
    const STEPG_GeneratorContext* aGenContext = dynamic_cast<const STEPG_GeneratorContext*> (aGen.Context().get());
    const double aPrecision = aGenContext && aGenContext->Precision() > 0. ? aGenContext->Precision() : Precision::Confusion();
    opencascade::handle<Geom_Curve> aCurve = STEPGTopo_EdgeDrivers_OntoVertices (aGivenCurve, aVertices, aPrecision);
    if (aCurve != aGivenCurve) {
        aGen.AddWarning (theEntity, "Line lying beside its vertices moved onto them");
    }
    // The curve runs from the start of travel to its end. A line given
    // alone (no parameter curves follow its parameter) that runs the other
    // way is taken reversed, as the vertices say.
    if (!dynamic_cast<const STEPSchema_SurfaceCurve*> (theEntity->edge_geometry.get())) {
        const gp_Pnt aStart = BRep_Tool::Pnt (aVertices[isReversed ? 1 : 0]), anEnd = BRep_Tool::Pnt (aVertices[isReversed ? 0 : 1]);
        if (const opencascade::handle<Geom_Curve> aReversed = STEPGTopo_EdgeDrivers_AgainstLine (aCurve, aStart, anEnd, aPrecision)) {
            aGen.AddWarning (theEntity, "Edge whose vertices run against its line: the line is reversed");
            aCurve = aReversed;
        }
    }
    // A reversed edge runs along its curve from its end to its start.
    TopoDS_Edge anEdge = isReversed ? Algo_Edge::MakeEdge (aCurve, aVertices[1], aVertices[0])
                                    : Algo_Edge::MakeEdge (aCurve, aVertices[0], aVertices[1]);
    if (anEdge.IsNull() || !HasCurve (anEdge)) {
        anEdge = STEPGTopo_EdgeDrivers_CloseWithinPrecision (aCurve, aVertices[0], aVertices[1], aGen);
    }
    if (anEdge.IsNull() || !HasCurve (anEdge)) {
        aGen.AddFail (theEntity, "Failed to project vertices on curve");
        return;
    }
    if (isReversed) {
        anEdge.Reverse();
    }
    theResult = new TopoDS_HShape (anEdge);
}

template <>
void STEPG_Driver<STEPSchema_OrientedEdge>::Paste (const boost::intrusive_ptr<STEPSchema_OrientedEdge>& theEntity,
                                                   STEPGTopo_EdgeResult&                                 theResult,
                                                   Base_GDriverContext&                                  theContext)
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    if (!theEntity->edge_element) {
        aGen.AddFail (theEntity, "Invalid data");
        return;
    }
    Base_GDriverContext               aPlain (&aGen);
    STEPGTopo_EdgeResult              anEdgeResult;
    boost::intrusive_ptr<Base_Binder> anEdgeBinder;
    TopoDS_Shape                      anEdge;
    if (STEPG_DriverTools::Convert (theEntity->edge_element, aPlain, anEdgeResult, anEdgeBinder)) {
        anEdge = STEPG_DriverTools::Shape (anEdgeResult);
    }
    if (anEdge.IsNull() || anEdge.ShapeType() != TopAbs_EDGE) {
        aGen.AddFail (theEntity, "Failed to translate edge element");
        return;
    }
    if (!theEntity->orientation) {
        anEdge.Reverse();
    }
    const STEPGTopo_FaceSurfaceDriverContext* aFaceContext = dynamic_cast<const STEPGTopo_FaceSurfaceDriverContext*> (&theContext);
    const STEPG_GeneratorContext* aGenContext = dynamic_cast<const STEPG_GeneratorContext*> (aGen.Context().get());
    const bool isPCurvesOn = !aGenContext || !aGenContext->Parameters() || aGenContext->Parameters()->myReadPCurves;
    const STEPSchema_EdgeCurve*    anEdgeCurve = dynamic_cast<const STEPSchema_EdgeCurve*> (theEntity->edge_element.get());
    const STEPSchema_SurfaceCurve* aSurfaceCurve =
        anEdgeCurve ? dynamic_cast<const STEPSchema_SurfaceCurve*> (anEdgeCurve->edge_geometry.get()) : nullptr;
    if (isPCurvesOn && aFaceContext && aFaceContext->Face() && aSurfaceCurve && !aSurfaceCurve->associated_geometry.empty()) {
        const boost::intrusive_ptr<STEPSchema_Pcurve> aPCurveEntity =
            STEPGTopo_EdgeDrivers_FindPCurve (*aSurfaceCurve, aFaceContext->Face()->face_geometry.get(), theEntity->orientation);
        STEPGTopo_EdgeResult    aPCurveResult;
        const BaseGGeom_PCurve* aPCurve = nullptr;
        if (aPCurveEntity && STEPG_DriverTools::Convert (aPCurveEntity, aGen, aPCurveResult)
            && (aPCurve = dynamic_cast<const BaseGGeom_PCurve*> (aPCurveResult.get())) && !aPCurve->Curve().IsNull()
            && !aPCurve->Surface().IsNull()) {
            bool isAdded = false;
            {
                // The kernel edge is shared by the oriented edges of both its faces.
                Base_Binder::Mutex::scoped_lock aLock (anEdgeBinder->GetMutex());
                const TopoDS_Edge& aKernelEdge = TopoDS::Edge (anEdge);
                const bool isSameParameter = BRep_Tool::SameParameter (aKernelEdge);
                const bool isSameRange     = BRep_Tool::SameRange (aKernelEdge);
                isAdded = AddPCurve (aKernelEdge, aPCurve->Curve(), aPCurve->Surface(), anEdgeBinder->GetMutex(),
                                     static_cast<int64_t> (reinterpret_cast<intptr_t> (aFaceContext->Face())), false, false);
                // A parameter curve off its edge would make healing widen
                // the tolerances up to the miss, merge vertices and change
                // the face: healing projects the 3D curve instead. The edge
                // is then as it was before, flags included: left cleared,
                // they would have healing fit the projected curve to the
                // edge's parameter anew, which is the costliest step of a
                // repair, for a curve made to follow that parameter.
                // One that follows a line or a circle on a plane is left out
                // too: the line or circle projects there exactly, and the
                // file's curve (often an approximation) only adds its own
                // error, enough to make a hole that touches the outer loop
                // cross it and be split off the face by healing.
                if (isAdded && aGenContext && aGenContext->Precision() > 0.
                    && (!STEPGTopo_EdgeDrivers_EndsOnVertices (aKernelEdge, aPCurve->Surface(), aGenContext->Precision())
                        || STEPGTopo_EdgeDrivers_FollowsOnPlane (aKernelEdge, aPCurve->Surface(), aGenContext->Precision()))) {
                    BRep_Builder aBuilder;
                    aBuilder.UpdateEdge (TopoDS::Edge (aKernelEdge.Oriented (TopAbs_FORWARD)), opencascade::handle<Geom2d_Curve>(),
                                         aPCurve->Surface(), TopLoc_Location(), BRep_Tool::Tolerance (aKernelEdge));
                    aBuilder.SameRange (aKernelEdge, isSameRange);
                    aBuilder.SameParameter (aKernelEdge, isSameParameter);
                }
            }
            // The edge keeps its 3D curve and healing projects it onto the
            // face, so the face is written whole: a warning, not lost content.
            if (!isAdded) {
                aGen.AddWarning (theEntity, "Failed to add PCurve");
            }
        }
    }
    theResult = new TopoDS_HShape (anEdge);
}

template <>
void STEPG_Driver<STEPSchema_Path>::Paste (const boost::intrusive_ptr<STEPSchema_Path>& theEntity,
                                           STEPGTopo_EdgeResult&                         theResult,
                                           Base_GDriverContext&                          theContext)
{
    TopoDS_Shape aWire = STEPGTopo_EdgeDrivers_NewWire();
    if (!STEPGTopo_EdgeDrivers_Collect (theEntity->edge_list, theContext, aWire, STEPGTopo_EdgeDrivers_Same())) {
        theContext.Generator()->AddFail (theEntity, "No edges converted");
        return;
    }
    theResult = new TopoDS_HShape (aWire);
}

template <>
void STEPG_Driver<STEPSchema_CompositeCurve>::Paste (const boost::intrusive_ptr<STEPSchema_CompositeCurve>& theEntity,
                                                     STEPGTopo_EdgeResult&                                  theResult,
                                                     Base_GDriverContext&                                   theContext)
{
    TopoDS_Shape aWire = STEPGTopo_EdgeDrivers_NewWire();
    if (dynamic_cast<const STEPSchema_BoundaryCurve*> (theEntity.get())
        && !dynamic_cast<const STEPSchema_OuterBoundaryCurve*> (theEntity.get())) {
        aWire.Orientation (TopAbs_REVERSED);
    }
    if (!STEPGTopo_EdgeDrivers_Collect (theEntity->segments, theContext, aWire, STEPGTopo_EdgeDrivers_Same())) {
        theContext.Generator()->AddFail (theEntity, "No segments converted");
        return;
    }
    bool isClosed = true;
    for (const auto& aSegment : theEntity->segments) {
        isClosed = isClosed && aSegment && aSegment->transition != STEPSchema_TransitionCode_DISCONTINUOUS;
    }
    ShapeFix_Wire aFix;
    aFix.ClosedWireMode() = isClosed;
    aFix.Load (TopoDS::Wire (aWire));
    aFix.FixReorder();
    aFix.FixConnected (-1.0);
    theResult = new TopoDS_HShape (aFix.WireData()->Wire());
}

template <>
void STEPG_Driver<STEPSchema_CompositeCurveSegment>::Paste (const boost::intrusive_ptr<STEPSchema_CompositeCurveSegment>& theEntity,
                                                            STEPGTopo_EdgeResult&                                         theResult,
                                                            Base_GDriverContext&                                          theContext)
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    if (!theEntity->parent_curve) {
        aGen.AddFail (theEntity, "Invalid data");
        return;
    }
    STEPGTopo_EdgeResult aCurveResult;
    if (!STEPG_DriverTools::Convert (theEntity->parent_curve, aGen, aCurveResult)) {
        aGen.AddFail (theEntity, "Failed to translate parent curve");
        return;
    }
    TopoDS_Shape aShape;
    if (const TopoDS_HShape* aHolder = dynamic_cast<const TopoDS_HShape*> (aCurveResult.get())) {
        aShape = aHolder->Shape();
    } else if (const BaseGGeom_Curve* aCurve = dynamic_cast<const BaseGGeom_Curve*> (aCurveResult.get())) {
        BRepBuilderAPI_MakeEdge aMaker (aCurve->Curve());
        if (!aMaker.IsDone()) {
            aGen.AddFail (theEntity, "Failed to translate parent curve");
            return;
        }
        aShape = aMaker.Shape();
    } else {
        return;
    }
    if (!theEntity->same_sense) {
        aShape.Reverse();
    }
    theResult = new TopoDS_HShape (aShape);
}

template <>
void STEPG_Driver<STEPSchema_ConnectedEdgeSet>::Paste (const boost::intrusive_ptr<STEPSchema_ConnectedEdgeSet>& theEntity,
                                                       STEPGTopo_EdgeResult&                                    theResult,
                                                       Base_GDriverContext&                                     theContext)
{
    TopoDS_Shape aWire = STEPGTopo_EdgeDrivers_NewWire();
    if (!STEPGTopo_EdgeDrivers_Collect (theEntity->ces_edges, theContext, aWire, STEPGTopo_EdgeDrivers_Same())) {
        theContext.Generator()->AddFail (theEntity, "No edges converted");
        return;
    }
    theResult = new TopoDS_HShape (aWire);
}

template <>
void STEPG_Driver<STEPSchema_EdgeBasedWireframeModel>::Paste (const boost::intrusive_ptr<STEPSchema_EdgeBasedWireframeModel>& theEntity,
                                                              STEPGTopo_EdgeResult&                                           theResult,
                                                              Base_GDriverContext&                                            theContext)
{
    TopoDS_Shape aCompound = STEPGTopo_EdgeDrivers_NewCompound();
    if (!STEPGTopo_EdgeDrivers_Collect (theEntity->ebwm_boundary, theContext, aCompound, STEPGTopo_EdgeDrivers_Same())) {
        theContext.Generator()->AddFail (theEntity, "No edge sets translated");
        return;
    }
    theResult = new TopoDS_HShape (Algo_Shape::TrySimplify (aCompound));
}

template <>
void STEPG_Driver<STEPSchema_GeometricSet>::Paste (const boost::intrusive_ptr<STEPSchema_GeometricSet>& theEntity,
                                                   STEPGTopo_EdgeResult&                                 theResult,
                                                   Base_GDriverContext&                                  theContext)
{
    TopoDS_Shape aCompound  = STEPGTopo_EdgeDrivers_NewCompound();
    bool         isLeftOut  = false;
    const bool   isAdded    = STEPGTopo_EdgeDrivers_Collect (
        theEntity->elements, theContext, aCompound,
        [] (const P21Schema_BaseSelect& theSelect) {
            return boost::intrusive_ptr<STEPSchema_BaseEntity> (dynamic_cast<STEPSchema_BaseEntity*> (theSelect.Entity().get()));
        },
        &isLeftOut);
    if (!isAdded && !isLeftOut) {
        theContext.Generator()->AddFail (theEntity, "No elements translated");
        return;
    }
    // A set of unbounded surfaces alone, told as left out, is an empty
    // compound: nothing failed.
    theResult = new TopoDS_HShape (Algo_Shape::TrySimplify (aCompound));
}

} // namespace internal
} // namespace velto
