/*
 * Sweeps a shape along a vector or about an axis with the kernel's prism and revolution builders,
 * and wraps the outcome as a model shape. Both operations first pass the same type check, so an
 * unsupported shape yields a null result before the kernel is called.
 */
#include <ModelAlgo_BRepFeatures.hxx>

#include <ModelData_Axis1Placement.hxx>
#include <ModelData_ShapeFactory.hxx>
#include <ModelData_Vector.hxx>

#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>

namespace velto {

namespace {

//! Sweeps are defined for faces, wires, edges and vertices only.
bool ModelAlgo_BRepFeatures_IsSweepable (const ModelData_Shape& theShape)
{
    const ModelData_ShapeType aType = theShape.Type();
    return aType == ModelData_ST_Face || aType == ModelData_ST_Wire || aType == ModelData_ST_Edge || aType == ModelData_ST_Vertex;
}

} // namespace

ModelData_Shape ModelAlgo_BRepFeatures::CreateExtrusion (const ModelData_Shape& theShape, const ModelData_Vector& theDirection)
{
    if (!ModelAlgo_BRepFeatures_IsSweepable (theShape)) {
        return ModelData_Shape();
    }
    // The base is not copied (false), so the result shares its geometry; the last argument asks
    // for simple surfaces where possible, such as a plane from a swept line.
    BRepPrimAPI_MakePrism aPrism (theShape, theDirection, false, true);
    return ModelData_ShapeFactory::Create (aPrism.Shape());
}

ModelData_Shape ModelAlgo_BRepFeatures::CreateRevolution (const ModelData_Shape& theShape,
                                                          const ModelData_Axis1Placement& theAxis,
                                                          double theAngle)
{
    if (!ModelAlgo_BRepFeatures_IsSweepable (theShape)) {
        return ModelData_Shape();
    }
    // Here too the base is shared with the result, not copied.
    BRepPrimAPI_MakeRevol aRevol (theShape, theAxis, theAngle, false);
    return ModelData_ShapeFactory::Create (aRevol.Shape());
}

} // namespace velto
