/*
 * Declares a light attribute that adds position, attenuation and spot values to the base light
 * data. The class only holds the values; code that has just a base reference reaches the concrete
 * type through TypeId or Accept.
 */
#ifndef _JTE_PointLightAttributeElement_HeaderFile
#define _JTE_PointLightAttributeElement_HeaderFile

#include <JTBase_Buffers.hxx>
#include <JTE_BaseLightData.hxx>

namespace velto {
namespace internal {

//! A point light with spot parameters.
class VELTO_EXPORT JTE_PointLightAttributeElement : public JTE_BaseLightData
{
public:
    JTE_PointLightAttributeElement() {}
    explicit JTE_PointLightAttributeElement (int theObjectId) : JTE_BaseLightData (theObjectId) {}

    static const JTBase_GUID& GetTypeId();
    // Forwards to the static GetTypeId, so a lookup by class and one by object give the same GUID.
    const JTBase_GUID&        TypeId() const override { return GetTypeId(); }
    void Accept (JTDS_LSGGraphElementVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (JTE_PointLightAttributeElement, JTE_BaseLightData)

public:
    XYZWBuffer<float> Position;
    // The three attenuation factors and the spread angle start at 0 until a caller sets them.
    float             ConstantAttenuation  = 0.f;
    float             LinearAttenuation    = 0.f;
    float             QuadraticAttenuation = 0.f;
    float             SpreadAngle          = 0.f;
    XYZBuffer<float>  SpotDirection;
    int               SpotIntensity        = 0;
};

} // namespace internal
} // namespace velto

#endif
