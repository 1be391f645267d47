/*
 * Light element that adds a direction to what JTE_BaseLightData holds and can pass itself to a
 * graph visitor through Accept.
 */
#ifndef _JTE_InfiniteLightAttributeElement_HeaderFile
#define _JTE_InfiniteLightAttributeElement_HeaderFile

#include <JTBase_Buffers.hxx>
#include <JTE_BaseLightData.hxx>

namespace velto {
namespace internal {

//! A directional light.
class VELTO_EXPORT JTE_InfiniteLightAttributeElement : public JTE_BaseLightData
{
public:
    JTE_InfiniteLightAttributeElement() {}
    explicit JTE_InfiniteLightAttributeElement (int theObjectId) : JTE_BaseLightData (theObjectId) {}

    static const JTBase_GUID& GetTypeId();
    // Gives the id of the actual class when the caller holds no more than a base pointer;
    // GetTypeId needs no object.
    const JTBase_GUID&        TypeId() const override { return GetTypeId(); }
    void Accept (JTDS_LSGGraphElementVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (JTE_InfiniteLightAttributeElement, JTE_BaseLightData)

public:
    XYZBuffer<float> Direction;
};

} // namespace internal
} // namespace velto

#endif
