#ifndef _JTE_PrimitiveSetShapeElement_HeaderFile
#define _JTE_PrimitiveSetShapeElement_HeaderFile

#include <JTE_BaseShapeLODElement.hxx>

namespace velto {
namespace internal {

//! A shape LOD of parametric primitives.
class VELTO_EXPORT JTE_PrimitiveSetShapeElement : public JTE_BaseShapeLODElement
{
public:
    JTE_PrimitiveSetShapeElement() {}
    explicit JTE_PrimitiveSetShapeElement (int theObjectId) : JTE_BaseShapeLODElement (theObjectId) {}

    static const JTBase_GUID& GetTypeId();
    const JTBase_GUID&        TypeId() const override { return GetTypeId(); }

    DEFINE_STANDARD_RTTIEXT (JTE_PrimitiveSetShapeElement, JTE_BaseShapeLODElement)
};

} // namespace internal
} // namespace velto

#endif
