/*
 * Derives a default camera placement from a model's bounding box, with the eye set off from the
 * box by a distance that grows with its largest extent.
 */
#include <ModelAlgo_Viewpoint.hxx>

#include <ModelAlgo_BoundingBox.hxx>
#include <ModelData_Box.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_Vector.hxx>

#include <algorithm>
#include <cmath>

namespace velto {
namespace internal {

void ModelAlgo_Viewpoint::Compute (const ModelData_Model& theModel, ModelData_Point& theEye, ModelData_Vector& theDirection)
{
    theDirection = ModelData_Vector (-0.5773502691896258, 0.5773502691896258, -0.5773502691896258);

    ModelData_Box aBox;
    ModelAlgo_BoundingBox::Compute (theModel, aBox, true);
    if (aBox.IsInfinite()) {
        theEye = ModelData_Point (0., 0., 0.);
        return;
    }
    const ModelData_Point& aMin = aBox.MinCorner();
    const ModelData_Point& aMax = aBox.MaxCorner();
    const double anEx = std::abs (aMax.X() - aMin.X());
    const double anEy = std::abs (aMax.Y() - aMin.Y());
    const double anEz = std::abs (aMax.Z() - aMin.Z());
    const double aCx  = (aMin.X() + aMax.X()) / 2.;
    const double aCy  = (aMin.Y() + aMax.Y()) / 2.;
    const double aCz  = (aMin.Z() + aMax.Z()) / 2.;
    // The eye is minimum X plus aR, maximum Y minus aR, middle Z plus aR. A 10 x 4 x 2 box at the
    // origin gives aR = 13.36 and the eye (13.36, -9.36, 14.36).
    const double aR   = std::max (anEx, std::max (anEy, anEz)) / 0.7483933610453698;
    theEye = ModelData_Point (aCx - anEx / 2. + aR, aCy + anEy / 2. - aR, aCz + aR);
}

} // namespace internal
} // namespace velto
