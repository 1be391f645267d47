#ifndef _ModelData_X3DFactory_HeaderFile
#define _ModelData_X3DFactory_HeaderFile

#include <ModelData_FileModel.hxx>
#include <ModelData_StreamAccessor.hxx>

namespace velto {
namespace internal {

//! The geometry of a vertex set of an open native binary file, read and
//! decoded each time it is asked for.
class VELTO_EXPORT ModelData_X3DFactory : public ModelData_FileModel::PolyRepresentation::Factory,
                                          public ModelData_StreamAccessor
{
public:
    ModelData_X3DFactory (const std::shared_ptr<Base_IFStream>& theStream, int64_t thePosition, int64_t theFileSize,
                          int theVersion);

    //! The geometry node; null (and logged) when the blob cannot be read or
    //! decoded.
    opencascade::handle<X3DRendering_X3DGeometryNode> Create() override;

private:
    int myVersion;
};

} // namespace internal
} // namespace velto

#endif
