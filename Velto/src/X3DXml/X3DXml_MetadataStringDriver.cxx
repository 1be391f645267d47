/*
 * Writes a MetadataString node, converting the texts that hold lengths. Centroid and bounding box
 * are kept as numbers inside strings, so Paste reads the numbers out of each text, divides them by
 * the unit and puts a new text together; other properties are written as they stand.
 */
#include <X3DXml_MetadataStringDriver.hxx>

#include <ModelData_PropertyTable.hxx>
#include <X3DBase_MFString.hxx>
#include <X3DCore_MetadataString.hxx>
#include <X3DXml_WMapper.hxx>

#include <LDOM_Document.hxx>

#include <cstdio>
#include <sstream>
#include <string>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_MetadataStringDriver, X3DXml_MetadataObjectNodeDriver)

const opencascade::handle<Standard_Type>& X3DXml_MetadataStringDriver::GetSourceType()
{
    return STANDARD_TYPE (X3DCore_MetadataString);
}

void X3DXml_MetadataStringDriver::Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                                   X3DXml_Persistent&                         theOut,
                                   X3DXml_WMapper*                            theMapper) const
{
    X3DXml_MetadataObjectNodeDriver::Paste (theNode, theOut, theMapper);
    const X3DCore_MetadataString& aNode = static_cast<const X3DCore_MetadataString&> (*theNode);
    // The model's centroid and bounding box are points in millimetres; the
    // file's lengths are in its unit (metres): they are told in that unit.
    const std::string aName = aNode.Name().Data();
    if (!theMapper || aNode.Value().IsNull()
        || (aName != ModelData_PropertyTable::CentroidPropertyName().ToUTF8().Data()
            && aName != ModelData_PropertyTable::BoundingBoxPropertyName().ToUTF8().Data())) {
        X3DXml_WMDriver::Paste (aNode.Value(), theOut.Element(), "value");
        return;
    }
    // A new list is filled, so the model keeps its millimetre texts.
    const opencascade::handle<X3DBase_MFString> aValue = new X3DBase_MFString();
    for (const Base_String& aText : aNode.Value()->Array()) {
        // With a UnitCoef of 1000, "0 500 1000" becomes "0 0.5 1". Reading stops at the first
        // piece that is not a number, so white space has to separate the values.
        std::istringstream aNumbers (aText.Data());
        std::string        aScaled;
        double             aNumber = 0.;
        while (aNumbers >> aNumber) {
            char aBuffer[32];
            // At most 15 significant digits: the longest form, such as -1.23456789012345e-300,
            // takes 22 characters and fits the buffer.
            std::snprintf (aBuffer, sizeof (aBuffer), "%.15g", aNumber / theMapper->UnitCoef);
            aScaled += (aScaled.empty() ? "" : " ") + std::string (aBuffer);
        }
        aValue->push_back (Base_String (aScaled.c_str()));
    }
    X3DXml_WMDriver::Paste (aValue, theOut.Element(), "value");
}

} // namespace internal
} // namespace velto
