#ifndef _ModelData_MaterialHash_HeaderFile
#define _ModelData_MaterialHash_HeaderFile

#include <ModelData_Material.hxx>

#include <cstddef>

namespace velto {

//! Hash of a material that agrees with its tolerant equality: the colour
//! hashes of the four colours, then the grid cell of the shininess.
class VELTO_EXPORT ModelData_MaterialHash
{
public:
    size_t operator() (const ModelData_Material& theMaterial) const;
};

} // namespace velto

#endif
