#ifndef _ModelPrs_View3dCylinderObject_HeaderFile
#define _ModelPrs_View3dCylinderObject_HeaderFile

#include <ModelPrs_View3dObject.hxx>

class TopoDS_Shape;

namespace velto {
class ModelData_Axis1Placement;
class ModelData_Color;

//! A solid cylinder standing on the placement.
class VELTO_EXPORT ModelPrs_View3dCylinderObject : public ModelPrs_View3dObject
{
public:
    ModelPrs_View3dCylinderObject (const ModelData_Axis1Placement& theAxis,
                                   double                          theRadius,
                                   double                          theHeight,
                                   const ModelData_Color&          theColor);

    //! A kernel shape object in the colour (transparency 1 - alpha); the
    //! context's defaults do the rest. Shared by the box and the tube.
    static Handle (AIS_InteractiveObject) ColoredShape (const TopoDS_Shape& theShape, const ModelData_Color& theColor);
};

} // namespace velto

#endif
