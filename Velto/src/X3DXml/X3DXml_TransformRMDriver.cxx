/*
 * Reads a grouping transform from XML. The grouping base driver runs first, then five fields are
 * copied out of the node, parsed over, and stored back. Centre and translation are multiplied by
 * the mapper's unit coefficient, the inverse of the division done on writing, while scale and
 * rotations are taken as they are.
 */
#include <X3DXml_TransformRMDriver.hxx>

#include <ModelData_Point.hxx>
#include <X3DGrouping_Transform.hxx>
#include <X3DXml_RMapper.hxx>

#include <LDOM_Element.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_TransformRMDriver, X3DXml_X3DGroupingNodeRMDriver)

const opencascade::handle<Standard_Type>& X3DXml_TransformRMDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DGrouping_Transform);
}

const LDOMString& X3DXml_TransformRMDriver::GetSourceXmlType()
{
    static const LDOMString THE_NAME ("Transform");
    return THE_NAME;
}

opencascade::handle<X3DCore_X3DNode> X3DXml_TransformRMDriver::NewEmpty() const
{
    return new X3DGrouping_Transform();
}

void X3DXml_TransformRMDriver::Paste (const LDOM_Element&                   theElement,
                                opencascade::handle<X3DCore_X3DNode>& theNode,
                                X3DXml_RMapper*                       theMapper) const
{
    X3DXml_X3DGroupingNodeRMDriver::Paste (theElement, theNode, theMapper);
    X3DGrouping_Transform& aNode = static_cast<X3DGrouping_Transform&> (*theNode);
    // This is the factor from file units to stored units: with 1000, a centre of "5 0 0" is stored
    // as 5000, 0, 0.
    const double       aCoef = theMapper->UnitCoef;
    ModelData_Point    aCenter (aNode.Center()[0], aNode.Center()[1], aNode.Center()[2]);
    X3DBase_SFRotation aRotation (aNode.Rotation());
    ModelData_Point    aScale (aNode.Scale()[0], aNode.Scale()[1], aNode.Scale()[2]);
    X3DBase_SFRotation aScaleOrientation (aNode.ScaleOrientation());
    ModelData_Point    aTranslation (aNode.Translation()[0], aNode.Translation()[1], aNode.Translation()[2]);
    // every field places the children: one that does not read moves them
    Parse (theElement, "center", aCenter, true);
    // The locals were loaded from the node above, so a rotation or scale without an attribute is
    // stored back unchanged.
    Parse (theElement, "rotation", aRotation, true);
    Parse (theElement, "scale", aScale, true);
    Parse (theElement, "scaleOrientation", aScaleOrientation, true);
    Parse (theElement, "translation", aTranslation, true);
    // The coefficient is applied once, after parsing; the parsed point itself stays in file units.
    aNode.SetCenter (aCenter.X() * aCoef, aCenter.Y() * aCoef, aCenter.Z() * aCoef);
    aNode.SetRotation (aRotation.X(), aRotation.Y(), aRotation.Z(), aRotation.Angle());
    // Scale is a ratio, so multiplying it by the unit coefficient would resize the children.
    aNode.SetScale (aScale.X(), aScale.Y(), aScale.Z());
    aNode.SetScaleOrientation (aScaleOrientation.X(), aScaleOrientation.Y(), aScaleOrientation.Z(),
                               aScaleOrientation.Angle());
    aNode.SetTranslation (aTranslation.X() * aCoef, aTranslation.Y() * aCoef, aTranslation.Z() * aCoef);
}

} // namespace internal
} // namespace velto
