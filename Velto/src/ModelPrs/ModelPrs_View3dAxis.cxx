/*
 * Builds the axis object from either a placement or a line; both constructors wrap a
 * ModelPrs_AISAxis in the implementation object.
 */
#include <ModelPrs_View3dAxis.hxx>

#include <ModelData_Axis1Placement.hxx>
#include <ModelData_Line.hxx>
#include <ModelPrs_AISAxis.hxx>
#include <ModelPrs_View3dObjectImpl.hxx>

namespace velto {

ModelPrs_View3dAxis::ModelPrs_View3dAxis (const ModelData_Axis1Placement& theAxis, double theLength)
{
    // The type of the first argument selects the ModelPrs_AISAxis constructor, and the length is
    // passed on unchanged.
    SetImpl (new internal::ModelPrs_View3dObjectImpl (new internal::ModelPrs_AISAxis (theAxis, theLength)));
}

ModelPrs_View3dAxis::ModelPrs_View3dAxis (const ModelData_Line& theLine, double theLength)
{
    SetImpl (new internal::ModelPrs_View3dObjectImpl (new internal::ModelPrs_AISAxis (theLine, theLength)));
}

} // namespace velto
