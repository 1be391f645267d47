#ifndef _ModelData_TextureVisitor_HeaderFile
#define _ModelData_TextureVisitor_HeaderFile

#include <Base_Macro.hxx>

namespace velto {

class ModelData_FileTexture;
class ModelData_PixMapTexture;

//! Dispatches on the kind of a texture (see ModelData_Texture::Accept).
class VELTO_EXPORT ModelData_TextureVisitor
{
public:
    virtual ~ModelData_TextureVisitor() {}

    virtual void operator() (const ModelData_FileTexture& theTexture)   = 0;
    virtual void operator() (const ModelData_PixMapTexture& theTexture) = 0;
};

} // namespace velto

#endif
