/*
 * Turns the packed curve data of a B-rep or wireframe element into a table of 3D B-splines whose
 * slot number is the curve index. Paste makes one pass over the curves, drawing knots, poles and
 * weights from shared streams through running cursors. A refused curve must therefore still
 * consume its share, or the curves after it would read the wrong numbers. A refusal is reported
 * and leaves its slot empty, while the rest of the table is still built.
 */
#include <JTBRepGGeom_MCSCurvesDriver.hxx>

#include <JTBRepGGeom_GeomEntityDriverHelper.hxx>
#include <JTBRepGTopo_GeneratorContext.hxx>
#include <JTBRep_MCSCurves.hxx>
#include <JTBRep_Model.hxx>
#include <JTE_JTBRepElement.hxx>
#include <JTE_WireframeRepElement.hxx>

#include <BaseGGeom_UseCounter.hxx>
#include <Base_GeneratorV2.hxx>

#include <Geom_BSplineCurve.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <cmath>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& JTBRepGGeom_MCSCurvesDriver::GetSourceType()
{
    return STANDARD_TYPE (JTBRep_MCSCurves);
}

void JTBRepGGeom_MCSCurvesDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                         opencascade::handle<Standard_Transient>&       theResult,
                                         Base_GeneratorV2*                              theGenerator) const
{
    typedef JTBRepGGeom_GeomEntityDriverHelper Helper;
    const JTBRep_Model* aModel = JTBRepGTopo_GeneratorContext::Model (*theGenerator);
    if (!aModel) {
        return;
    }
    const JTCodec_CompressedCurveData* aData = nullptr;
    // Both element types hold the same curve structure, so everything below the choice is common
    // to them. A null element gives a count of 0 and ends in the warning.
    if (aModel->IsWireframe()) {
        aData = aModel->WireframeElement() ? &aModel->WireframeElement()->MCSCurves.Curves : nullptr;
    } else {
        aData = aModel->JTBRepElement() ? &aModel->JTBRepElement()->Geometry.MCSCurves : nullptr;
    }
    const size_t aCount = aData ? aData->Fields[0].size() : 0;
    // Returns before the table is made, since an upper bound of -1 would not fit an array starting
    // at 0. theResult stays untouched.
    if (aCount == 0) {
        JTBRepGTopo_TopoEntityDriverHelper::Warning (theGenerator, theSource, "Empty entity. Skipped.");
        return;
    }
    const double                                    aCoef  = theGenerator->UnitCoef();
    opencascade::handle<TColStd_HArray1OfTransient> aTable = new TColStd_HArray1OfTransient (0, static_cast<int> (aCount) - 1);
    // These cursors and aPoint live outside the loop because they run on from curve to curve.
    Helper::KnotCursor                              aKnotCursor;
    Helper::WeightCursor                            aWeights;
    size_t                                          aPoint = 0;
    for (size_t i = 0; i < aCount; ++i) {
        const int  aDegree    = JTBRepGTopo_TopoEntityDriverHelper::Value (aData->Fields[1], i, 0);
        const int  aNbPoles   = JTBRepGTopo_TopoEntityDriverHelper::Value (aData->Fields[2], i, 0);
        // A value of 4 or more marks a rational curve. Only such curves advance the weight cursor.
        const bool isRational = JTBRepGTopo_TopoEntityDriverHelper::Value (aData->Fields[3], i, 3) >= 4;
        std::vector<double> aKnots;
        std::vector<int>    aMults;
        // Called before any validity test, so that the knot cursor moves past this curve even if
        // its poles turn out unusable.
        const bool hasKnots = Helper::Knots (aData->KnotEntities, aData->Knots, aKnotCursor, static_cast<int> (i), aDegree, aNbPoles, aKnots, aMults);
        // Dividing what remains avoids an overflowing product. With 12 numbers left, 4 poles fit
        // and 5 don't.
        const bool hasPoles = aNbPoles > 0 && static_cast<size_t> (aNbPoles) <= (aData->ControlPoints.size() - aPoint) / 3;
        bool       isValid  = hasKnots && hasPoles && Helper::IsValidKnotVector (aDegree, aNbPoles, aKnots, aMults);
        TColgp_Array1OfPnt   aPoles (1, isValid ? aNbPoles : 1);
        TColStd_Array1OfReal aWeightList (1, isValid ? aNbPoles : 1);
        // Runs for a refused curve too, to consume its coordinates and weights. isValid never
        // returns to true, which matters because the arrays have one element when the curve was
        // refused beforehand.
        for (int k = 1; hasPoles && k <= aNbPoles; ++k) {
            // Only the coordinates are scaled to the target unit. Weights are ratios and stay as
            // stored.
            const gp_Pnt aPole (aData->ControlPoints[aPoint] * aCoef, aData->ControlPoints[aPoint + 1] * aCoef,
                                aData->ControlPoints[aPoint + 2] * aCoef);
            aPoint += 3;
            const double aWeight = isRational ? Helper::NextWeight (aData->Weights, aWeights) : 1.0;
            isValid = isValid && aWeight > 0.0 && std::isfinite (aWeight) && std::isfinite (aPole.X()) && std::isfinite (aPole.Y())
                   && std::isfinite (aPole.Z());
            if (isValid) {
                aPoles.SetValue (k, aPole);
                aWeightList.SetValue (k, aWeight);
            }
        }
        // The start of the next curve's poles is unknown here, so the coordinates count as used up
        // and the later curves fail as well. The weights are still stepped over by the declared
        // pole count.
        if (!hasPoles) {
            aPoint = aData->ControlPoints.size();
            if (isRational) {
                Helper::SkipWeights (aData->Weights, aWeights, aNbPoles);
            }
        }
        if (!isValid) {
            JTBRepGTopo_TopoEntityDriverHelper::Fail (theGenerator, theSource, "Failed to translate curve");
            continue;
        }
        const TColStd_Array1OfReal    aKnotArray = Helper::ToArray (aKnots);
        const TColStd_Array1OfInteger aMultArray = Helper::ToArray (aMults);
        // The kernel constructors throw on data they reject. Catching this per curve confines the
        // failure to a single slot.
        try {
            // The final flags make the curve non-periodic and, for the rational form, let the
            // kernel check whether the weights really differ.
            opencascade::handle<Geom_BSplineCurve> aCurve =
                isRational ? new Geom_BSplineCurve (aPoles, aWeightList, aKnotArray, aMultArray, aDegree, false, true)
                           : new Geom_BSplineCurve (aPoles, aKnotArray, aMultArray, aDegree, false);
            aTable->SetValue (static_cast<int> (i), new BaseGGeom_UseCounter (aCurve));
        } catch (const Standard_Failure&) {
            JTBRepGTopo_TopoEntityDriverHelper::Fail (theGenerator, theSource, "Failed to translate curve");
        }
    }
    theResult = aTable;
}

} // namespace internal
} // namespace velto
