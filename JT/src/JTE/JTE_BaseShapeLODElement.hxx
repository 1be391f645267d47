#ifndef _JTE_BaseShapeLODElement_HeaderFile
#define _JTE_BaseShapeLODElement_HeaderFile

#include <JTBase_Element.hxx>
#include <JTE_OpaqueBody.hxx>

namespace velto {
namespace internal {

//! A level of detail of a shape. Its body after the version number is kept as read.
class VELTO_EXPORT JTE_BaseShapeLODElement : public JTBase_Element
{
public:
    JTE_BaseShapeLODElement() {}
    explicit JTE_BaseShapeLODElement (int theObjectId) : JTBase_Element (theObjectId) {}

    static const JTBase_GUID& GetTypeId();
    const JTBase_GUID&        TypeId() const override { return GetTypeId(); }
    int BaseType() const override { return 4; }
    bool IsParsingSupported() const override { return false; }

    DEFINE_STANDARD_RTTIEXT (JTE_BaseShapeLODElement, JTBase_Element)

public:
    //! The body after the common part, kept as read.
    JTE_OpaqueBody Body;
};

} // namespace internal
} // namespace velto

#endif
