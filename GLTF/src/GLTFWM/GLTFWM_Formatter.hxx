#ifndef _GLTFWM_Formatter_HeaderFile
#define _GLTFWM_Formatter_HeaderFile

#include <Base_UTF16String.hxx>

namespace velto {
namespace internal {

class GLTFBase_WriterContext;

//! Writes a converted document's files: the manifest (text glTF, with its
//! buffer file beside it) or the GLB container, in the folder of the path.
class VELTO_EXPORT GLTFWM_Formatter
{
public:
    //! theFormat: 0 text, 1 GLB. False, with the reason logged, when the
    //! document cannot be serialised or a file cannot be created or
    //! written; the files of this call are then removed again.
    static bool Format (const Base_UTF16String& thePath, GLTFBase_WriterContext& theContext, int theFormat);
};

} // namespace internal
} // namespace velto

#endif
