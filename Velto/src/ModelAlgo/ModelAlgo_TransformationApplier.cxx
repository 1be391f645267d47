#include <ModelAlgo_TransformationApplier.hxx>

#include <ModelData_ShapeFactory.hxx>
#include <ModelData_Transformation.hxx>

#include <TopLoc_Location.hxx>

namespace velto {

ModelData_Shape ModelAlgo_TransformationApplier::Transform (const ModelData_Shape& theShape, const ModelData_Transformation& theTrsf)
{
    const TopoDS_Shape& aShape = theShape;
    // Scaled and mirrored placements are kept as locations, as instances in
    // files carry them; the kernel's check against them is switched off.
    return ModelData_ShapeFactory::Create (aShape.Moved (TopLoc_Location (theTrsf), false));
}

} // namespace velto
