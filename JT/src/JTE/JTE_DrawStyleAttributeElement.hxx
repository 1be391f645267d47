/*
 * Declares an attribute element that adds one byte of flags to its base attribute data. TypeId
 * forwards to the static GetTypeId, so a caller holding a base reference gets the same id.
 */
#ifndef _JTE_DrawStyleAttributeElement_HeaderFile
#define _JTE_DrawStyleAttributeElement_HeaderFile

#include <JTE_BaseAttributeData.hxx>

namespace velto {
namespace internal {

//! Draw style flags.
class VELTO_EXPORT JTE_DrawStyleAttributeElement : public JTE_BaseAttributeData
{
public:
    JTE_DrawStyleAttributeElement() {}
    explicit JTE_DrawStyleAttributeElement (int theObjectId) : JTE_BaseAttributeData (theObjectId) {}

    static const JTBase_GUID& GetTypeId();
    const JTBase_GUID&        TypeId() const override { return GetTypeId(); }
    void Accept (JTDS_LSGGraphElementVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (JTE_DrawStyleAttributeElement, JTE_BaseAttributeData)

public:
    // A new element starts with bit 3 alone set (8 is binary 1000).
    unsigned char DataFlags = 8;
};

} // namespace internal
} // namespace velto

#endif
