#ifndef _ModelData_CurveType_HeaderFile
#define _ModelData_CurveType_HeaderFile

namespace velto {

//! The kind of a curve handle; a null curve reads ModelData_CT_Undefined.
enum ModelData_CurveType
{
    ModelData_CT_Line      = 0,
    ModelData_CT_Circle    = 1,
    ModelData_CT_Ellipse   = 2,
    ModelData_CT_Hyperbola = 3,
    ModelData_CT_Parabola  = 4,
    ModelData_CT_Bezier    = 5,
    ModelData_CT_BSpline   = 6,
    ModelData_CT_Offset    = 7,
    ModelData_CT_Trimmed   = 8,
    ModelData_CT_Undefined = 100
};

//! The continuity scale of curves and surfaces.
enum ModelData_ContinuityType
{
    ModelData_C0 = 0,
    ModelData_C1 = 1,
    ModelData_C2 = 2,
    ModelData_CN = 3
};

} // namespace velto

#endif
