#ifndef _VRMLWM_MaterialDriver_HeaderFile
#define _VRMLWM_MaterialDriver_HeaderFile

#include <VRMLBase_WMDriver.hxx>

#include <ModelData_Color.hxx>

namespace velto {
namespace internal {

//! Writes a VRML Material node.
class VELTO_EXPORT VRMLWM_MaterialDriver : public VRMLBase_WMDriver
{
public:
    opencascade::handle<Standard_Type> SourceType() const override;
    const char*                        SaveType() const override;
    void Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                VRMLBase_Formatter&                         theFormatter,
                const std::string&                          theLine) const override;

    //! The six lighting fields, each when it differs from its default;
    //! thePrefix "back" names the back face's fields.
    static void PasteMaterial (VRMLBase_Formatter& theFormatter, float theAmbient, const ModelData_Color& theDiffuse,
                               const ModelData_Color& theEmissive, float theShininess, const ModelData_Color& theSpecular,
                               float theTransparency, const char* thePrefix);

    DEFINE_STANDARD_RTTIEXT (VRMLWM_MaterialDriver, VRMLBase_WMDriver)
};

} // namespace internal
} // namespace velto

#endif
