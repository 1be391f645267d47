/*
 * Turns the parameter-space curves of a B-rep element into a table of 2D B-splines, one slot per
 * curve index. Three side lists name curves that are plain sides of a rectangle, whose end points
 * are derived and not stored. The other curves take knots and poles from streams shared by the
 * whole table. Paste therefore visits the curves in index order, and only curves with stored data
 * may move the knot and pole positions. Each curve is wrapped with a flag telling whether it came
 * from a unit-square side.
 */
#include <JTBRepGGeom_PCSCurvesDriver.hxx>

#include <JTBRepGGeom_GeomEntityDriverHelper.hxx>
#include <JTBRepGGeom_PCurve.hxx>
#include <JTBRepGTopo_GeneratorContext.hxx>
#include <JTBRep_Model.hxx>
#include <JTBRep_PCSCurves.hxx>
#include <JTE_JTBRepElement.hxx>

#include <Base_GeneratorV2.hxx>

#include <Geom2d_BSplineCurve.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <cmath>
#include <unordered_map>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& JTBRepGGeom_PCSCurvesDriver::GetSourceType()
{
    return STANDARD_TYPE (JTBRep_PCSCurves);
}

namespace {

//! Curve index -> its first position in a side list.
std::unordered_map<int32_t, size_t> JTBRepGGeom_PCSCurvesDriver_Positions (const std::vector<int32_t>& theList)
{
    std::unordered_map<int32_t, size_t> aMap;
    aMap.reserve (theList.size());
    for (size_t q = 0; q < theList.size(); ++q) {
        // emplace keeps an existing key, so the first position wins: the list 7, 9, 7 maps 7 to 0
        // and 9 to 1.
        aMap.emplace (theList[q], q);
    }
    return aMap;
}

//! The ends of side theCode of the unit square, counter-clockwise.
void JTBRepGGeom_PCSCurvesDriver_UnitSide (int theCode, gp_Pnt2d& theFirst, gp_Pnt2d& theLast)
{
    // Each side ends where the next begins, so codes 0 to 3 close the square. Any other code is
    // treated as side 3.
    switch (theCode) {
        case 0: theFirst.SetCoord (0., 0.); theLast.SetCoord (1., 0.); break;
        case 1: theFirst.SetCoord (1., 0.); theLast.SetCoord (1., 1.); break;
        case 2: theFirst.SetCoord (1., 1.); theLast.SetCoord (0., 1.); break;
        default: theFirst.SetCoord (0., 1.); theLast.SetCoord (0., 0.); break;
    }
}

} // namespace

void JTBRepGGeom_PCSCurvesDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                         opencascade::handle<Standard_Transient>&       theResult,
                                         Base_GeneratorV2*                              theGenerator) const
{
    typedef JTBRepGGeom_GeomEntityDriverHelper Helper;
    const JTBRep_Model*      aModel    = nullptr;
    const JTE_JTBRepElement* anElement = JTBRepGTopo_GeneratorContext::Element (*theGenerator, aModel);
    // Without an element there is nothing to convert, and theResult is left as it came in.
    if (!anElement) {
        return;
    }
    const JTE_JTBRepElement::PCSCurvesGeometricData_type& aPCS   = anElement->Geometry.PCSCurves;
    const JTCodec_CompressedCurveData&                    aData  = aPCS.Curves;
    const size_t                                          aCount = aData.Fields[0].size();
    if (aCount == 0) {
        JTBRepGTopo_TopoEntityDriverHelper::Warning (theGenerator, theSource, "Empty entity. Skipped.");
        return;
    }
    // The position in a list matters as well as membership, since it selects the side and, for
    // rectangles, the group of bounds. Maps avoid searching the lists again for each curve.
    const std::unordered_map<int32_t, size_t> aUnitSides  = JTBRepGGeom_PCSCurvesDriver_Positions (aPCS.List1);
    const std::unordered_map<int32_t, size_t> aRectangles = JTBRepGGeom_PCSCurvesDriver_Positions (aPCS.List2Indices);
    const std::unordered_map<int32_t, size_t> aCodedSides = JTBRepGGeom_PCSCurvesDriver_Positions (aPCS.List3A);

    opencascade::handle<TColStd_HArray1OfTransient> aTable = new TColStd_HArray1OfTransient (0, static_cast<int> (aCount) - 1);
    Helper::KnotCursor                              aKnotCursor;
    Helper::WeightCursor                            aWeights;
    size_t                                          aPoint = 0;
    for (size_t i = 0; i < aCount; ++i) {
        const int32_t anIndex    = static_cast<int32_t> (i);
        const int     aDegree    = JTBRepGTopo_TopoEntityDriverHelper::Value (aData.Fields[1], i, 0);
        const int     aNbPoles   = JTBRepGTopo_TopoEntityDriverHelper::Value (aData.Fields[2], i, 0);
        // The threshold is 3 here, against 4 for the model-space curves, as points have one
        // coordinate fewer.
        const bool    isRational = JTBRepGTopo_TopoEntityDriverHelper::Value (aData.Fields[3], i, 2) >= 3;
        std::vector<double> aKnots;
        std::vector<int>    aMults;
        bool                isNormalised = false;
        bool                isLine       = false;
        gp_Pnt2d            aFirst, aLast;
        auto                aUnit = aUnitSides.find (anIndex);
        auto                aRect = aRectangles.find (anIndex);
        auto                aCode = aCodedSides.find (anIndex);
        // The lists are tried in a fixed order, so a curve named in several follows the first that
        // matches: unit side, then rectangle, then coded side.
        if (aUnit != aUnitSides.end()) {
            isLine = isNormalised = true;
            // The side follows from the position alone. Position 6 gives 6 % 4 = 2, the side from
            // (1, 1) to (0, 1).
            JTBRepGGeom_PCSCurvesDriver_UnitSide (static_cast<int> (aUnit->second % 4), aFirst, aLast);
        } else if (aRect != aRectangles.end()) {
            isLine = true;
            // Four consecutive positions share one rectangle and its four values. Position 5 reads
            // values 4 to 7 and takes side 1; with 0, 0, 2, 1 there, the line runs from (2, 0) to
            // (2, 1).
            const size_t aBase = 4 * (aRect->second / 4);
            // Bounds missing from the stored values keep those of the unit square.
            double       aBounds[4] = {0., 0., 1., 1.};
            for (size_t k = 0; k < 4; ++k) {
                if (aBase + k < aPCS.List2Values.size()) {
                    aBounds[k] = aPCS.List2Values[aBase + k];
                }
            }
            const double a = aBounds[0], b = aBounds[1], c = aBounds[2], d = aBounds[3];
            switch (aRect->second % 4) {
                case 0: aFirst.SetCoord (a, b); aLast.SetCoord (c, b); break;
                case 1: aFirst.SetCoord (c, b); aLast.SetCoord (c, d); break;
                case 2: aFirst.SetCoord (c, d); aLast.SetCoord (a, d); break;
                default: aFirst.SetCoord (a, d); aLast.SetCoord (a, b); break;
            }
        } else if (aCode != aCodedSides.end()) {
            isLine = isNormalised = true;
            // Here the side comes from a code stored in List3B at the same position, not from the
            // position itself.
            JTBRepGGeom_PCSCurvesDriver_UnitSide (JTBRepGTopo_TopoEntityDriverHelper::Value (aPCS.List3B, aCode->second, 3), aFirst, aLast);
        }
        bool hasKnots = true;
        bool hasPoles = aNbPoles > 0;
        if (isLine) {
            // A line reads neither knots nor coordinates, so the knot cursor and aPoint stay in
            // place for the next stored curve. Degree 1 with 2 poles gives knots 0 and 1, each of
            // multiplicity 2.
            Helper::FillTrivialKnots (aDegree, aDegree + aNbPoles + 1, aKnots, aMults);
        } else {
            hasKnots = Helper::Knots (aData.KnotEntities, aData.Knots, aKnotCursor, anIndex, aDegree, aNbPoles, aKnots, aMults);
            // Two numbers per pole. The subtraction can't wrap, because aPoint advances only over
            // poles that fit or is set to the very end.
            hasPoles = hasPoles && static_cast<size_t> (aNbPoles) <= (aData.ControlPoints.size() - aPoint) / 2;
        }
        bool                 isValid = hasKnots && hasPoles && Helper::IsValidKnotVector (aDegree, aNbPoles, aKnots, aMults);
        TColgp_Array1OfPnt2d aPoles (1, isValid ? aNbPoles : 1);
        TColStd_Array1OfReal aWeightList (1, isValid ? aNbPoles : 1);
        // Also runs for a curve already refused, so that its stored coordinates and weights are
        // consumed.
        for (int k = 1; hasPoles && k <= aNbPoles; ++k) {
            gp_Pnt2d aPole (0., 0.);
            if (isLine) {
                aPole = k == 1 ? aFirst : (k == aNbPoles ? aLast : aPole);
            } else {
                // Parameter-space coordinates are taken as stored, with no unit coefficient
                // applied.
                aPole.SetCoord (aData.ControlPoints[aPoint], aData.ControlPoints[aPoint + 1]);
                aPoint += 2;
            }
            // Lines take part in the weight numbering too: a rational one advances the cursor by
            // its pole count although its poles aren't stored.
            const double aWeight = isRational ? Helper::NextWeight (aData.Weights, aWeights) : 1.0;
            isValid = isValid && aWeight > 0.0 && std::isfinite (aWeight) && std::isfinite (aPole.X()) && std::isfinite (aPole.Y());
            // Once isValid is false nothing more is written, as the arrays may have just one
            // element.
            if (isValid) {
                aPoles.SetValue (k, aPole);
                aWeightList.SetValue (k, aWeight);
            }
        }
        // Lines are exempt, since they own no stored coordinates. For other curves the next start
        // can't be found, so later stored curves fail too, while lines can still be built.
        if (!hasPoles && !isLine) {
            aPoint = aData.ControlPoints.size();
            if (isRational) {
                Helper::SkipWeights (aData.Weights, aWeights, aNbPoles);
            }
        }
        if (!isValid) {
            JTBRepGTopo_TopoEntityDriverHelper::Fail (theGenerator, theSource, "Failed to translate pcurve");
            // The slot stays null, so that the other curves keep their index in the table.
            continue;
        }
        const TColStd_Array1OfReal    aKnotArray = Helper::ToArray (aKnots);
        const TColStd_Array1OfInteger aMultArray = Helper::ToArray (aMults);
        try {
            opencascade::handle<Geom2d_BSplineCurve> aCurve =
                isRational ? new Geom2d_BSplineCurve (aPoles, aWeightList, aKnotArray, aMultArray, aDegree, false)
                           : new Geom2d_BSplineCurve (aPoles, aKnotArray, aMultArray, aDegree, false);
            // isNormalised is true only for unit and coded sides. Rectangle sides and stored
            // curves pass false.
            aTable->SetValue (static_cast<int> (i), new JTBRepGGeom_PCurve (aCurve, isNormalised));
        } catch (const Standard_Failure&) {
            JTBRepGTopo_TopoEntityDriverHelper::Fail (theGenerator, theSource, "Failed to translate pcurve");
        }
    }
    // Set even if some or all curves failed, so users of the table must expect null slots.
    theResult = aTable;
}

} // namespace internal
} // namespace velto
