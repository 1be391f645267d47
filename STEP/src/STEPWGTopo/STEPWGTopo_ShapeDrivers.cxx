#include <STEPWGTopo_ShapeDriver.hxx>

#include <Algo_Curve.hxx>
#include <Algo_Shape.hxx>
#include <Algo_Surface.hxx>
#include <Base_Binder.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_Layer.hxx>
#include <ModelG_WriterHelper.hxx>
#include <STEPModelWG_Helper.hxx>
#include <STEPModelWG_PartConverterContext.hxx>
#include <STEPSchema_AdvancedFace.hxx>
#include <STEPSchema_BrepWithVoids.hxx>
#include <STEPSchema_CartesianPoint.hxx>
#include <STEPSchema_ClosedShell.hxx>
#include <STEPSchema_CombinedRepresentationContext.hxx>
#include <STEPSchema_DefinitionalRepresentation.hxx>
#include <STEPSchema_EdgeCurve.hxx>
#include <STEPSchema_EdgeLoop.hxx>
#include <STEPSchema_FaceBound.hxx>
#include <STEPSchema_FaceOuterBound.hxx>
#include <STEPSchema_ManifoldSolidBrep.hxx>
#include <STEPSchema_OpenShell.hxx>
#include <STEPSchema_OrientedClosedShell.hxx>
#include <STEPSchema_OrientedEdge.hxx>
#include <STEPSchema_Pcurve.hxx>
#include <STEPSchema_PresentationStyleAssignment.hxx>
#include <STEPSchema_SeamCurve.hxx>
#include <STEPSchema_SurfaceCurve.hxx>
#include <STEPSchema_VertexPoint.hxx>
#include <STEPWGGeom_Helper.hxx>
#include <STEPWGGeom_Surface.hxx>
#include <STEPWGTopo_GeneratorContext.hxx>
#include <STEPWG_AppearanceHelper.hxx>
#include <STEPWG_Helper.hxx>
#include <STEP_WriterParameters.hxx>

#include <BRepTools.hxx>
#include <Bnd_Box2d.hxx>
#include <BRep_Tool.hxx>
#include <Geom2dConvert.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <gp.hxx>
#include <Precision.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <ShapeAnalysis_Edge.hxx>
#include <ShapeExtend_WireData.hxx>
#include <ShapeFix_Wire.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <gp_Pnt.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

namespace STEPWGTopo_ShapeDriversLocal {

const STEPWGTopo_GeneratorContext* Context (const Base_GeneratorV2& theGenerator)
{
    return dynamic_cast<const STEPWGTopo_GeneratorContext*> (theGenerator.Context().get());
}

void ApplyAttributes (const TopoDS_Shape&                                         theShape,
                      const boost::intrusive_ptr<STEPSchema_RepresentationItem>& theItem,
                      const STEPWGTopo_GeneratorContext&                          theContext)
{
    const ModelData_BRepRepresentation& aRep = theContext.Representation;
    if (aRep.IsNull() || !aRep.HasSubshapes() || theShape.IsNull() || !theItem) {
        return;
    }
    const ModelData_Shape aShape (theShape);
    theItem->name = STEPWG_Helper::UTF16ToString (aRep.Name (aShape));

    const ModelData_Appearance anAppearance = aRep.Appearance (aShape);
    if (!anAppearance.IsNull()) {
        TopAbs_ShapeEnum aKind = theShape.ShapeType();
        if (aKind == TopAbs_COMPOUND) {
            TopoDS_Iterator anIt (theShape);
            aKind = anIt.More() ? anIt.Value().ShapeType() : TopAbs_COMPOUND;
        }
        boost::intrusive_ptr<STEPSchema_PresentationStyleAssignment> aStyle;
        switch (aKind) {
            case TopAbs_SOLID:
            case TopAbs_SHELL:
            case TopAbs_FACE:   aStyle = STEPWG_AppearanceHelper::CreateSurfaceStyle (anAppearance); break;
            case TopAbs_WIRE:
            case TopAbs_EDGE:   aStyle = STEPWG_AppearanceHelper::CreateCurveStyle (anAppearance); break;
            case TopAbs_VERTEX: aStyle = STEPWG_AppearanceHelper::CreatePointStyle (anAppearance); break;
            default:            break;
        }
        if (aStyle && theContext.PartContext) {
            theContext.PartContext->ItemStyles.insert (std::make_pair (theItem, aStyle));
        }
    }
    if (theContext.PartContext) {
        for (ModelData_BRepRepresentation::LayerIterator anIt (aShape, aRep); anIt.HasNext();) {
            theContext.PartContext->AddLayerItem (anIt.Next(), theItem);
        }
    }
}

//! The forward-or-not of an occurrence: internal and external count as forward.
bool IsReversed (const TopoDS_Shape& theShape)
{
    return theShape.Orientation() == TopAbs_REVERSED;
}

//! A face that meets a degenerated edge (a cone's apex, a sphere's pole)
//! without closing around the surface (no seam): the degenerated edge has
//! no entity, and a reader that sees only the 3D curves of the others
//! cannot tell which part of the apex's parameter line the face spans (a
//! half cone came back with a wrong span and a smaller area). Around a
//! seam the span is the whole period, and readers find it.
bool NeedsPCurvesAtApex (const TopoDS_Face& theFace)
{
    bool hasDegenerated = false;
    for (TopExp_Explorer anIt (theFace, TopAbs_EDGE); anIt.More(); anIt.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anIt.Current());
        if (BRep_Tool::IsClosed (anEdge, theFace)) {
            return false;
        }
        hasDegenerated = hasDegenerated || BRep_Tool::Degenerated (anEdge);
    }
    return hasDegenerated;
}

//! The share of a face's width up to which the file's uncertainty leaves
//! the boundary that readers rebuild from the 3D curves within a thousandth
//! of the face's area.
constexpr double THE_UNCERTAINTY_SHARE = 1e-3;

//! A face narrower than theWidth across one of its surface's parameter
//! directions.
bool IsNarrowerThan (const TopoDS_Face& theFace, const opencascade::handle<Geom_Surface>& theSurface, const double theWidth)
{
    if (theWidth <= 0. || theSurface.IsNull()) {
        return false;
    }
    try {
        OCC_CATCH_SIGNALS
        // The box of points along the p-curves: the box of their poles, as
        // the kernel's bounds of a face take it, can be twice as wide.
        Bnd_Box2d aBox;
        for (TopExp_Explorer anIt (theFace, TopAbs_EDGE); anIt.More(); anIt.Next()) {
            double                                  aFirst = 0., aLast = 0.;
            const opencascade::handle<Geom2d_Curve> aPCurve =
                BRep_Tool::CurveOnSurface (TopoDS::Edge (anIt.Current()), theFace, aFirst, aLast);
            if (aPCurve.IsNull() || Precision::IsInfinite (aFirst) || Precision::IsInfinite (aLast)) {
                return false;
            }
            const int aNbPoints = 16;
            for (int i = 0; i <= aNbPoints; ++i) {
                aBox.Add (aPCurve->Value (aFirst + (aLast - aFirst) * i / aNbPoints));
            }
        }
        if (aBox.IsVoid()) {
            return false;
        }
        double aU1 = 0., aU2 = 0., aV1 = 0., aV2 = 0.;
        aBox.Get (aU1, aV1, aU2, aV2);
        // The widest of five lines across each direction, each a polyline
        // of four spans, so that a band around a closed surface is not taken
        // for its chord.
        const int  aNbLines = 5, aNbSpans = 4;
        const auto aWidth   = [&] (const bool theAcrossV) {
            double aWidest = 0.;
            for (int i = 0; i < aNbLines; ++i) {
                const double aFixed  = theAcrossV ? aU1 + (aU2 - aU1) * i / (aNbLines - 1) : aV1 + (aV2 - aV1) * i / (aNbLines - 1);
                double       aLength = 0.;
                gp_Pnt       aPrevious;
                for (int j = 0; j <= aNbSpans; ++j) {
                    const double aRun   = theAcrossV ? aV1 + (aV2 - aV1) * j / aNbSpans : aU1 + (aU2 - aU1) * j / aNbSpans;
                    const gp_Pnt aPoint = theAcrossV ? theSurface->Value (aFixed, aRun) : theSurface->Value (aRun, aFixed);
                    aLength += j > 0 ? aPoint.Distance (aPrevious) : 0.;
                    aPrevious = aPoint;
                }
                aWidest = std::max (aWidest, aLength);
            }
            return aWidest;
        };
        return aWidth (true) < theWidth || aWidth (false) < theWidth;
    } catch (const Standard_Failure&) {
        return false;
    }
}

//! Starts a loop that uses an edge twice (a seam) where each seam's use
//! that runs forward on the face comes after its other use. Both uses share
//! one SEAM_CURVE with both p-curves; the kernel's reader (OCCT 7.6) sides
//! them by the last use it meets, and took the p-curves the wrong way round
//! when that use ran backwards. A loop is a cycle: where it starts changes
//! nothing else. A loop no start serves is left as it is.
void PutForwardSeamUsesLast (STEPSchema_EdgeLoop& theLoop, const bool theFaceSameSense)
{
    auto& anEdges = theLoop.edge_list;
    const int aNb = static_cast<int> (anEdges.size());
    // The seams' uses: the backward one, then the forward one.
    std::vector<std::pair<int, int>> aUses;
    std::unordered_map<const STEPSchema_Edge*, int> aFirstUse;
    const auto isForward = [&] (const int theIndex) {
        const STEPSchema_OrientedEdge& anOriented = *anEdges[theIndex];
        const STEPSchema_EdgeCurve*    aCurve     = dynamic_cast<const STEPSchema_EdgeCurve*> (anOriented.edge_element.get());
        return (anOriented.orientation == (!aCurve || aCurve->same_sense)) == theFaceSameSense;
    };
    for (int i = 0; i < aNb; ++i) {
        if (!anEdges[i]) {
            return;
        }
        const auto anInserted = aFirstUse.emplace (anEdges[i]->edge_element.get(), i);
        if (anInserted.second) {
            continue;
        }
        const int aFirst = anInserted.first->second;
        if (isForward (aFirst) == isForward (i)) {
            continue;
        }
        aUses.emplace_back (isForward (aFirst) ? i : aFirst, isForward (aFirst) ? aFirst : i);
    }
    if (aUses.empty()) {
        return;
    }
    for (int aStart = 0; aStart < aNb; ++aStart) {
        const auto anAfter = [&] (const std::pair<int, int>& theUse) {
            return (theUse.second - aStart + aNb) % aNb > (theUse.first - aStart + aNb) % aNb;
        };
        if (std::all_of (aUses.begin(), aUses.end(), anAfter)) {
            std::rotate (anEdges.begin(), anEdges.begin() + aStart, anEdges.end());
            return;
        }
    }
}

//! theCurve over [theFirst, theLast] as a curve the 2D drivers write: a
//! trimmed or offset line, circle, ellipse or B-spline stays; any other (a
//! Bezier curve, a parabola) becomes the B-spline of that span, with the
//! same parameters. Null when it does not convert.
opencascade::handle<Geom2d_Curve> WritablePCurve (const opencascade::handle<Geom2d_Curve>& theCurve, const double theFirst,
                                                  const double theLast)
{
    opencascade::handle<Geom2d_Curve> aBasis = theCurve;
    for (;;) {
        if (const Geom2d_TrimmedCurve* aTrimmed = dynamic_cast<const Geom2d_TrimmedCurve*> (aBasis.get())) {
            aBasis = aTrimmed->BasisCurve();
        } else if (const Geom2d_OffsetCurve* anOffset = dynamic_cast<const Geom2d_OffsetCurve*> (aBasis.get())) {
            aBasis = anOffset->BasisCurve();
        } else {
            break;
        }
    }
    if (aBasis->IsKind (STANDARD_TYPE (Geom2d_Line)) || aBasis->IsKind (STANDARD_TYPE (Geom2d_Circle))
        || aBasis->IsKind (STANDARD_TYPE (Geom2d_Ellipse)) || aBasis->IsKind (STANDARD_TYPE (Geom2d_BSplineCurve))) {
        return theCurve;
    }
    try {
        OCC_CATCH_SIGNALS
        return Geom2dConvert::CurveToBSplineCurve (new Geom2d_TrimmedCurve (theCurve, theFirst, theLast));
    } catch (const Standard_Failure&) {
        return nullptr;
    }
}

//! theCurve as a line exactly along the parameter direction it runs along
//! within rounding, through the same middle point, the same parameters;
//! else theCurve. The map into the written surface's parameters (a curve
//! of revolution's parameters rewritten from rounded knots) tilts an
//! iso-line by as little as 5e-12, and the kernel's reader (OCCT 7.6) takes
//! only an exact one for an iso-line: a band round a surface of revolution
//! bounded by two tilted halves of a circle came back spanning
//! [-0.44, 2pi], with no area, and its body as several solids.
opencascade::handle<Geom2d_Curve> IsoLine (const opencascade::handle<Geom2d_Curve>& theCurve, const double theFirst, const double theLast)
{
    const Geom2d_Line* aLine = dynamic_cast<const Geom2d_Line*> (theCurve.get());
    if (!aLine) {
        return theCurve;
    }
    const double   aTilt = 1e-9;
    const gp_Dir2d aDir  = aLine->Direction();
    if ((aDir.X() == 0. || aDir.Y() == 0.) || (std::abs (aDir.Y()) > aTilt && std::abs (aDir.X()) > aTilt)) {
        return theCurve;
    }
    const gp_Dir2d aSnapped = std::abs (aDir.Y()) <= aTilt ? gp_Dir2d (aDir.X() > 0. ? 1. : -1., 0.) : gp_Dir2d (0., aDir.Y() > 0. ? 1. : -1.);
    const double   aMiddle  = Precision::IsInfinite (theFirst) || Precision::IsInfinite (theLast) ? 0. : 0.5 * (theFirst + theLast);
    const gp_Pnt2d anOrigin = aLine->Value (aMiddle).Translated (gp_Vec2d (aSnapped) * -aMiddle);
    return new Geom2d_Line (anOrigin, aSnapped);
}

//! theCurve over [theFirst, theLast] as a line whose span starts at 0 when
//! it is a line along one parameter direction of the written surface, that
//! surface is bounded in it (theBounds: the written parameter box) and the
//! span lies out of [0, the direction's extent]; else theCurve. A PCURVE's
//! parameters are its own, and the kernel's reader (OCCT 7.6) takes the span
//! of such a line from the projections of its ends, then moves each end
//! into [0, that extent] as if it were a period: the seams of a sphere
//! spanning [4.71, 6.24] and [6.54, 7.85] came back off the sphere and were
//! lost, and the sphere less a notch came back as the notch.
opencascade::handle<Geom2d_Curve> LineFromZero (const opencascade::handle<Geom2d_Curve>& theCurve, double& theFirst, double& theLast,
                                                const Bnd_Box2d& theBounds)
{
    const Geom2d_Line* aLine = dynamic_cast<const Geom2d_Line*> (theCurve.get());
    if (!aLine || theBounds.IsVoid()) {
        return theCurve;
    }
    double aU1 = 0., aV1 = 0., aU2 = 0., aV2 = 0.;
    theBounds.Get (aU1, aV1, aU2, aV2);
    const gp_Dir2d aDir = aLine->Direction();
    // The reader's test: exactly along a direction.
    const double anExtent = aDir.Y() == 0. ? aU2 - aU1 : aDir.X() == 0. ? aV2 - aV1 : -1.;
    if (!(anExtent > 0.) || Precision::IsInfinite (anExtent)
        || (theFirst >= -Precision::PConfusion() && theLast <= anExtent + Precision::PConfusion())) {
        return theCurve;
    }
    const double aLength = theLast - theFirst;
    opencascade::handle<Geom2d_Line> aResult = new Geom2d_Line (aLine->Value (theFirst), aDir);
    theFirst = 0.;
    theLast  = aLength;
    return aResult;
}

//! Puts the parameter-plane curve of theEdge on theFace into the edge's
//! EDGE_CURVE as a PCURVE of a SURFACE_CURVE (a SEAM_CURVE for a seam). The
//! edge's binder lock keeps faces of other threads out while the list
//! changes; forward uses go first, then by where the curves run in their
//! planes, then by the faces' places in the body, so that the order does
//! not follow timing.
void AddPCurves (const TopoDS_Face& theFace, const TopoDS_Wire& theWire, Base_GeneratorV2& theGenerator,
                 const boost::intrusive_ptr<STEPWGGeom_Surface>& theSurface, const gp_Trsf2d& thePreTrsf,
                 const Bnd_Box2d& theBounds)
{
    const STEPWGTopo_GeneratorContext* aContext = Context (theGenerator);
    STEPModelWG_PartConverterContext::PCurveOrderMap* anOrder =
        aContext && aContext->PartContext ? &aContext->PartContext->PCurveOrder : nullptr;
    for (TopoDS_Iterator anIt (theWire); anIt.More(); anIt.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anIt.Value());
        boost::intrusive_ptr<STEPSchema_EdgeCurve> anEdgeCurve = STEPWG_DriverTools::Paste<STEPSchema_EdgeCurve> (theGenerator, anEdge);
        const boost::intrusive_ptr<Base_Binder> aBinder = STEPWG_DriverTools::Binder (theGenerator, anEdge);
        if (!anEdgeCurve || !aBinder) {
            continue;
        }
        Base_Binder::Mutex::scoped_lock aLock (aBinder->GetMutex());
        boost::intrusive_ptr<STEPSchema_SurfaceCurve> aSurfaceCurve (dynamic_cast<STEPSchema_SurfaceCurve*> (anEdgeCurve->edge_geometry.get()));
        double aFirst = 0.0, aLast = 0.0;
        opencascade::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface (anEdge, theFace, aFirst, aLast);
        if (aPCurve.IsNull()) {
            continue;
        }
        // Readers integrate the face's area between the p-curves' knots.
        aPCurve = ModelG_WriterHelper::PCurveAcrossJoins (aPCurve, aFirst, aLast, theFace);
        if (!aSurfaceCurve) {
            // A seam is an edge its face uses twice, once each way: one
            // that keeps the two curves of a closed surface but is used once
            // (a cut left one side of it) has one PCURVE, which a SEAM_CURVE
            // may not have.
            bool isSeam = ShapeAnalysis_Edge().IsSeam (anEdge, theFace);
            if (isSeam) {
                int aUses = 0;
                for (TopExp_Explorer aUse (theFace, TopAbs_EDGE); aUse.More() && aUses < 2; aUse.Next()) {
                    aUses += aUse.Current().IsSame (anEdge) ? 1 : 0;
                }
                isSeam = aUses == 2;
            }
            aSurfaceCurve     = isSeam ? boost::intrusive_ptr<STEPSchema_SurfaceCurve> (make_intrusive<STEPSchema_SeamCurve>())
                                       : make_intrusive<STEPSchema_SurfaceCurve>();
            aSurfaceCurve->curve_3d              = anEdgeCurve->edge_geometry;
            aSurfaceCurve->master_representation = STEPSchema_PreferredSurfaceCurveRepresentation_CURVE_3D;
        }
        if (thePreTrsf.Form() != gp_Identity) {
            aPCurve = opencascade::handle<Geom2d_Curve>::DownCast (aPCurve->Transformed (thePreTrsf));
        } else {
            aPCurve = opencascade::handle<Geom2d_Curve>::DownCast (aPCurve->Copy());
        }
        theSurface->TransformPCurve (aPCurve, aFirst, aLast);
        aPCurve = WritablePCurve (aPCurve, aFirst, aLast);
        if (aPCurve.IsNull()) {
            continue;
        }
        aPCurve = IsoLine (aPCurve, aFirst, aLast);
        aPCurve = LineFromZero (aPCurve, aFirst, aLast, theBounds);
        boost::intrusive_ptr<STEPSchema_Curve> aCurve2d = STEPWG_DriverTools::Paste<STEPSchema_Curve> (theGenerator, aPCurve);
        if (!aCurve2d) {
            continue;
        }
        boost::intrusive_ptr<STEPSchema_DefinitionalRepresentation> aRep = make_intrusive<STEPSchema_DefinitionalRepresentation>();
        aRep->items.push_back (aCurve2d);
        aRep->context_of_items = STEPModelWG_Helper::Create2dRepresentationContext();
        boost::intrusive_ptr<STEPSchema_Pcurve> aPcurveEntity = make_intrusive<STEPSchema_Pcurve>();
        aPcurveEntity->basis_surface      = theSurface->Surface();
        aPcurveEntity->reference_to_curve = aRep;
        STEPSchema_PcurveOrSurface aSelect;
        aSelect.myEntity = aPcurveEntity;
        const gp_Pnt2d              aStart = aPCurve->Value (aFirst), aMiddle = aPCurve->Value (0.5 * (aFirst + aLast));
        // Faces that lie on one another (an IFC slab's faces, as they came)
        // give the same curve at the same place.
        const double                aFaceIndex = aContext ? static_cast<double> (aContext->Faces.FindIndex (theFace)) : 0.;
        const std::array<double, 6> aPlace     = { { IsReversed (anEdge) ? 1. : 0., aMiddle.X(), aMiddle.Y(), aStart.X(), aStart.Y(), aFaceIndex } };
        auto& aList = aSurfaceCurve->associated_geometry;
        auto  aPosition = aList.end();
        if (anOrder) {
            anOrder->insert (std::make_pair (static_cast<const void*> (aSelect.myEntity.get()), aPlace));
            aPosition = std::find_if (aList.begin(), aList.end(), [&] (const STEPSchema_PcurveOrSurface& theOther) {
                const auto anOther = anOrder->find (static_cast<const void*> (theOther.myEntity.get()));
                return anOther != anOrder->end() && aPlace < anOther->second;
            });
        } else if (!IsReversed (anEdge)) {
            aPosition = aList.begin();
        }
        aList.insert (aPosition, aSelect);
        anEdgeCurve->edge_geometry = aSurfaceCurve;
    }
}

//! Starts theVoid, the closed shell written for theShell, a void of a
//! solid whose other shells are theOthers, at a vertex off those shells:
//! its first face is the one the shared order puts first, and when that
//! face is off them only in part, its loop and edge start at the vertex
//! the order gives. The kernel's reader (OCCT 7.6) tells a void from a
//! solid of its own by the first vertices of the shell it meets: a void
//! touching its solid along edges came back as a second solid, 288 mm3
//! more than none. A loop that uses an edge twice keeps its start (see
//! PutForwardSeamUsesLast).
void StartVoidOffOtherShells (STEPSchema_ConnectedFaceSet& theVoid, const TopoDS_Shape& theShell, const std::vector<TopoDS_Shape>& theOthers,
                              Base_GeneratorV2& theGenerator)
{
    TopoDS_Vertex                   aStart;
    const std::vector<TopoDS_Shape> anOrder = ModelG_WriterHelper::FacesOffOtherShells (theShell, theOthers, &aStart);
    if (anOrder.empty()) {
        return;
    }
    const boost::intrusive_ptr<STEPSchema_Face> aFirst = STEPWG_DriverTools::Paste<STEPSchema_Face> (theGenerator, anOrder.front());
    auto&                                       aFaces = theVoid.cfs_faces;
    const auto aFace = std::find (aFaces.begin(), aFaces.end(), aFirst);
    if (!aFirst || aFace == aFaces.end()) {
        return;
    }
    std::rotate (aFaces.begin(), aFace, aFace + 1);
    if (aStart.IsNull()) {
        return;
    }
    const boost::intrusive_ptr<STEPSchema_VertexPoint> aPoint = STEPWG_DriverTools::Paste<STEPSchema_VertexPoint> (theGenerator, aStart);
    auto&                                              aBounds = aFirst->bounds;
    for (size_t b = 0; aPoint && b < aBounds.size(); ++b) {
        STEPSchema_EdgeLoop* aLoop = aBounds[b] ? dynamic_cast<STEPSchema_EdgeLoop*> (aBounds[b]->bound.get()) : nullptr;
        if (!aLoop) {
            continue;
        }
        auto&                                      anEdges = aLoop->edge_list;
        std::unordered_set<const STEPSchema_Edge*> aUsed;
        bool                                       isRepeated = false;
        for (const auto& anOriented : anEdges) {
            isRepeated = isRepeated || !anOriented || !aUsed.insert (anOriented->edge_element.get()).second;
        }
        for (size_t e = 0; e < (isRepeated ? std::min<size_t> (1, anEdges.size()) : anEdges.size()); ++e) {
            const STEPSchema_Edge* anEdge = anEdges[e] ? anEdges[e]->edge_element.get() : nullptr;
            if (!anEdge || anEdge->edge_start.get() != aPoint.get()) {
                continue;
            }
            std::rotate (anEdges.begin(), anEdges.begin() + e, anEdges.end());
            std::rotate (aBounds.begin(), aBounds.begin() + b, aBounds.begin() + b + 1);
            return;
        }
    }
}

} // namespace STEPWGTopo_ShapeDriversLocal

// =======================================================================
void STEPWGTopo_ShapeDriver::ConvertAttributes (const TopoDS_Shape&                                         theShape,
                                                const boost::intrusive_ptr<STEPSchema_RepresentationItem>& theItem,
                                                const Base_GeneratorV2&                                     theGenerator)
{
    const STEPWGTopo_GeneratorContext* aContext = STEPWGTopo_ShapeDriversLocal::Context (theGenerator);
    if (!aContext || (!aContext->Body.IsNull() && static_cast<const TopoDS_Shape&> (aContext->Body).IsEqual (theShape))) {
        return;
    }
    STEPWGTopo_ShapeDriversLocal::ApplyAttributes (theShape, theItem, *aContext);
}

void STEPWGTopo_ShapeDriver::ConvertAttributes (const ModelData_Body&                                       theBody,
                                                const boost::intrusive_ptr<STEPSchema_RepresentationItem>& theItem,
                                                const Base_GeneratorV2&                                     theGenerator)
{
    const STEPWGTopo_GeneratorContext* aContext = STEPWGTopo_ShapeDriversLocal::Context (theGenerator);
    if (aContext) {
        STEPWGTopo_ShapeDriversLocal::ApplyAttributes (static_cast<const TopoDS_Shape&> (theBody), theItem, *aContext);
    }
}

// =======================================================================
template <>
void STEPWG_ShapeDriver<TopoDS_Vertex, TopAbs_VERTEX>::DoPaste (const TopoDS_Shape&                       theSource,
                                                                boost::intrusive_ptr<Base_HandledObject>& theObject,
                                                                Base_GDriverContext&                      theContext) const
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    boost::intrusive_ptr<STEPSchema_VertexPoint> aVertex = make_intrusive<STEPSchema_VertexPoint>();
    aVertex->vertex_geometry = STEPWGGeom_Helper::ConvertPoint (BRep_Tool::Pnt (TopoDS::Vertex (theSource)), aGen.UnitCoef());
    STEPWGTopo_ShapeDriver::ConvertAttributes (theSource, aVertex, aGen);
    theObject = aVertex;
}

// =======================================================================
template <>
void STEPWG_ShapeDriver<TopoDS_Edge, TopAbs_EDGE>::DoPaste (const TopoDS_Shape&                       theSource,
                                                            boost::intrusive_ptr<Base_HandledObject>& theObject,
                                                            Base_GDriverContext&                      theContext) const
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    // The memo keeps one EDGE_CURVE per edge whatever the use that asks
    // first; built from the forward edge it does not follow thread timing.
    const TopoDS_Edge anEdge = TopoDS::Edge (theSource.Oriented (TopAbs_FORWARD));
    // A STEP loop carries no degenerated edge (a cone's apex, a sphere's
    // pole): its neighbours meet in the vertex, readers put the edge back,
    // and a face that needs the apex's span gets its p-curves (see
    // NeedsPCurvesAtApex). Nothing is lost, so this is no failure.
    if (BRep_Tool::Degenerated (anEdge)) {
        aGen.Impl().AddMessage (theSource, Message_Info, aGen.tr ("Degenerated edge skipped").Value());
        return;
    }
    double aFirst = 0.0, aLast = 0.0;
    opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (anEdge, aFirst, aLast);
    if (aCurve.IsNull()) {
        aGen.AddFail (theSource, "Edge does not have 3D curve");
        return;
    }
    // An edge within its one vertex is a point: the loop goes on from the
    // vertex without it.
    if (ModelG_WriterHelper::IsPointEdge (anEdge)) {
        aGen.Impl().AddMessage (theSource, Message_Info, aGen.tr ("Edge within its vertex skipped").Value());
        return;
    }
    if (Algo_Curve::PreprocessCurve (aCurve, aFirst, aLast)) {
        aGen.Impl().AddMessage (theSource, Message_Info, aGen.tr ("Curve has been preprocessed").Value());
    }
    boost::intrusive_ptr<STEPSchema_Curve> aStepCurve = STEPWG_DriverTools::Paste<STEPSchema_Curve> (aGen, aCurve);
    if (!aStepCurve) {
        aGen.AddFail (theSource, "Failed to convert 3D curve");
        return;
    }
    TopoDS_Vertex aV1, aV2;
    TopExp::Vertices (anEdge, aV1, aV2, true);
    boost::intrusive_ptr<STEPSchema_VertexPoint> aStart = STEPWG_DriverTools::Paste<STEPSchema_VertexPoint> (aGen, aV1);
    if (!aStart) {
        aGen.AddFail (theSource, "Failed to translate vertex 1");
        return;
    }
    boost::intrusive_ptr<STEPSchema_VertexPoint> anEnd = STEPWG_DriverTools::Paste<STEPSchema_VertexPoint> (aGen, aV2);
    if (!anEnd) {
        aGen.AddFail (theSource, "Failed to translate vertex 2");
        return;
    }
    boost::intrusive_ptr<STEPSchema_EdgeCurve> anEdgeCurve = make_intrusive<STEPSchema_EdgeCurve>();
    anEdgeCurve->edge_start    = aStart;
    anEdgeCurve->edge_end      = anEnd;
    anEdgeCurve->edge_geometry = aStepCurve;
    anEdgeCurve->same_sense    = true;
    theObject                  = anEdgeCurve;
}

// =======================================================================
template <>
void STEPWG_ShapeDriver<TopoDS_Wire, TopAbs_WIRE>::DoPaste (const TopoDS_Shape&                       theSource,
                                                            boost::intrusive_ptr<Base_HandledObject>& theObject,
                                                            Base_GDriverContext&                      theContext) const
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    // The edges in the order the repair's reordering gives: a wire whose
    // edges already chain keeps its order, and needs no repair made.
    opencascade::handle<ShapeExtend_WireData> aData = new ShapeExtend_WireData (TopoDS::Wire (theSource));
    if (!Algo_Shape::IsChained (aData)) {
        ShapeFix_Wire aFix;
        aFix.Load (TopoDS::Wire (theSource));
        aFix.FixReorder();
        aData = aFix.WireData();
    }

    boost::intrusive_ptr<STEPSchema_EdgeLoop> aLoop = make_intrusive<STEPSchema_EdgeLoop>();
    for (int i = 1; i <= aData->NbEdges(); ++i) {
        const TopoDS_Edge anEdge = aData->Edge (i);
        boost::intrusive_ptr<STEPSchema_EdgeCurve> anEdgeCurve = STEPWG_DriverTools::Paste<STEPSchema_EdgeCurve> (aGen, anEdge);
        if (!anEdgeCurve) {
            continue;
        }
        boost::intrusive_ptr<STEPSchema_OrientedEdge> anOriented = make_intrusive<STEPSchema_OrientedEdge>();
        anOriented->edge_element = anEdgeCurve;
        anOriented->orientation  = (anEdge.Orientation() != TopAbs_REVERSED) == anEdgeCurve->same_sense;
        aLoop->edge_list.push_back (anOriented);
    }
    if (aLoop->edge_list.empty()) {
        aGen.AddFail (theSource, ModelG_WriterHelper::TheEmptyWire);
        return;
    }
    // The kernel's wire data keeps the edges that bound nothing apart: the
    // loop goes round without them, as every B-rep writer writes it.
    if (ModelG_WriterHelper::NbEdgesBoundingNothing (theSource) > 0) {
        aGen.AddWarning (theSource, ModelG_WriterHelper::ThePartlyWrittenWire);
    }
    boost::intrusive_ptr<STEPSchema_FaceBound> aBound = make_intrusive<STEPSchema_FaceBound>();
    aBound->bound       = aLoop;
    aBound->orientation = true;
    STEPWGTopo_ShapeDriver::ConvertAttributes (theSource, aBound, aGen);
    theObject = aBound;
}

// =======================================================================
template <>
void STEPWG_ShapeDriver<TopoDS_Face, TopAbs_FACE>::DoPaste (const TopoDS_Shape&                       theSource,
                                                            boost::intrusive_ptr<Base_HandledObject>& theObject,
                                                            Base_GDriverContext&                      theContext) const
{
    Base_GeneratorV2&  aGen  = *theContext.Generator();
    const TopoDS_Face& aFace = TopoDS::Face (theSource);
    opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (aFace);
    if (aSurface.IsNull()) {
        aGen.AddFail (theSource, "Face does not have surface");
        return;
    }
    bool      isPreReversed = false;
    gp_Trsf2d aPreTrsf;
    if (Algo_Surface::PreprocessSurface (aSurface, aFace, isPreReversed, aPreTrsf, false)) {
        aGen.Impl().AddMessage (theSource, Message_Info, aGen.tr ("Surface has been preprocessed").Value());
    }
    boost::intrusive_ptr<STEPWGGeom_Surface> aRecord = STEPWG_DriverTools::Paste<STEPWGGeom_Surface> (aGen, aSurface);
    if (!aRecord || !aRecord->Surface()) {
        aGen.AddFail (theSource, "Failed to convert surface");
        return;
    }
    // The written surface may run against the kernel's: the preprocessing's
    // replacement, or a left-handed surface written right-handed. Only the
    // face's sense on it (same_sense) follows that; its loops run round the
    // face in space as the face itself lies, whatever surface carries it
    // (taken on the turned surface, a band round a sphere bounded the two
    // caps beside it instead, and the kernel read the whole sphere).
    const bool isFlipped  = isPreReversed != aRecord->IsSenseReversed();
    const bool isReversed = STEPWGTopo_ShapeDriversLocal::IsReversed (aFace);
    TopoDS_Face aCopy = aFace;
    aCopy.Orientation (isReversed ? TopAbs_REVERSED : TopAbs_FORWARD);

    const STEPWGTopo_GeneratorContext* aContext = STEPWGTopo_ShapeDriversLocal::Context (aGen);
    // A face whose degenerated edge goes unwritten keeps its boundary in the
    // parameter curves of the other edges, whatever the option says.
    // So does a face whose width is within a thousand times the uncertainty
    // the file states: readers heal to that precision, and one that projects
    // the 3D curves moves the boundary by as much (they replace a curve that
    // lies within it of an iso-line by the line, drop what is shorter, join
    // what is nearer). A sliver of the frog, 0.04 mm wide under an
    // uncertainty of 0.12 mm, came back with no area; small faces of a model
    // whose largest tolerance is 0.55 mm came back split or a quarter
    // smaller. So does a face whose edges cross a join of its surface's
    // parametrisation: they carry knots there; and a face on an extrusion
    // that folds into its curve's plane.
    const bool toWritePCurves = (aContext && aContext->PartContext && aContext->PartContext->Parameters
                                 && aContext->PartContext->Parameters->myWritePCurves)
                                || STEPWGTopo_ShapeDriversLocal::NeedsPCurvesAtApex (aFace)
                                || ModelG_WriterHelper::RunsAlongSeam (aFace) || ModelG_WriterHelper::PassesPoleOffSeam (aFace)
                                || ModelG_WriterHelper::CrossesJoins (aFace)
                                || ModelG_WriterHelper::FoldsIntoItsPlane (BRep_Tool::Surface (aFace))
                                || (aContext && aContext->PartContext
                                    && STEPWGTopo_ShapeDriversLocal::IsNarrowerThan (
                                      aFace, BRep_Tool::Surface (aFace),
                                      aContext->PartContext->Uncertainty / STEPWGTopo_ShapeDriversLocal::THE_UNCERTAINTY_SHARE));
    const bool isSameSense = isReversed == isFlipped;
    const TopoDS_Wire anOuter = BRepTools::OuterWire (aFace);
    // The written surface's parameter box, for the p-curves' spans.
    Bnd_Box2d aBounds;
    if (toWritePCurves) {
        double aU1 = 0., aU2 = 0., aV1 = 0., aV2 = 0.;
        aSurface->Bounds (aU1, aU2, aV1, aV2);
        const double aBig = Precision::Infinite();
        gp_Pnt2d aCorner1 (std::max (aU1, -aBig), std::max (aV1, -aBig)), aCorner2 (std::min (aU2, aBig), std::min (aV2, aBig));
        aRecord->Transform (aCorner1);
        aRecord->Transform (aCorner2);
        aBounds.Add (aCorner1);
        aBounds.Add (aCorner2);
    }

    boost::intrusive_ptr<STEPSchema_AdvancedFace> anAdvanced = make_intrusive<STEPSchema_AdvancedFace>();
    int aWireIndex = 0;
    for (TopoDS_Iterator anIt (aCopy); anIt.More(); anIt.Next()) {
        if (anIt.Value().ShapeType() != TopAbs_WIRE) {
            continue;
        }
        ++aWireIndex;
        const TopoDS_Wire& aWire = TopoDS::Wire (anIt.Value());
        boost::intrusive_ptr<STEPSchema_FaceBound> aBound = STEPWG_DriverTools::Paste<STEPSchema_FaceBound> (aGen, aWire);
        if (!aBound) {
            // A face without its outer boundary is another face: it fails.
            if (aWire.IsSame (anOuter)) {
                aGen.AddFail (theSource, "Failed to convert outer wire");
                return;
            }
            const std::string aText = "Failed to convert wire " + std::to_string (aWireIndex);
            aGen.AddWarning (theSource, aText.c_str());
            continue;
        }
        anAdvanced->bounds.push_back (aBound);
        if (toWritePCurves) {
            STEPWGTopo_ShapeDriversLocal::AddPCurves (aFace, aWire, aGen, aRecord, aPreTrsf, aBounds);
            if (STEPSchema_EdgeLoop* aLoop = dynamic_cast<STEPSchema_EdgeLoop*> (aBound->bound.get())) {
                STEPWGTopo_ShapeDriversLocal::PutForwardSeamUsesLast (*aLoop, isSameSense);
            }
        }
    }
    if (anAdvanced->bounds.empty()) {
        aGen.AddFail (theSource, "No wires converted");
        return;
    }
    anAdvanced->face_geometry = aRecord->Surface();
    anAdvanced->same_sense    = isSameSense;
    STEPWGTopo_ShapeDriver::ConvertAttributes (theSource, anAdvanced, aGen);
    theObject = anAdvanced;
}

// =======================================================================
template <>
void STEPWG_ShapeDriver<TopoDS_Shell, TopAbs_SHELL>::DoPaste (const TopoDS_Shape&                       theSource,
                                                              boost::intrusive_ptr<Base_HandledObject>& theObject,
                                                              Base_GDriverContext&                      theContext) const
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    STEPSchema_List<boost::intrusive_ptr<STEPSchema_Face>> aFaces;
    int aNbFaces = 0;
    for (TopoDS_Iterator anIt (theSource); anIt.More(); anIt.Next()) {
        if (anIt.Value().ShapeType() != TopAbs_FACE) {
            continue;
        }
        ++aNbFaces;
        boost::intrusive_ptr<STEPSchema_Face> aFace = STEPWG_DriverTools::Paste<STEPSchema_Face> (aGen, anIt.Value());
        if (!aFace) {
            const std::string aText = "Failed to convert face " + std::to_string (aNbFaces);
            aGen.AddFail (theSource, aText.c_str());
            continue;
        }
        aFaces.push_back (aFace);
    }
    if (aFaces.empty()) {
        aGen.AddFail (theSource, "No face converted");
        return;
    }
    bool isClosed = false;
    if (static_cast<int> (aFaces.size()) < aNbFaces) {
        aGen.AddWarning (theSource, "Not all faces converted");
    } else {
        isClosed = Algo_Shape::IsClosed (theSource);
    }
    boost::intrusive_ptr<STEPSchema_ConnectedFaceSet> aShell;
    if (isClosed) {
        aShell = make_intrusive<STEPSchema_ClosedShell>();
    } else {
        aShell = make_intrusive<STEPSchema_OpenShell>();
    }
    aShell->cfs_faces = std::move (aFaces);
    STEPWGTopo_ShapeDriver::ConvertAttributes (theSource, aShell, aGen);
    theObject = aShell;
}

// =======================================================================
template <>
void STEPWG_ShapeDriver<TopoDS_Solid, TopAbs_SOLID>::DoPaste (const TopoDS_Shape&                       theSource,
                                                              boost::intrusive_ptr<Base_HandledObject>& theObject,
                                                              Base_GDriverContext&                      theContext) const
{
    Base_GeneratorV2& aGen = *theContext.Generator();
    STEPSchema_List<boost::intrusive_ptr<STEPSchema_ClosedShell>> aShells;
    int aShellIndex = 0;
    for (TopoDS_Iterator anIt (theSource); anIt.More(); anIt.Next()) {
        if (anIt.Value().ShapeType() != TopAbs_SHELL) {
            continue;
        }
        ++aShellIndex;
        TopoDS_Shape aShell = anIt.Value();
        if (aShellIndex > 1 && (aShell.Orientation() == TopAbs_FORWARD || aShell.Orientation() == TopAbs_REVERSED)) {
            aShell.Reverse();
        }
        boost::intrusive_ptr<STEPSchema_ConnectedFaceSet> aSet = STEPWG_DriverTools::Paste<STEPSchema_ConnectedFaceSet> (aGen, aShell);
        boost::intrusive_ptr<STEPSchema_ClosedShell> aClosed (dynamic_cast<STEPSchema_ClosedShell*> (aSet.get()));
        if (aShellIndex == 1) {
            if (!aSet) {
                aGen.AddFail (theSource, "Failed to convert outer shell");
                return;
            }
            if (!aClosed) {
                aGen.AddFail (theSource, "Outer shell id not closed - cannot create solid");
                return;
            }
        } else if (!aSet) {
            const std::string aText = "Failed to convert inner shell " + std::to_string (aShellIndex - 1);
            aGen.AddFail (theSource, aText.c_str());
            continue;
        } else if (!aClosed) {
            // Dropping the void silently would change the solid's volume.
            const std::string aText = "Inner shell " + std::to_string (aShellIndex - 1) + " is not closed and is skipped";
            aGen.AddWarning (theSource, aText.c_str());
            continue;
        }
        if (aShellIndex > 1) {
            std::vector<TopoDS_Shape> anOthers;
            for (TopoDS_Iterator anOther (theSource); anOther.More(); anOther.Next()) {
                if (anOther.Value().ShapeType() == TopAbs_SHELL && !anOther.Value().IsSame (aShell)) {
                    anOthers.push_back (anOther.Value());
                }
            }
            STEPWGTopo_ShapeDriversLocal::StartVoidOffOtherShells (*aClosed, aShell, anOthers, aGen);
        }
        aShells.push_back (aClosed);
    }
    if (aShells.empty()) {
        aGen.AddFail (theSource, "Failed to convert outer shell");
        return;
    }
    boost::intrusive_ptr<STEPSchema_ManifoldSolidBrep> aSolid;
    if (aShells.size() == 1) {
        aSolid = make_intrusive<STEPSchema_ManifoldSolidBrep>();
    } else {
        boost::intrusive_ptr<STEPSchema_BrepWithVoids> aVoids = make_intrusive<STEPSchema_BrepWithVoids>();
        for (size_t i = 1; i < aShells.size(); ++i) {
            boost::intrusive_ptr<STEPSchema_OrientedClosedShell> anOriented = make_intrusive<STEPSchema_OrientedClosedShell>();
            anOriented->closed_shell_element = aShells[i];
            anOriented->orientation          = false;
            aVoids->voids.push_back (anOriented);
        }
        aSolid = aVoids;
    }
    aSolid->outer = aShells.front();
    STEPWGTopo_ShapeDriver::ConvertAttributes (theSource, aSolid, aGen);
    theObject = aSolid;
}

} // namespace internal
} // namespace velto
