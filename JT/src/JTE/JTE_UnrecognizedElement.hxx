#ifndef _JTE_UnrecognizedElement_HeaderFile
#define _JTE_UnrecognizedElement_HeaderFile

#include <JTBase_Element.hxx>

namespace velto {
namespace internal {

//! Stands for an element whose type has no reader: its body is skipped and not kept.
class VELTO_EXPORT JTE_UnrecognizedElement : public JTBase_Element
{
public:
    JTE_UnrecognizedElement() {}
    explicit JTE_UnrecognizedElement (int theObjectId) : JTBase_Element (theObjectId) {}

    static const JTBase_GUID& GetTypeId();
    const JTBase_GUID&        TypeId() const override { return GetTypeId(); }
    int BaseType() const override { return -1; }

    DEFINE_STANDARD_RTTIEXT (JTE_UnrecognizedElement, JTBase_Element)
};

} // namespace internal
} // namespace velto

#endif
