#ifndef _GLTFBase_Serializer_HeaderFile
#define _GLTFBase_Serializer_HeaderFile

#include <Base_Macro.hxx>

#include <string>

namespace velto {
namespace internal {

class GLTFBase_Document;

//! Writes a document as glTF 2.0 JSON text. Values equal to the glTF
//! defaults are left out; id references become indices.
class VELTO_EXPORT GLTFBase_Serializer
{
public:
    //! False, with the reason logged, when an object refers to an id that
    //! the document does not hold or a number is not finite.
    static bool Serialize (const GLTFBase_Document& theDocument, bool theIsPretty, std::string& theText);
};

} // namespace internal
} // namespace velto

#endif
