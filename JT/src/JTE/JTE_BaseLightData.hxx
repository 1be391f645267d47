#ifndef _JTE_BaseLightData_HeaderFile
#define _JTE_BaseLightData_HeaderFile

#include <JTE_GraphElement.hxx>
#include <ModelData_Color.hxx>

namespace velto {
namespace internal {

//! What the infinite and the point light share.
class VELTO_EXPORT JTE_BaseLightData : public JTE_GraphElement
{
public:
    JTE_BaseLightData() {}
    explicit JTE_BaseLightData (int theObjectId) : JTE_GraphElement (theObjectId) {}

    int BaseType() const override { return 9; }

    DEFINE_STANDARD_RTTIEXT (JTE_BaseLightData, JTE_GraphElement)

public:
    ModelData_Color AmbientColor         = ModelData_Color (0.f, 0.f, 0.f, 1.f);
    ModelData_Color DiffuseColor         = ModelData_Color (0.f, 0.f, 0.f, 1.f);
    ModelData_Color SpecularColor        = ModelData_Color (0.f, 0.f, 0.f, 1.f);
    float           Brightness           = 1.f;
    int             CoordSystem          = 2;
    int             ShadowCaster         = 0;
    float           ShadowOpacity        = 1.f;
    float           NonShadowAlphaFactor = 1.f;
    float           ShadowAlphaFactor    = 1.f;
    //! The light's own version as a JT 9 file gives it.
    short           LightVersion         = 0;
};

} // namespace internal
} // namespace velto

#endif
