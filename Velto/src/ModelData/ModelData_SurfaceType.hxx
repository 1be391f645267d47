#ifndef _ModelData_SurfaceType_HeaderFile
#define _ModelData_SurfaceType_HeaderFile

namespace velto {

//! The kind of a surface handle; a null surface reads ModelData_SrfT_Undefined.
enum ModelData_SurfaceType
{
    ModelData_SrfT_Plane           = 0,
    ModelData_SrfT_Cylinder        = 1,
    ModelData_SrfT_Cone            = 2,
    ModelData_SrfT_Sphere          = 3,
    ModelData_SrfT_Torus           = 4,
    ModelData_SrfT_LinearExtrusion = 5,
    ModelData_SrfT_Revolution      = 6,
    ModelData_SrfT_Bezier          = 7,
    ModelData_SrfT_BSpline         = 8,
    ModelData_SrfT_Offset          = 9,
    ModelData_SrfT_Trimmed         = 10,
    ModelData_SrfT_Undefined       = 100
};

} // namespace velto

#endif
