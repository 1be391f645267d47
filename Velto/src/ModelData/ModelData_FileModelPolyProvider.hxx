#ifndef _ModelData_FileModelPolyProvider_HeaderFile
#define _ModelData_FileModelPolyProvider_HeaderFile

#include <ModelData_FileModel.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyVertexSet.hxx>

#include <memory>

namespace velto {
namespace internal {

//! Lazy provider of one vertex set of a polygonal representation read from
//! a native file: its geometry is made by the factory (decoding the mesh
//! payload) when the representation is first used. A vertex set whose
//! factory yields no geometry is not added.
class VELTO_EXPORT ModelData_FileModelPolyProvider : public ModelData_PolyRepresentation::Provider
{
public:
    ModelData_FileModelPolyProvider (const ModelData_PolyVertexSet& theSet,
                                     const std::shared_ptr<ModelData_FileModel::PolyRepresentation::Factory>& theFactory,
                                     int theAppearance)
    : mySet (theSet), myFactory (theFactory), myAppearance (theAppearance) {}

    void Feed (ModelData_PolyRepresentation& theRep) const override;

private:
    ModelData_PolyVertexSet                                           mySet;
    std::shared_ptr<ModelData_FileModel::PolyRepresentation::Factory> myFactory;
    int                                                               myAppearance;
};

} // namespace internal
} // namespace velto

#endif
