#ifndef _GLTF_Writer_HeaderFile
#define _GLTF_Writer_HeaderFile

#include <Base_Writer.hxx>
#include <GLTF_WriterParameters.hxx>

namespace velto {

//! Writes the model as glTF 2.0: a GLB file (the default) or a JSON
//! manifest with one binary buffer file beside it. B-rep parts are meshed
//! first; coordinates are written in metres; textures are not written.
//! Transfer, then WriteFile to a path (streams are not written to).
class VELTO_EXPORT GLTF_Writer : public Base_Writer
{
public:
    GLTF_Writer();

    const GLTF_WriterParameters& Parameters() const;
    GLTF_WriterParameters&       Parameters();
};

} // namespace velto

#endif
