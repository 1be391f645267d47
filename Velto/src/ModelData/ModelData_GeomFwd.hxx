#ifndef _ModelData_GeomFwd_HeaderFile
#define _ModelData_GeomFwd_HeaderFile

// Forward declarations of the public geometric values, so that headers can
// name each other without pulling in the kernel.

namespace velto {
class ModelData_Transformation;
class ModelData_Transformation2d;
class ModelData_Axis1Placement;
class ModelData_Axis2Placement;
class ModelData_Axis2Placement2d;
class ModelData_Axis3Placement;
class ModelData_XY;
class ModelData_XYZ;
class ModelData_Point;
class ModelData_Point2d;
class ModelData_Vector;
class ModelData_Vector2d;
class ModelData_Direction;
class ModelData_Direction2d;
class ModelData_Box;
class ModelData_Box2d;
}

#endif
