/*
 * Writes a MetadataDouble node, converting the two properties that depend on the length unit.
 * Paste writes name and reference through its base, then picks a power from the node's name and
 * writes the list either as it stands or as a scaled copy.
 */
#include <X3DXml_MetadataDoubleDriver.hxx>

#include <ModelData_PropertyTable.hxx>
#include <X3DBase_MFDouble.hxx>
#include <X3DCore_MetadataDouble.hxx>
#include <X3DXml_WMapper.hxx>

#include <LDOM_Document.hxx>

#include <cmath>
#include <string>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_MetadataDoubleDriver, X3DXml_MetadataObjectNodeDriver)

const opencascade::handle<Standard_Type>& X3DXml_MetadataDoubleDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DCore_MetadataDouble);
}

void X3DXml_MetadataDoubleDriver::Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                                   X3DXml_Persistent&                         theOut,
                                   X3DXml_WMapper*                            theMapper) const
{
    X3DXml_MetadataObjectNodeDriver::Paste (theNode, theOut, theMapper);
    const X3DCore_MetadataDouble& aNode = static_cast<const X3DCore_MetadataDouble&> (*theNode);
    // The model's area and volume are in square and cubic millimetres; the
    // file's lengths are in its unit (metres): they are told in that unit.
    const std::string aName  = aNode.Name().Data();
    // The power of the length unit: 2 for an area, 3 for a volume, 0 for a property that is not
    // converted. The whole name has to match.
    const int         aPower = aName == ModelData_PropertyTable::SurfaceAreaPropertyName().ToUTF8().Data() ? 2
                             : aName == ModelData_PropertyTable::VolumePropertyName().ToUTF8().Data()      ? 3
                                                                                                        : 0;
    if (aPower == 0 || !theMapper || aNode.Value().IsNull()) {
        X3DXml_WMDriver::Paste (aNode.Value(), theOut.Element(), "value");
        return;
    }
    // Scaling works on a copy, since dividing in place would change the model and a second export
    // would divide again.
    const opencascade::handle<X3DBase_MFDouble> aValue = new X3DBase_MFDouble (aNode.Value()->Array().begin(), aNode.Value()->Array().end());
    for (double& aNumber : aValue->Array()) {
        // With a UnitCoef of 1000, an area of 5000000 becomes 5 and a volume of 2000000000 becomes
        // 2.
        aNumber /= std::pow (theMapper->UnitCoef, aPower);
    }
    X3DXml_WMDriver::Paste (aValue, theOut.Element(), "value");
}

} // namespace internal
} // namespace velto
