/*
 * Declares a shape node for primitives that stores binding and quantization settings, while the
 * primitives themselves are held by JTE_PrimitiveSetShapeElement. Visitors are called on entering
 * and leaving the node with its concrete type.
 */
#ifndef _JTE_PrimitiveSetShapeNodeElement_HeaderFile
#define _JTE_PrimitiveSetShapeNodeElement_HeaderFile

#include <JTE_BaseShapeNodeElement.hxx>
#include <JTE_PrimitiveSetQuantizationParameters.hxx>
#include <JTE_VertexBindings.hxx>

namespace velto {
namespace internal {

//! A shape node of parametric primitives (read only).
class VELTO_EXPORT JTE_PrimitiveSetShapeNodeElement : public JTE_BaseShapeNodeElement
{
public:
    JTE_PrimitiveSetShapeNodeElement() {}
    explicit JTE_PrimitiveSetShapeNodeElement (int theObjectId) : JTE_BaseShapeNodeElement (theObjectId) {}

    static const JTBase_GUID& GetTypeId();
    const JTBase_GUID&        TypeId() const override { return GetTypeId(); }
    int BaseType() const override { return 2; }

    // Enter and leave both pass *this from within this class, so the visitor's overload is chosen
    // for the primitive set node.
    bool VisitEnterAs (JTDS_LSGGraphElementVisitor& theVisitor) const override { return theVisitor.VisitEnter (*this); }
    void VisitLeaveAs (JTDS_LSGGraphElementVisitor& theVisitor) const override { theVisitor.VisitLeave (*this); }

    DEFINE_STANDARD_RTTIEXT (JTE_PrimitiveSetShapeNodeElement, JTE_BaseShapeNodeElement)

public:
    // The three integers start at 0, and so do the two bit counts in QuantizationParameters.
    int                                    TextureBinding        = 0;
    int                                    ColorBinding          = 0;
    int                                    TextureCoordGenType   = 0;
    JTE_VertexBindings                     VertexBindings;
    JTE_PrimitiveSetQuantizationParameters QuantizationParameters;
};

} // namespace internal
} // namespace velto

#endif
