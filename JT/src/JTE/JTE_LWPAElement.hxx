/*
 * Element type with an identity but no data fields of its own.
 */
#ifndef _JTE_LWPAElement_HeaderFile
#define _JTE_LWPAElement_HeaderFile

#include <JTBase_Element.hxx>

namespace velto {
namespace internal {

//! An LWPA element: read past, nothing kept.
class VELTO_EXPORT JTE_LWPAElement : public JTBase_Element
{
public:
    JTE_LWPAElement() {}
    explicit JTE_LWPAElement (int theObjectId) : JTBase_Element (theObjectId) {}

    static const JTBase_GUID& GetTypeId();
    const JTBase_GUID&        TypeId() const override { return GetTypeId(); }
    int BaseType() const override { return 9; }
    // Tells callers that hold a base pointer that the content is not parsed, which fits a class
    // with nowhere to store it.
    bool IsParsingSupported() const override { return false; }

    DEFINE_STANDARD_RTTIEXT (JTE_LWPAElement, JTBase_Element)
};

} // namespace internal
} // namespace velto

#endif
