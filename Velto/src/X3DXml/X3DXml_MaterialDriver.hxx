#ifndef _X3DXml_MaterialDriver_HeaderFile
#define _X3DXml_MaterialDriver_HeaderFile

#include <X3DXml_WMDriver.hxx>

namespace velto {
namespace internal {

//! Writes X3D Material nodes; values equal to the X3D defaults are left out.
class VELTO_EXPORT X3DXml_MaterialDriver : public X3DXml_WMDriver
{
public:
    //! X3DShape_Material.
    static const opencascade::handle<Standard_Type>& GetSourceType();

    static const char* GetElementName() { return "Material"; }

    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    const char* ElementName() const override { return GetElementName(); }

    void Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                X3DXml_Persistent&                         theOut,
                X3DXml_WMapper*                            theMapper) const override;

    //! Writes the fields a material has once per side (the back ones of a
    //! two-sided material under their "back..." names), each only when it
    //! differs from its X3D default.
    static void PasteSide (LDOM_Element&          theElement,
                           bool                   theIsBack,
                           float                  theAmbientIntensity,
                           const ModelData_Color& theDiffuseColor,
                           const ModelData_Color& theEmissiveColor,
                           float                  theShininess,
                           const ModelData_Color& theSpecularColor,
                           float                  theTransparency);

    DEFINE_STANDARD_RTTIEXT (X3DXml_MaterialDriver, X3DXml_WMDriver)
};

} // namespace internal
} // namespace velto

#endif
