/*
 * Turns PMI outlines into polylines. The 3D conversion runs a visitor over the outline: 2D points
 * are first placed on the given plane, then each point is transformed and collected, and each
 * finished line is flushed into the result. Curves are sampled at evenly spaced parameters, and
 * those that cannot be sampled are left out. A second conversion samples 2D curves directly and
 * keeps them in 2D, with neither plane nor transformation.
 */
#include <ModelData_PMIHelper.hxx>

#include <ModelData_Curve.hxx>
#include <ModelData_Curve2d.hxx>
#include <ModelData_PMICompositeOutline.hxx>
#include <ModelData_PMICurveOutline.hxx>
#include <ModelData_PMIOutlineVisitor.hxx>
#include <ModelData_PMIPoly2dOutline.hxx>
#include <ModelData_PMIPolyOutline.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_Point2d.hxx>

#include <ElSLib.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Trsf.hxx>

#include <cmath>
#include <vector>

namespace velto {
namespace internal {

namespace {

// Number of intervals, not points: the sampling loops run from 0 to 20 inclusive and give 21
// samples.
const int    PMIHelper_NbSteps      = 20;
const double PMIHelper_Unbounded    = 1.0e100;
const double PMIHelper_MinStep      = 1.0e-7;

//! The parameters of the 21 samples of a curve, or false when the curve is
//! unbounded or too short to sample. The step is added each time (not
//! multiplied), as the stored outlines of other tools expect.
template <typename Curve>
bool PMIHelper_Samples (const Curve& theCurve, double& theFirst, double& theStep)
{
    if (theCurve.IsNull()) {
        return false;
    }
    double aLast = 0.0;
    theCurve.Domain (theFirst, aLast);
    // One bound at or beyond 1e100 in magnitude is enough to reject the curve, so a half-infinite
    // line is skipped too.
    if (std::fabs (theFirst) >= PMIHelper_Unbounded || std::fabs (aLast) >= PMIHelper_Unbounded) {
        return false;
    }
    theStep = (aLast - theFirst) / PMIHelper_NbSteps;
    // For a domain of 0 to 10 the step is 0.5 and the result is true. A span below 2e-6, or a
    // reversed domain with its negative step, gives false.
    return theStep > PMIHelper_MinStep;
}

class PMIHelper_OutlineToPolyConverter : public ModelData_PMIOutlineVisitor
{
public:
    PMIHelper_OutlineToPolyConverter (const gp_Pln& thePlane, const gp_Trsf& theTrsf)
        : myPlane (thePlane), myTrsf (theTrsf)
    {}

    const ModelData_PolyLineSet& Result() const { return myResult; }

    void operator() (const ModelData_PMIPolyOutline& theOutline) override
    {
        const ModelData_PolyLineSet aSet = theOutline.LineSet();
        for (int i = 0, n = aSet.NumberOfPolyLines(); i < n; ++i) {
            // The buffer is shared by the visit operations, so it is emptied before each line;
            // otherwise points of the previous line would be repeated.
            myPoints.clear();
            for (int j = 0, m = aSet.NumberOfVertices (i); j < m; ++j) {
                AddPoint (aSet.Coordinate (i, j));
            }
            Flush();
        }
    }

    void operator() (const ModelData_PMIPoly2dOutline& theOutline) override
    {
        const ModelData_PolyLine2dSet aSet = theOutline.LineSet();
        for (int i = 0, n = aSet.NumberOfPolyLines(); i < n; ++i) {
            myPoints.clear();
            for (int j = 0, m = aSet.NumberOfVertices (i); j < m; ++j) {
                AddPoint (OnPlane (aSet.Coordinate (i, j)));
            }
            Flush();
        }
    }

    void operator() (const ModelData_PMICurveOutline& theOutline) override
    {
        for (size_t i = 0; i < theOutline.NumberOfCurves(); ++i) {
            const ModelData_Curve& aCurve = theOutline.Curve (i);
            double aT = 0.0, aStep = 0.0;
            // On success aT holds the domain start and aStep the spacing. A rejected curve adds no
            // line, so line indices in the result can differ from curve indices.
            if (!PMIHelper_Samples (aCurve, aT, aStep)) {
                continue;
            }
            myPoints.clear();
            // Counting samples rather than comparing aT with the end keeps the number at 21 even
            // when the added steps round.
            for (int k = 0; k <= PMIHelper_NbSteps; ++k, aT += aStep) {
                AddPoint (aCurve.Value (aT));
            }
            Flush();
        }
    }

    void operator() (const ModelData_PMICurve2dOutline& theOutline) override
    {
        for (size_t i = 0; i < theOutline.NumberOfCurves(); ++i) {
            const ModelData_Curve2d& aCurve = theOutline.Curve (i);
            double aT = 0.0, aStep = 0.0;
            if (!PMIHelper_Samples (aCurve, aT, aStep)) {
                continue;
            }
            myPoints.clear();
            for (int k = 0; k <= PMIHelper_NbSteps; ++k, aT += aStep) {
                AddPoint (OnPlane (aCurve.Value (aT)));
            }
            Flush();
        }
    }

    bool VisitEnter (const ModelData_PMICompositeOutline&) override { return true; }
    void VisitLeave (const ModelData_PMICompositeOutline&) override {}

private:
    ModelData_Point OnPlane (const ModelData_Point2d& thePoint) const
    {
        const gp_Pnt2d& aUV = thePoint;
        // Gives origin + U * X direction + V * Y direction: with the plane's origin at (0, 0, 5)
        // and standard axes, (2, 3) becomes (2, 3, 5).
        return ModelData_Point (ElSLib::PlaneValue (aUV.X(), aUV.Y(), myPlane.Position()));
    }

    void AddPoint (const ModelData_Point& thePoint)
    {
        // Copied because Transform() changes the point in place.
        gp_Pnt aPoint = thePoint;
        aPoint.Transform (myTrsf);
        myPoints.push_back (ModelData_Point (aPoint));
    }

    void Flush()
    {
        myResult.AddPolyLine (myPoints.data(), myPoints.size());
    }

private:
    // Held by reference, so the plane and the transformation must outlive the converter; Convert()
    // uses it as a local object within the call.
    const gp_Pln&                myPlane;
    const gp_Trsf&               myTrsf;
    std::vector<ModelData_Point> myPoints;
    ModelData_PolyLineSet        myResult;
};

} // namespace

ModelData_PolyLineSet ModelData_PMIHelper::Convert (const ModelData_PMIOutline& theOutline,
                                                    const gp_Pln&               thePlane,
                                                    const gp_Trsf&              theTrsf)
{
    PMIHelper_OutlineToPolyConverter aConverter (thePlane, theTrsf);
    // A null outline is not visited and yields the converter's initial, empty set.
    if (!theOutline.IsNull()) {
        theOutline.Accept (aConverter);
    }
    return aConverter.Result();
}

ModelData_PolyLine2dSet ModelData_PMIHelper::Convert (const ModelData_PMICurve2dOutline& theOutline)
{
    ModelData_PolyLine2dSet aResult;
    std::vector<ModelData_Point2d> aPoints;
    for (size_t i = 0; i < theOutline.NumberOfCurves(); ++i) {
        const ModelData_Curve2d& aCurve = theOutline.Curve (i);
        double aT = 0.0, aStep = 0.0;
        // Uses the same sampling rule as the 3D conversion, so both skip the same curves and take
        // the same parameters.
        if (!PMIHelper_Samples (aCurve, aT, aStep)) {
            continue;
        }
        aPoints.clear();
        for (int k = 0; k <= PMIHelper_NbSteps; ++k, aT += aStep) {
            aPoints.push_back (aCurve.Value (aT));
        }
        aResult.AddPolyLine (aPoints.data(), aPoints.size());
    }
    return aResult;
}

} // namespace internal
} // namespace velto
