#ifndef _ModelPrs_DimensionObjectFactoryImpl_HeaderFile
#define _ModelPrs_DimensionObjectFactoryImpl_HeaderFile

#include <ModelPrs_View3dDimensionObject.hxx>

#include <TopoDS_Shape.hxx>

#include <vector>

namespace velto {
namespace internal {

class VELTO_EXPORT ModelPrs_DimensionObjectFactoryImpl
{
public:
    //! theSecond gets the second radius or diameter, else -1. Modes 5 and 6
    //! take faces and vertices only; other kinds give a null object.
    static ModelPrs_View3dDimensionObject Create (const std::vector<TopoDS_Shape>& theShapes, int theMode,
                                                  double& theValue, double& theSecond);
    static ModelPrs_View3dDimensionObject Create (const std::vector<TopoDS_Shape>& theShapes, int theMode,
                                                  double& theValue);
};

} // namespace internal
} // namespace velto

#endif
