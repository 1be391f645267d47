#include <ACISWGTopo_EdgeDriver.hxx>

#include <ACISGeom_Curve.hxx>
#include <ACISGeom_CurveDef.hxx>
#include <ACISTopo_Edge.hxx>
#include <ACISTopo_Vertex.hxx>
#include <ACISWGTopo_ShapeDriverHelper.hxx>
#include <Algo_BSplineCurveProcessor.hxx>
#include <Algo_SimplifyCurveProcessor.hxx>
#include <Base_GeneratorV2.hxx>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_Parabola.hxx>
#include <Precision.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Vertex.hxx>
#include <TColStd_Array1OfReal.hxx>

#include <algorithm>
#include <cmath>

namespace velto {
namespace internal {

namespace {

//! How many times its own size a B-spline's knots may run from 0.
constexpr double THE_KNOT_REACH = 100.0;

//! A B-spline whose knots run far beyond its size (a line 19 mm long over
//! -62,134 to -43,120, say) parametrised anew from 0 over its control
//! polygon's length, theFirst and theLast with it. SAT keeps an edge's
//! parameters as its curve's, and readers take a knot that far out for one
//! beyond the model, and lose the curve and the edge. False where the curve
//! keeps its knots.
bool ACISWGTopo_EdgeDriver_OwnRange (opencascade::handle<Geom_Curve>& theCurve, double& theFirst, double& theLast)
{
    const opencascade::handle<Geom_BSplineCurve> aBSpline = opencascade::handle<Geom_BSplineCurve>::DownCast (theCurve);
    if (aBSpline.IsNull()) {
        return false;
    }
    Bnd_Box aBox;
    double  aLength = 0.0;
    for (int i = 1; i <= aBSpline->NbPoles(); ++i) {
        aBox.Add (aBSpline->Pole (i));
        aLength += i > 1 ? aBSpline->Pole (i).Distance (aBSpline->Pole (i - 1)) : 0.0;
    }
    const double aSize = std::max (1.0, std::sqrt (aBox.SquareExtent()));
    const double aK0   = aBSpline->Knot (1);
    const double aKN   = aBSpline->Knot (aBSpline->NbKnots());
    if (std::max (std::abs (aK0), std::abs (aKN)) <= THE_KNOT_REACH * aSize || !(aKN > aK0) || !(aLength > 0.0)) {
        return false;
    }
    const double         aScale = aLength / (aKN - aK0);
    TColStd_Array1OfReal aKnots (1, aBSpline->NbKnots());
    aBSpline->Knots (aKnots);
    for (int i = aKnots.Lower(); i <= aKnots.Upper(); ++i) {
        aKnots (i) = (aKnots (i) - aK0) * aScale;
    }
    const opencascade::handle<Geom_BSplineCurve> aCopy = opencascade::handle<Geom_BSplineCurve>::DownCast (aBSpline->Copy());
    aCopy->SetKnots (aKnots);
    theFirst = (theFirst - aK0) * aScale;
    theLast  = (theLast - aK0) * aScale;
    theCurve = aCopy;
    return true;
}

} // namespace

void ACISWGTopo_EdgeDriver::Paste (const TopoDS_Shape&                      theShape,
                                   opencascade::handle<Standard_Transient>& theResult,
                                   Base_GeneratorV2*                        theGenerator) const
{
    typedef ACISWGTopo_ShapeDriverHelper Helper;
    if (theShape.IsNull()) {
        Helper::Report (theGenerator, theShape, Message_Fail, "Null Edge");
        ACISWGTopo_ShapeDriverHelper::Paste (theShape, theResult, theGenerator);
        return;
    }
    const TopoDS_Edge& anEdge = TopoDS::Edge (theShape);
    if (BRep_Tool::Degenerated (anEdge)) {
        return;
    }
    opencascade::handle<ACISTopo_Edge> anAcisEdge = new ACISTopo_Edge();
    anAcisEdge->reversed                          = false;

    double                          aFirst = 0.0, aLast = 0.0;
    opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (anEdge, aFirst, aLast);
    // An edge without a curve in space is no SAT edge: a reader cannot
    // bound its faces by it.
    if (aCurve.IsNull()) {
        Helper::Report (theGenerator, theShape, Message_Fail, "Edge without a curve in space. Skipped");
        return;
    }
    // SAT runs an edge's parameters from start to end: a range that runs
    // backwards bounds nothing a reader can rebuild, so its faces go rather
    // than be written wrong.
    if (!(aFirst <= aLast)) {
        Helper::Report (theGenerator, theShape, Message_Fail, "Edge whose range runs backwards. Skipped");
        return;
    }
    // An unbounded curve (a construction line) has no ends for SAT's
    // vertices: written, the edge's range reads back as no edge at all.
    if (Precision::IsInfinite (aFirst) || Precision::IsInfinite (aLast)) {
        Helper::Report (theGenerator, theShape, Message_Fail, "Edge of an unbounded curve, without ends. Skipped");
        return;
    }
    // An edge may come without vertices (a construction edge on a bounded
    // curve): SAT's edges end at vertices, and readers take one without
    // them for no edge. It gets vertices at its curve's ends, where it ends,
    // one for both on a closed curve.
    TopoDS_Vertex aVertices[2];
    TopExp::Vertices (anEdge, aVertices[0], aVertices[1], false);
    if (aVertices[0].IsNull() || aVertices[1].IsNull()) {
        const bool   isBare     = aVertices[0].IsNull() && aVertices[1].IsNull();
        const double aTolerance = BRep_Tool::Tolerance (anEdge);
        const gp_Pnt anEnds[2]  = { aCurve->Value (aFirst), aCurve->Value (aLast) };
        BRep_Builder aBuilder;
        for (int i = 0; i < 2; ++i) {
            if (aVertices[i].IsNull()) {
                aBuilder.MakeVertex (aVertices[i], anEnds[i], aTolerance);
            }
        }
        if (isBare && anEnds[0].Distance (anEnds[1]) <= aTolerance) {
            aVertices[1] = aVertices[0];
        }
    }
    {
        opencascade::handle<Algo_SimplifyCurveProcessor> aSimplifier = new Algo_SimplifyCurveProcessor();
        if (aSimplifier->Process (aCurve, aFirst, aLast, aCurve)) {
            Helper::Report (theGenerator, theShape, Message_Info, "Original curve has been simplified");
        }
        opencascade::handle<Algo_BSplineCurveProcessor> aConverter = new Algo_BSplineCurveProcessor();
        aConverter->Types().Add (STANDARD_TYPE (Geom_BezierCurve));
        aConverter->Types().Add (STANDARD_TYPE (Geom_OffsetCurve));
        aConverter->Types().Add (STANDARD_TYPE (Geom_Parabola));
        aConverter->Types().Add (STANDARD_TYPE (Geom_Hyperbola));
        if (aConverter->Process (aCurve, aFirst, aLast, aCurve)) {
            Helper::Report (theGenerator, theShape, Message_Info, "Original curve has been converted to B-Spline");
        }
        if (ACISWGTopo_EdgeDriver_OwnRange (aCurve, aFirst, aLast)) {
            Helper::Report (theGenerator, theShape, Message_Info, "Original curve has been parametrised anew");
        }
        opencascade::handle<Standard_Transient> aResult;
        boost::intrusive_ptr<Base_Binder>       aBinder;
        Helper::PasteChild (theGenerator, opencascade::handle<Standard_Transient> (aCurve), aResult, aBinder);
        const opencascade::handle<ACISGeom_Curve> anAcisCurve = opencascade::handle<ACISGeom_Curve>::DownCast (aResult);
        if (!anAcisCurve.IsNull() && !anAcisCurve->definition.IsNull()) {
            anAcisEdge->curve.SetEntity (anAcisCurve);
            double aStart = aFirst, anEnd = aLast;
            anAcisCurve->definition->OriginalRange (aFirst, aLast, theGenerator->UnitCoef(), aStart, anEnd);
            anAcisEdge->startParameter = aStart;
            anAcisEdge->endParameter   = anEnd;
        } else {
            Helper::Report (theGenerator, theShape, Message_Fail, "Failed to translate edge curve");
        }
    }

    for (int i = 0; i < 2; ++i) {
        opencascade::handle<Standard_Transient> aResult;
        boost::intrusive_ptr<Base_Binder>       aBinder;
        Helper::PasteChild (theGenerator, aVertices[i], aResult, aBinder);
        const opencascade::handle<ACISTopo_Vertex> aVertex = opencascade::handle<ACISTopo_Vertex>::DownCast (aResult);
        if (aVertex.IsNull()) {
            Helper::Report (theGenerator, theShape, Message_Fail, "Failed to translate vertex %d", i + 1);
            continue;
        }
        (i == 0 ? anAcisEdge->startVertex : anAcisEdge->endVertex).SetEntity (aVertex);
        Base_Binder::Mutex::scoped_lock aLock (Helper::MutexOf (aBinder));
        if (!aVertex->edge.HasEntity()) {
            aVertex->edge.SetEntity (anAcisEdge);
        }
    }
    theResult = anAcisEdge;
    ACISWGTopo_ShapeDriverHelper::Paste (theShape, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
