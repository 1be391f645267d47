#ifndef _X3DShape_MaterialHelper_HeaderFile
#define _X3DShape_MaterialHelper_HeaderFile

#include <X3DShape_Material.hxx>
#include <X3DShape_TwoSidedMaterial.hxx>

namespace velto {
class ModelData_ColorObject;
class ModelData_Material;
class ModelData_MaterialObject;

namespace internal {

//! Converts between the model's materials and the X3D material nodes. X3D
//! keeps one ambient intensity relative to the diffuse colour and a
//! transparency, the model an ambient colour and the diffuse alpha.
class VELTO_EXPORT X3DShape_MaterialHelper
{
public:
    static void Convert (const ModelData_Material& theMaterial, X3DShape_Material& theNode);
    static void Convert (const ModelData_MaterialObject& theMaterial, X3DShape_Material& theNode);
    static void Convert (const ModelData_ColorObject& theColor, X3DShape_Material& theNode);
    static void Convert (const X3DShape_Material& theNode, ModelData_Material& theMaterial);

    //! The front values only.
    static void Convert (const X3DShape_TwoSidedMaterial& theNode, ModelData_Material& theMaterial);
};

} // namespace internal
} // namespace velto

#endif
