/*
 * Declares an element that answers false to IsParsingSupported and so has no fields of its own;
 * the virtual TypeId forwards to the static GetTypeId, which gives the same id without an
 * instance.
 */
#ifndef _JTE_ULPElement_HeaderFile
#define _JTE_ULPElement_HeaderFile

#include <JTBase_Element.hxx>

namespace velto {
namespace internal {

//! A ULP element: read past, nothing kept.
class VELTO_EXPORT JTE_ULPElement : public JTBase_Element
{
public:
    JTE_ULPElement() {}
    explicit JTE_ULPElement (int theObjectId) : JTBase_Element (theObjectId) {}

    static const JTBase_GUID& GetTypeId();
    const JTBase_GUID&        TypeId() const override { return GetTypeId(); }
    int BaseType() const override { return 9; }
    bool IsParsingSupported() const override { return false; }

    DEFINE_STANDARD_RTTIEXT (JTE_ULPElement, JTBase_Element)
};

} // namespace internal
} // namespace velto

#endif
