/*
 * Converts the surface table of a JT B-rep element into an array of JTBRepGGeom_Surface slots,
 * each at the index of its entry, where the face and coedge drivers look surfaces up. Paste walks
 * the entries in order, because knots, poles and weights lie in streams shared by the whole table
 * and are read through positions carried from one entry to the next. An entry that can't be built
 * is reported and leaves its slot null, while the rest of the table is still converted.
 */
#include <JTBRepGGeom_SurfacesDriver.hxx>

#include <JTBRepGGeom_GeomEntityDriverHelper.hxx>
#include <JTBRepGGeom_Surface.hxx>
#include <JTBRepGTopo_GeneratorContext.hxx>
#include <JTBRep_Model.hxx>
#include <JTBRep_Surfaces.hxx>
#include <JTE_JTBRepElement.hxx>

#include <Base_GeneratorV2.hxx>

#include <Geom_BSplineSurface.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <cmath>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& JTBRepGGeom_SurfacesDriver::GetSourceType()
{
    return STANDARD_TYPE (JTBRep_Surfaces);
}

namespace {

typedef JTBRepGGeom_GeomEntityDriverHelper JTBRepGGeom_SurfacesHelper;

} // namespace

void JTBRepGGeom_SurfacesDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                        opencascade::handle<Standard_Transient>&       theResult,
                                        Base_GeneratorV2*                              theGenerator) const
{
    const JTBRep_Model*      aModel    = nullptr;
    const JTE_JTBRepElement* anElement = JTBRepGTopo_GeneratorContext::Element (*theGenerator, aModel);
    if (!anElement) {
        return;
    }
    const JTE_JTBRepElement::SurfacesGeometricData_type& aData = anElement->Geometry.Surfaces;
    const size_t                                         aCount = aData.Fields[0].size();
    if (aCount == 0) {
        JTBRepGTopo_TopoEntityDriverHelper::Fail (theGenerator, theSource, "Empty entity. Skipped.");
        return;
    }
    const double                                   aCoef = theGenerator->UnitCoef();
    // Zero-based, so that a face's surface index is directly the slot number: 3 entries give the
    // bounds 0 and 2. The empty table has to be turned away before this, as its upper bound would
    // be -1.
    opencascade::handle<TColStd_HArray1OfTransient> aTable = new TColStd_HArray1OfTransient (0, static_cast<int> (aCount) - 1);
    JTBRepGGeom_SurfacesHelper::KnotCursor          aUCursor, aVCursor;
    JTBRepGGeom_SurfacesHelper::WeightCursor        aWeights;
    size_t                                          aPoint = 0;
    for (size_t i = 0; i < aCount; ++i) {
        const int  anIndex  = static_cast<int> (i);
        const int  aUDegree = JTBRepGTopo_TopoEntityDriverHelper::Value (aData.Fields[1], i, 0);
        const int  aVDegree = JTBRepGTopo_TopoEntityDriverHelper::Value (aData.Fields[2], i, 0);
        const int  aNbU     = JTBRepGTopo_TopoEntityDriverHelper::Value (aData.Fields[3], i, 0);
        const int  aNbV     = JTBRepGTopo_TopoEntityDriverHelper::Value (aData.Fields[4], i, 0);
        // A value of 4 or more makes the surface rational, so that one weight is read for each
        // pole. The 3 passed here as the last argument lies below that limit.
        const bool isRational = JTBRepGTopo_TopoEntityDriverHelper::Value (aData.Fields[5], i, 3) >= 4;
        std::vector<double> aUKnots, aVKnots;
        std::vector<int>    aUMults, aVMults;
        // Both knot reads are made before anything is judged, and not inside the && chain below: a
        // read skipped by short-circuiting would leave its cursor behind for the next entry.
        const bool hasUKnots = JTBRepGGeom_SurfacesHelper::Knots (aData.UEntities, aData.UKnots, aUCursor, anIndex, aUDegree, aNbU, aUKnots, aUMults);
        const bool hasVKnots = JTBRepGGeom_SurfacesHelper::Knots (aData.VEntities, aData.VKnots, aVCursor, anIndex, aVDegree, aNbV, aVKnots, aVMults);
        // Widened to 64 bits before multiplying, since 70000 by 70000 poles make 4900000000, which
        // an int can't hold. A zero or negative count gives 0 poles and so makes hasPoles false.
        // The test below divides the numbers left by 3 instead of multiplying the pole count, so
        // it can't overflow either.
        const int64_t aNbPoles = aNbU > 0 && aNbV > 0 ? static_cast<int64_t> (aNbU) * aNbV : 0;
        // the poles are read whatever becomes of the entry, so that the
        // next entries find theirs
        const bool hasPoles = aNbPoles > 0 && static_cast<uint64_t> (aNbPoles) <= (aData.ControlPoints.size() - aPoint) / 3;
        bool       isValid  = hasUKnots && hasVKnots && hasPoles
                       && JTBRepGGeom_SurfacesHelper::IsValidKnotVector (aUDegree, aNbU, aUKnots, aUMults)
                       && JTBRepGGeom_SurfacesHelper::IsValidKnotVector (aVDegree, aNbV, aVKnots, aVMults);
        // An invalid entry gets 1 by 1 arrays, as its counts may be unusable as bounds. Nothing is
        // written to them, because SetValue is reached only while isValid holds.
        TColgp_Array2OfPnt   aPoles (1, isValid ? aNbU : 1, 1, isValid ? aNbV : 1);
        TColStd_Array2OfReal aWeightGrid (1, isValid && isRational ? aNbU : 1, 1, isValid && isRational ? aNbV : 1);
        // U runs fastest in the stream: with 4 poles in U and 3 in V, the first 12 numbers are the
        // four poles of v = 1, and aPoint moves on by 36 over the whole entry.
        for (int v = 1; hasPoles && v <= aNbV; ++v) {
            for (int u = 1; u <= aNbU; ++u) {
                gp_Pnt aPole (aData.ControlPoints[aPoint] * aCoef, aData.ControlPoints[aPoint + 1] * aCoef,
                              aData.ControlPoints[aPoint + 2] * aCoef);
                aPoint += 3;
                double aWeight = 1.0;
                if (isRational) {
                    aWeight = JTBRepGGeom_SurfacesHelper::NextWeight (aData.Weights, aWeights);
                    // Written as a negation so that NaN, which fails every comparison, is refused
                    // along with zero and negative weights. The loop goes on after a refusal, as
                    // the remaining poles and weights still have to be passed over.
                    if (!(aWeight > 0.0) || !std::isfinite (aWeight)) {
                        isValid = false;
                    } else if (aModel->Version() >= 1000) {
                        // From version 1000 on, the coordinates are taken as already multiplied by
                        // the weight, whereas Geom_BSplineSurface wants plain ones: (2, 4, 6) with
                        // weight 2 becomes (1, 2, 3).
                        aPole.SetXYZ (aPole.XYZ() / aWeight);
                    }
                }
                // Tested after the division, so that an overflow caused by a very small weight is
                // caught as well as a bad stored coordinate.
                if (!std::isfinite (aPole.X()) || !std::isfinite (aPole.Y()) || !std::isfinite (aPole.Z())) {
                    isValid = false;
                }
                if (isValid) {
                    aPoles.SetValue (u, v, aPole);
                    if (isRational) {
                        aWeightGrid.SetValue (u, v, aWeight);
                    }
                }
            }
        }
        // Without a usable pole count or enough numbers, the start of the next entry's poles is
        // unknown. Moving aPoint to the end makes hasPoles false for each later entry, so none is
        // built from misplaced numbers.
        if (!hasPoles) {
            aPoint = aData.ControlPoints.size();
            if (isRational) {
                JTBRepGGeom_SurfacesHelper::SkipWeights (aData.Weights, aWeights, aNbPoles);
            }
        }
        if (!isValid) {
            JTBRepGTopo_TopoEntityDriverHelper::Fail (theGenerator, theSource, "Failed to translate surface");
            continue;
        }
        // The Geom constructor checks its arguments itself and throws a Standard_Failure subclass
        // when they don't fit together. Catching it inside the loop costs one slot instead of the
        // whole table.
        try {
            opencascade::handle<Geom_BSplineSurface> aSurface =
                isRational ? new Geom_BSplineSurface (aPoles, aWeightGrid, JTBRepGGeom_SurfacesHelper::ToArray (aUKnots),
                                                      JTBRepGGeom_SurfacesHelper::ToArray (aVKnots), JTBRepGGeom_SurfacesHelper::ToArray (aUMults),
                                                      JTBRepGGeom_SurfacesHelper::ToArray (aVMults), aUDegree, aVDegree, false, false)
                           : new Geom_BSplineSurface (aPoles, JTBRepGGeom_SurfacesHelper::ToArray (aUKnots), JTBRepGGeom_SurfacesHelper::ToArray (aVKnots),
                                                      JTBRepGGeom_SurfacesHelper::ToArray (aUMults), JTBRepGGeom_SurfacesHelper::ToArray (aVMults),
                                                      aUDegree, aVDegree, false, false);
            aTable->SetValue (anIndex, new JTBRepGGeom_Surface (aSurface));
        } catch (const Standard_Failure&) {
            JTBRepGTopo_TopoEntityDriverHelper::Fail (theGenerator, theSource, "Failed to translate surface");
        }
    }
    theResult = aTable;
}

} // namespace internal
} // namespace velto
