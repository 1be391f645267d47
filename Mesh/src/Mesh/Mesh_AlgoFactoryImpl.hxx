#ifndef _Mesh_AlgoFactoryImpl_HeaderFile
#define _Mesh_AlgoFactoryImpl_HeaderFile

#include <Base_MeshAlgoFactory.hxx>

namespace velto {
namespace internal {

//! What the Netgen and Mefisto factories share: fresh mesh data for every
//! body and a face mesh provider over it. The algorithm is each factory's.
class VELTO_EXPORT Mesh_AlgoFactoryImpl : public Base_MeshAlgoFactoryImpl
{
public:
    ~Mesh_AlgoFactoryImpl() override;

    //! New, empty mesh data.
    std::shared_ptr<Mesh_SMDS> CreateDS() const override;

    //! A provider that shares theMesh's data, so it serves whatever the
    //! algorithm writes there.
    std::shared_ptr<X3DWGTopo_FaceMeshProvider> CreateFaceMeshProvider (const Mesh_SMDS& theMesh) const override;
};

} // namespace internal
} // namespace velto

#endif
