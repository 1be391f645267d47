/*
 * Turns one FBX line into polylines by walking its point index list, gathering scaled points in a
 * buffer and flushing it into the set at each end mark. Without indices the control points are
 * walked in order instead.
 */
#include <FBXGGeom_LineConverter.hxx>

#include <Base_Logger.hxx>
#include <FBXBase_Line.hxx>
#include <ModelData_Point.hxx>

#include <vector>

namespace velto {
namespace internal {

ModelData_PolyLineSet FBXGGeom_LineConverter::Convert (const FBXBase_Line& theLine, const ModelData_XYZ& theScale, double theFactor)
{
    ModelData_PolyLineSet aSet;
    const int             aPointNb = theLine.GetControlPointsCount();
    const int             anIndexNb = theLine.GetIndexArraySize();
    if (aPointNb <= 0) {
        return aSet;
    }
    const auto aPoint = [&] (int theIndex) {
        const FBXBase_Vector3 aValue = theLine.GetControlPointAt (theIndex);
        return ModelData_Point (aValue[0] * theScale.X() * theFactor, aValue[1] * theScale.Y() * theFactor,
                                aValue[2] * theScale.Z() * theFactor);
    };
    std::vector<ModelData_Point> aPolyline;
    const auto                   aFlush = [&]() {
        // A single point draws nothing.
        if (aPolyline.size() >= 2) {
            aSet.AddPolyLine (aPolyline.data(), aPolyline.size());
        }
        aPolyline.clear();
    };
    if (anIndexNb == 0) {
        for (int i = 0; i < aPointNb; ++i) {
            aPolyline.push_back (aPoint (i));
        }
        aFlush();
        return aSet;
    }
    for (int k = 0; k < anIndexNb; ++k) {
        // With indices 0 1 2 3 and an end mark on the second, the result is the polylines 0-1 and
        // 2-3.
        const int anIndex = theLine.GetPointIndexAt (k);
        if (anIndex < 0 || anIndex >= aPointNb) {
            VELTO_LOG_WARNING ("FBX: line \"" << theLine.Name() << "\" names control point " << anIndex << " of " << aPointNb
                                              << "; the line is left out");
            // A fresh set is returned, so segments already flushed into aSet are dropped too.
            return ModelData_PolyLineSet();
        }
        aPolyline.push_back (aPoint (anIndex));
        if (theLine.IsEndPoint (k)) {
            aFlush();
        }
    }
    // The last segment needs no end mark; if it had one, the buffer is empty here and nothing is
    // added.
    aFlush();
    return aSet;
}

} // namespace internal
} // namespace velto
