#ifndef _JTE_VertexShapeLODElement_HeaderFile
#define _JTE_VertexShapeLODElement_HeaderFile

#include <JTE_BaseShapeLODElement.hxx>

namespace velto {
namespace internal {

//! A shape LOD of vertex data.
class VELTO_EXPORT JTE_VertexShapeLODElement : public JTE_BaseShapeLODElement
{
public:
    JTE_VertexShapeLODElement() {}
    explicit JTE_VertexShapeLODElement (int theObjectId) : JTE_BaseShapeLODElement (theObjectId) {}

    static const JTBase_GUID& GetTypeId();
    const JTBase_GUID&        TypeId() const override { return GetTypeId(); }

    DEFINE_STANDARD_RTTIEXT (JTE_VertexShapeLODElement, JTE_BaseShapeLODElement)
};

} // namespace internal
} // namespace velto

#endif
