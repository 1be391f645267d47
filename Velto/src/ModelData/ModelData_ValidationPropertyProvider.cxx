/*
 * Computes the properties chosen by the mask for the referenced element and adds each one only if
 * its result passes a plausibility test, so a rejected value leaves no entry in the table.
 */
#include <ModelData_ValidationPropertyProvider.hxx>

#include <ModelAlgo_ValidationProperty.hxx>
#include <ModelData_Point.hxx>

#include <cmath>

namespace velto {

void ModelData_ValidationPropertyProvider::Feed (ModelData_PropertyTable& theTable) const
{
    const ModelData_SceneGraphElement anElement = Ref();
    if (anElement.IsNull()) {
        return;
    }
    // The bits combine: a mask of 5 gives area and centroid but no volume.
    if (myMask & SurfaceArea) {
        const double anArea = ModelAlgo_ValidationProperty::ComputeSurfaceArea (anElement, false, false);
        if (anArea >= 0.) {
            theTable.Add (ModelData_PropertyTable::SurfaceAreaPropertyName(), anArea);
        }
    }
    if (myMask & Volume) {
        const double aVolume = ModelAlgo_ValidationProperty::ComputeVolume (anElement, false, false);
        if (aVolume >= 0.) {
            theTable.Add (ModelData_PropertyTable::VolumePropertyName(), aVolume);
        }
    }
    if (myMask & Centroid) {
        ModelData_Point aCentroid (0., 0., 0.);
        ModelAlgo_ValidationProperty::ComputeCentroid (anElement, aCentroid);
        // A coordinate that is infinite, NaN or at least 1e100 in magnitude fails these
        // comparisons.
        if (std::abs (aCentroid.X()) < 1e100 && std::abs (aCentroid.Y()) < 1e100 && std::abs (aCentroid.Z()) < 1e100) {
            theTable.Add (ModelData_PropertyTable::CentroidPropertyName(), aCentroid);
        }
    }
}

} // namespace velto
