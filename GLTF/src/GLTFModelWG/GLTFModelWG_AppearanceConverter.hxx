#ifndef _GLTFModelWG_AppearanceConverter_HeaderFile
#define _GLTFModelWG_AppearanceConverter_HeaderFile

#include <ModelData_Appearance.hxx>

namespace velto {
namespace internal {

class GLTFBase_Document;
struct GLTFBase_MeshPrimitive;

//! Turns an appearance into a metallic-roughness material of the document:
//! base colour from the diffuse colour, metallic from the mean emission,
//! roughness from 1 - the mean specular, "BLEND" unless the diffuse alpha
//! is exactly 1, always double-sided; no textures.
class VELTO_EXPORT GLTFModelWG_AppearanceConverter
{
public:
    //! Appends the material and gives the primitive its id.
    static void Convert (const ModelData_Appearance& theAppearance,
                         GLTFBase_MeshPrimitive&     thePrimitive,
                         GLTFBase_Document&          theDocument);
};

} // namespace internal
} // namespace velto

#endif
