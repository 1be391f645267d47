#ifndef _ModelPrs_View3dAxis_HeaderFile
#define _ModelPrs_View3dAxis_HeaderFile

#include <ModelPrs_View3dObject.hxx>

namespace velto {
class ModelData_Axis1Placement;
class ModelData_Line;

//! An axis arrow with the label "Z" from a placement, or a plain dash-dot
//! segment along a line.
class VELTO_EXPORT ModelPrs_View3dAxis : public ModelPrs_View3dObject
{
public:
    ModelPrs_View3dAxis (const ModelData_Axis1Placement& theAxis, double theLength);
    ModelPrs_View3dAxis (const ModelData_Line& theLine, double theLength);
};

} // namespace velto

#endif
