#ifndef _ModelAlgo_BRepFeatures_HeaderFile
#define _ModelAlgo_BRepFeatures_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_Shape.hxx>

namespace velto {

class ModelData_Axis1Placement;
class ModelData_Vector;

//! Sweeps of a face, wire, edge or vertex: a face gives a solid, a wire or
//! an edge a shell or a face, a vertex an edge. Other shapes (bodies,
//! solids, shells, a null shape) give a null shape.
class VELTO_EXPORT ModelAlgo_BRepFeatures
{
public:
    //! The shape swept along the vector.
    static ModelData_Shape CreateExtrusion (const ModelData_Shape& theShape, const ModelData_Vector& theDirection);

    //! The shape swept about the axis by the angle (radians).
    static ModelData_Shape CreateRevolution (const ModelData_Shape& theShape,
                                             const ModelData_Axis1Placement& theAxis,
                                             double theAngle);
};

} // namespace velto

#endif
