#ifndef _JTE_XTBRepElement_HeaderFile
#define _JTE_XTBRepElement_HeaderFile

#include <JTBase_Element.hxx>
#include <JTE_OpaqueBody.hxx>

namespace velto {
namespace internal {

//! Exact geometry as an XT (Parasolid) transmit stream. Its body is kept as read.
class VELTO_EXPORT JTE_XTBRepElement : public JTBase_Element
{
public:
    JTE_XTBRepElement() {}
    explicit JTE_XTBRepElement (int theObjectId) : JTBase_Element (theObjectId) {}

    static const JTBase_GUID& GetTypeId();
    const JTBase_GUID&        TypeId() const override { return GetTypeId(); }
    int BaseType() const override { return 9; }
    bool IsParsingSupported() const override { return false; }

    DEFINE_STANDARD_RTTIEXT (JTE_XTBRepElement, JTBase_Element)

public:
    //! The body after the common part, kept as read.
    JTE_OpaqueBody Body;
};

} // namespace internal
} // namespace velto

#endif
