#ifndef _ModelPrs_BRepGeometryImpl_HeaderFile
#define _ModelPrs_BRepGeometryImpl_HeaderFile

#include <ModelPrs_GeometryImpl.hxx>

#include <ModelAlgo_BRepMesherParameters.hxx>

namespace velto {
namespace internal {

//! B-rep geometries keep their own copy of the mesher parameters: a later
//! change of the caller's parameters must not reach a built scene.
class VELTO_EXPORT ModelPrs_BRepGeometryImpl : public ModelPrs_GeometryImpl
{
public:
    explicit ModelPrs_BRepGeometryImpl (const ModelAlgo_BRepMesherParameters& theParameters)
        : myParameters (theParameters)
    {}

    const ModelAlgo_BRepMesherParameters& BRepMesherParameters() const { return myParameters; }

private:
    ModelAlgo_BRepMesherParameters myParameters;
};

} // namespace internal
} // namespace velto

#endif
