#ifndef _JTE_EndOfElements_HeaderFile
#define _JTE_EndOfElements_HeaderFile

#include <JTBase_Element.hxx>

namespace velto {
namespace internal {

//! The marker that ends a list of elements (type all ff); one instance serves every list.
class VELTO_EXPORT JTE_EndOfElements : public JTBase_Element
{
public:
    JTE_EndOfElements() {}
    explicit JTE_EndOfElements (int theObjectId) : JTBase_Element (theObjectId) {}

    static const JTBase_GUID& GetTypeId();
    const JTBase_GUID&        TypeId() const override { return GetTypeId(); }
    int BaseType() const override { return -2; }

    //! The one shared instance.
    static const opencascade::handle<JTE_EndOfElements>& GlobalInstance();

    DEFINE_STANDARD_RTTIEXT (JTE_EndOfElements, JTBase_Element)
};

} // namespace internal
} // namespace velto

#endif
