#ifndef _ModelAlgo_TransformationApplier_HeaderFile
#define _ModelAlgo_TransformationApplier_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_Shape.hxx>

namespace velto {

class ModelData_Transformation;

//! Moves shapes by a transformation.
class VELTO_EXPORT ModelAlgo_TransformationApplier
{
public:
    //! A copy of the shape whose location is the transformation applied after
    //! the shape's own placement; the geometry is shared, not copied, and the
    //! shape itself is not changed.
    static ModelData_Shape Transform (const ModelData_Shape& theShape, const ModelData_Transformation& theTrsf);
};

} // namespace velto

#endif
