#ifndef _ModelAlgo_Viewpoint_HeaderFile
#define _ModelAlgo_Viewpoint_HeaderFile

#include <Base_Macro.hxx>

namespace velto {

class ModelData_Model;
class ModelData_Point;
class ModelData_Vector;

namespace internal {

//! A default eye point and viewing direction for a model, from its box.
class VELTO_EXPORT ModelAlgo_Viewpoint
{
public:
    //! The direction is always (-1, 1, -1) normalised. A model without any
    //! geometry has no finite box: its eye point is the origin.
    static void Compute (const ModelData_Model& theModel, ModelData_Point& theEye, ModelData_Vector& theDirection);
};

} // namespace internal
} // namespace velto

#endif
