/*
 * Declares a view object whose geometry and colour are given once, at construction; later changes
 * go through the inherited handle operations.
 */
#ifndef _ModelPrs_View3dTubeObject_HeaderFile
#define _ModelPrs_View3dTubeObject_HeaderFile

#include <ModelPrs_View3dObject.hxx>

namespace velto {
// Forward declarations are enough because the constructor takes both by reference.
class ModelData_Axis1Placement;
class ModelData_Color;

//! Two coaxial solid cylinders of one height, shown as one object.
class VELTO_EXPORT ModelPrs_View3dTubeObject : public ModelPrs_View3dObject
{
public:
    // Either radius may be the larger one.
    ModelPrs_View3dTubeObject (const ModelData_Axis1Placement& theAxis,
                               double                          theFirstRadius,
                               double                          theSecondRadius,
                               double                          theHeight,
                               const ModelData_Color&          theColor);
};

} // namespace velto

#endif
