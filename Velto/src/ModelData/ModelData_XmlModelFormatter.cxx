/*
 * Builds a model as an XML tree in memory and saves it when the file is closed. Opening creates
 * the document with its sections still detached, the header call fills the root and records the
 * model GUID, and the Begin, Write and End calls add objects that refer to each other by index. A
 * stack of open elements decides where nested data lands, so a Begin that enters an element needs
 * its End. An object with a non-nil partition GUID goes to a file of its own, leaving a short
 * reference in its section. Two settings choose between readable text and encoded blobs for
 * geometry.
 */
#include <ModelData_XmlModelFormatter.hxx>

#include <X3DXml_Persistent.hxx>
#include <X3DXml_WMapper.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_Box.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_ColorObject.hxx>
#include <ModelData_Curve.hxx>
#include <ModelData_Curve2d.hxx>
#include <ModelData_CurveSetStorage.hxx>
#include <ModelData_ElementarySurface.hxx>
#include <ModelData_FileTexture.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_IndexedTriangleSetImpl.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_LineProperties.hxx>
#include <ModelData_Material.hxx>
#include <ModelData_MaterialObject.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PixMap.hxx>
#include <ModelData_PixMapDataStorage.hxx>
#include <ModelData_PixMapTexture.hxx>
#include <ModelData_Plane.hxx>
#include <ModelData_PMICamera.hxx>
#include <ModelData_PMICompositeOutline.hxx>
#include <ModelData_PMICurve2dOutline.hxx>
#include <ModelData_PMICurveOutline.hxx>
#include <ModelData_PMIData.hxx>
#include <ModelData_PMIGraphicalElement.hxx>
#include <ModelData_PMIOutlinedComponent.hxx>
#include <ModelData_PMIPlane.hxx>
#include <ModelData_PMIPoly2dOutline.hxx>
#include <ModelData_PMIPolyOutline.hxx>
#include <ModelData_PMISavedView.hxx>
#include <ModelData_PMITable.hxx>
#include <ModelData_PMITextComponent.hxx>
#include <ModelData_PMITriangulatedComponent.hxx>
#include <ModelData_PolyLine2dSet.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyLineSetStorage.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyVertexSet.hxx>
#include <ModelData_PolyVertexSetImpl.hxx>
#include <ModelData_Texture.hxx>
#include <ModelData_TextureParameters.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelData_X3DStorage.hxx>

#include <ModelAlgo_BRepMesherParameters.hxx>

#include <Base_Logger.hxx>
#include <Base_Settings.hxx>

#include <X3DRendering_X3DGeometryNode.hxx>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace velto {
namespace internal {

namespace ModelData_XmlModelFormatterTools {

typedef ModelData_XmlFormatHelper X;

// Versions the writer stores on its texture, PMI table and PMI item elements.
const int THE_TEXTURE_VERSION = 100;
const int THE_PMI_TABLE_VERSION = 200;
const int THE_PMI_ITEM_VERSION = 100;

//! The text of a shape reference: orientation letter, shape number, and the
//! location number in parentheses when there is one.
std::string RefText (const ModelData_ShapeStorage::RefType& theRef)
{
    // One letter, two 32-bit numbers, two parentheses and the terminator need at most 25 bytes, so
    // the text is never cut.
    char aText[40];
    const char aLetter = X::Orientation (static_cast<TopAbs_Orientation> (theRef.myOrientation));
    // Shape 12 with location 3 gives the letter followed by 12(3). With location 0 it gives the
    // letter followed by 12, so a missing suffix means that the shape has no location.
    if (theRef.myLocation > 0) {
        std::snprintf (aText, sizeof (aText), "%c%d(%d)", aLetter, theRef.myShape, theRef.myLocation);
    } else {
        std::snprintf (aText, sizeof (aText), "%c%d", aLetter, theRef.myShape);
    }
    return aText;
}

template <typename TheList>
inline void PasteIndices (LDOM_Element& theElement, const LDOMString& theName, const TheList& theList)
{
    X::PasteTo (theElement, theName, theList, false);
}

// A negative index means that there is nothing to refer to, and the attribute is then left out.
// Index 0 is a real object and is written. Code that must store its index whatever the value calls
// PasteTo directly, as WriteInstance does for its reference.
inline void PasteIndex (LDOM_Element& theElement, const LDOMString& theName, int theIndex)
{
    if (theIndex >= 0) {
        X::PasteTo (theElement, theName, theIndex);
    }
}

// Packs the three numbers into one attribute value, which lets points and directions share the
// same path although their types differ.
inline void PasteXYZ (LDOM_Element& theElement, const LDOMString& theName, double theX, double theY, double theZ)
{
    X::PasteTo (theElement, theName, gp_XYZ (theX, theY, theZ));
}

// Governs the curves of PMI outlines, while IsTextPoly governs geometry nodes and polylines. Both
// are off by default and are asked again at each use, so they should not change during a save, or
// one file could mix both forms.
inline bool IsTextBRep() { return Base_Settings::Default()->BoolValue (Base_Settings::Native_TextBRepFormat, false); }
inline bool IsTextPoly() { return Base_Settings::Default()->BoolValue (Base_Settings::Native_TextPolyFormat, false); }

//! A number printed with one of the format's number formats.
template <typename... TheValues>
LDOMString Printed (const char* theFormat, TheValues... theValues)
{
    // A longer text would be cut at 127 characters rather than overrun the buffer. The values pass
    // through C variable arguments, so a float arrives as a double and the argument types must
    // match the conversions in theFormat.
    char aText[128];
    std::snprintf (aText, sizeof (aText), theFormat, theValues...);
    return LDOMString (aText);
}

//! The "%ld" text of a 64-bit value. The XML parser turns an all-digit text
//! into a 32-bit integer, silently cutting larger values; a leading "+" keeps
//! such values a text, and every "%ld" reader still reads them.
LDOMString LongText (long theValue)
{
    // 2147483647 still fits 32 bits and is written as it is, while 2147483648 becomes +2147483648.
    return Printed (theValue > static_cast<long> (std::numeric_limits<int>::max()) ? "+%ld" : X::I64Format(), theValue);
}

} // namespace ModelData_XmlModelFormatterTools

using ModelData_XmlModelFormatterTools::X;

// --- FileData ----------------------------------------------------------------

ModelData_XmlModelFormatter::FileData::FileData()
{
}

// Returns false before any document exists when the file cannot be created.
// CreateAndEnterPartition relies on this and then supplies a document of its own; other callers
// must not write anything after a failure.
bool ModelData_XmlModelFormatter::FileData::OpenFile (const Base_UTF16String& thePath)
{
    if (!myFile.OpenFile (thePath)) {
        return false;
    }
    myDocument = LDOM_Document::createDocument (X::DocumentString());
    myRoot = myDocument.getDocumentElement();
    // The sections are created here but attached to the root only in CloseFile. Their attributes,
    // such as the size, can therefore be set before it is known whether the section will hold
    // anything.
    myHeader = myDocument.createElement (X::HeaderString());
    myGraph = myDocument.createElement (X::SceneGraphString());
    myColors = myDocument.createElement (X::ColorsString());
    myMaterials = myDocument.createElement (X::MaterialsString());
    myAppearances = myDocument.createElement (X::AppearancesString());
    myLayers = myDocument.createElement (X::LayersString());
    myBReps = myDocument.createElement (X::BRepsString());
    myPolys = myDocument.createElement (X::PolysString());
    myProperties = myDocument.createElement (X::PropertiesString());
    myPMIs = myDocument.createElement (X::PMITablesString());
    myTextures = myDocument.createElement (X::TexturesString());
    return true;
}

// Attaches the filled sections and writes the whole document. This is the only point where the
// tree built in memory reaches the disk, so a save that never gets here leaves no content behind.
bool ModelData_XmlModelFormatter::FileData::CloseFile()
{
    if (!myFile.FileIsOK()) {
        return false;
    }
    // The order of this list is the order of the sections in the file, and it differs from the
    // order of creation in OpenFile.
    for (LDOM_Element* aSection : { &myHeader, &myColors, &myMaterials, &myAppearances, &myProperties, &myPMIs,
                                    &myLayers, &myBReps, &myPolys, &myGraph, &myTextures }) {
        // A section that has attributes but no child elements is dropped. After BeginColors with a
        // count of 0, for example, the colour section carries its size but does not appear in the
        // file. In a partition file the object hangs directly on the root, so these sections stay
        // empty and add nothing.
        if (!aSection->isNull() && !aSection->getFirstChild().isNull()) {
            myRoot.appendChild (*aSection);
        }
    }
    return myFile.WriteToFile (myDocument);
}

// --- the formatter -------------------------------------------------------------------------

ModelData_XmlModelFormatter::ModelData_XmlModelFormatter()
: myIsPartitionWritten (true)
{
}

ModelData_XmlModelFormatter::~ModelData_XmlModelFormatter()
{
}

// The processing level is Base64 because the encoded data becomes the text of XML elements, where
// raw bytes cannot stand. The PMI curve outlines read this level back from here, so a change also
// alters how their curves are encoded.
ModelData_XmlModelFormatter::FormatterSettings ModelData_XmlModelFormatter::Settings() const
{
    FormatterSettings aSettings;
    aSettings.Format = 0;
    aSettings.FormatterVersion = 0;
    aSettings.KeepsProviders = true;
    aSettings.WritesShapeData = true;
    aSettings.ProcessingLevel = ModelData_DataStorage::Base64;
    aSettings.WritesPresentations = false;
    aSettings.Flags = 0;
    return aSettings;
}

bool ModelData_XmlModelFormatter::DoOpenFile (const Base_UTF16String& thePath)
{
    return Output().OpenFile (thePath);
}

// A failed partition does not keep the main file from being written, but it makes the result
// false. The save succeeds only when the main file and the partitions were all written.
bool ModelData_XmlModelFormatter::DoCloseFile()
{
    const bool isWritten = Output().CloseFile();
    if (!isWritten) {
        VELTO_LOG_ERROR ("The native XML file could not be written completely");
    }
    return isWritten && myIsPartitionWritten;
}

// Has to run before the first partition is opened, because it stores the model GUID that partition
// files quote as their parent. Format, version and GUID become attributes of the root; the
// remaining values become name and value pairs in the header section.
void ModelData_XmlModelFormatter::WriteHeader (int theVersion, const ModelData_FileModel::Header& theHeader)
{
    FileData& anOutput = Output();
    X::PasteTo (anOutput.myRoot, X::FormatString(), X::FormatValueString());
    X::PasteTo (anOutput.myRoot, X::VersionString(), theVersion);
    X::PasteTo (anOutput.myRoot, X::GuidString(), theHeader.Guid);

    // The property is attached before its value is set. This works because an LDOM_Element refers
    // to a node of the document, so an attribute added later through the returned copy still lands
    // in the tree. Many methods below depend on the same behaviour.
    auto aProperty = [&anOutput] (const LDOMString& theName) {
        LDOM_Element anElement = anOutput.myDocument.createElement (X::PropertyString());
        X::PasteTo (anElement, X::NameString(), theName);
        anOutput.myHeader.appendChild (anElement);
        return anElement;
    };
    LDOM_Element aVersion = aProperty (X::FormatterVersionString());
    X::PasteTo (aVersion, X::ValueString(), static_cast<int> (theHeader.FormatterVersion));
    // An empty name gets no property at all, and the same holds for the generator below. The
    // formatter version and the creation time are written in every case.
    if (!theHeader.Name.IsEmpty()) {
        LDOM_Element aName = aProperty (X::NameString());
        X::PasteTo (aName, X::ValueString(), theHeader.Name);
    }
    LDOM_Element aTime = aProperty (X::CreationTimeString());
    // A 64-bit number takes at most 20 characters with its sign, plus the terminator, so 32 bytes
    // are enough.
    char aText[32];
    std::snprintf (aText, sizeof (aText), X::I64Format(), static_cast<long> (theHeader.CreationTime));
    X::PasteTo (aTime, X::ValueString(), X::StringType (aText));
    if (!theHeader.Generator.IsEmpty()) {
        LDOM_Element aGenerator = aProperty (X::GeneratorString());
        X::PasteTo (aGenerator, X::ValueString(), theHeader.Generator);
    }
    myModelGuid = theHeader.Guid;
}

// --- element stack ------------------------------------------------------------------------

LDOM_Element ModelData_XmlModelFormatter::CreateElement (const ModelData_BaseObject& theObject, const LDOMString& theTag)
{
    // The element belongs to the current output's document but has no parent yet; the caller or
    // one of the overloads below must attach it, or it is lost.
    LDOM_Element anElement = Output().myDocument.createElement (theTag);
    // A null object is allowed and gives an element without name and GUID. The null camera and the
    // null PMI plane are written this way. An empty name or a nil GUID is likewise left out rather
    // than stored as an empty value.
    if (!theObject.IsNull()) {
        const Base_UTF16String aName = theObject.Name();
        if (!aName.IsEmpty()) {
            X::PasteTo (anElement, X::NameString(), aName);
        }
        const boost::uuids::uuid aGuid = theObject.Impl()->Guid();
        if (!aGuid.is_nil()) {
            X::PasteTo (anElement, X::GuidString(), aGuid);
        }
    }
    return anElement;
}

LDOM_Element ModelData_XmlModelFormatter::CreateElement (const ModelData_BaseObject& theObject, const int& theIndex,
                                                         const LDOMString& theTag)
{
    LDOM_Element anElement = CreateElement (theObject, theTag);
    // The index is written as given, without the check for negative values that PasteIndex makes,
    // because other elements find this object by it.
    X::PasteTo (anElement, X::IndexString(), theIndex);
    return anElement;
}

LDOM_Element ModelData_XmlModelFormatter::CreateElement (const ModelData_BaseObject& theObject, const int& theIndex,
                                                         const LDOMString& theTag, LDOM_Element& theParent)
{
    LDOM_Element anElement = CreateElement (theObject, theIndex, theTag);
    theParent.appendChild (anElement);
    return anElement;
}

LDOM_Element ModelData_XmlModelFormatter::CreateAndEnterElement (const ModelData_BaseObject& theObject, const LDOMString& theTag)
{
    LDOM_Element anElement = CreateElement (theObject, theTag);
    // The new element must be attached before it is entered. In the reverse order it would itself
    // be the current element and would be appended to itself.
    CurrentElement().appendChild (anElement);
    EnterElement (anElement);
    return anElement;
}

LDOM_Element ModelData_XmlModelFormatter::CreateAndEnterElement (const LDOMString& theTag)
{
    LDOM_Element anElement = Output().myDocument.createElement (theTag);
    CurrentElement().appendChild (anElement);
    EnterElement (anElement);
    return anElement;
}

// The stack is part of FileData, so a newly opened partition starts with an empty one and the
// elements open in the main file stay untouched.
void ModelData_XmlModelFormatter::EnterElement (const LDOM_Element& theElement)
{
    Output().myStack.push_back (theElement);
}

void ModelData_XmlModelFormatter::LeaveElement()
{
    // Popping an empty stack would be undefined behaviour, so a surplus call does nothing. A
    // missing call is not noticed either: later elements would simply land one level too deep.
    if (!Output().myStack.empty()) {
        Output().myStack.pop_back();
    }
}

// With nothing entered, new elements go straight under the root. The returned reference points
// into the stack, so entering or leaving an element can invalidate it; use it at once and do not
// keep it across such a call.
LDOM_Element& ModelData_XmlModelFormatter::CurrentElement()
{
    FileData& anOutput = Output();
    return anOutput.myStack.empty() ? anOutput.myRoot : anOutput.myStack.back();
}

LDOM_Element ModelData_XmlModelFormatter::CreateAndEnterPartition (const ModelData_BaseObject& theObject, const int& theIndex,
                                                                   const boost::uuids::uuid& thePartition,
                                                                   const LDOMString& theTag, LDOM_Element& theSection)
{
    // The reference is placed in the section passed by the caller before myPartition is replaced,
    // so it is created in the document that owns that section. It holds only the index and the
    // partition GUID, and that GUID is also the name of the partition file.
    LDOM_Element aReference = Output().myDocument.createElement (X::PartitionString());
    theSection.appendChild (aReference);
    X::PasteTo (aReference, X::IndexString(), theIndex);
    X::PasteTo (aReference, X::GuidString(), thePartition);

    // There is room for one open partition only. Opening another before LeavePartition would
    // replace this pointer, and the content gathered so far would never be written.
    myPartition = std::make_shared<FileData>();
    // The text form of a GUID has 36 characters, and one more is needed for the terminator. The
    // name is joined to the output directory without adding a separator.
    char aName[37];
    X::Convert (thePartition, aName);
    if (!myPartition->OpenFile (myOutputDirectory + Base_UTF16String (aName))) {
        // The main file keeps its reference; the save reports the missing partition.
        VELTO_LOG_ERROR ("Cannot create the partition file " << aName << " beside the native XML file");
        myIsPartitionWritten = false;
        // OpenFile gave up before making a document, but the caller goes on to write the object.
        // This substitute gives those elements a place to live; LeavePartition later discards it,
        // because its file is not in a good state.
        myPartition->myDocument = LDOM_Document::createDocument (X::DocumentString());
        myPartition->myRoot = myPartition->myDocument.getDocumentElement();
    }
    // The root of a partition names the model it belongs to, and the object below it carries the
    // same index as the reference in the main file. These two values tie the files together.
    X::PasteTo (myPartition->myRoot, X::FormatString(), LDOMString ("External Reference"));
    X::PasteTo (myPartition->myRoot, LDOMString ("parent"), myModelGuid);
    LDOM_Element anElement = CreateElement (theObject, theIndex, theTag);
    myPartition->myRoot.appendChild (anElement);
    EnterElement (anElement);
    return anElement;
}

LDOM_Element ModelData_XmlModelFormatter::CreateAndEnterObject (const ModelData_BaseObject& theObject, const int& theIndex,
                                                                const boost::uuids::uuid& thePartition,
                                                                const LDOMString& theTag, LDOM_Element& theSection)
{
    // A nil GUID means that the object is stored inline in theSection. In both cases the object's
    // element is the current one on return, so the calls that follow need not know which file they
    // write to.
    if (!thePartition.is_nil()) {
        return CreateAndEnterPartition (theObject, theIndex, thePartition, theTag, theSection);
    }
    LDOM_Element anElement = CreateElement (theObject, theIndex, theTag, theSection);
    EnterElement (anElement);
    return anElement;
}

// Expects an open partition. The element is left first, while the partition is still set, and the
// pointer is dropped last, which makes LeaveElementOrPartition treat the next End as a plain one.
// A file that could not be opened is skipped here, as its failure was recorded when it was opened.
void ModelData_XmlModelFormatter::LeavePartition()
{
    LeaveElement();
    if (myPartition->myFile.FileIsOK() && !myPartition->CloseFile()) {
        myIsPartitionWritten = false;
    }
    myPartition.reset();
}

// Only for ending an object begun with CreateAndEnterObject. The choice depends solely on whether
// a partition is open, so elements nested inside such an object must be closed with LeaveElement.
// Using this method for them would write and close the partition too early.
void ModelData_XmlModelFormatter::LeaveElementOrPartition()
{
    if (myPartition) {
        LeavePartition();
    } else {
        LeaveElement();
    }
}

// Adds the property to the table that is currently open, with its type and name only. The caller
// fills in the value as the element's text or, for a box, as child elements.
LDOM_Element ModelData_XmlModelFormatter::AddProperty (const Base_UTF16String& theName, const LDOMString& theType)
{
    LDOM_Element anElement = Output().myDocument.createElement (X::PropertyString());
    X::PasteTo (anElement, X::TypeString(), theType);
    X::PasteTo (anElement, X::NameString(), theName);
    CurrentElement().appendChild (anElement);
    return anElement;
}

// The data is passed on as a C string, so it must not contain zero bytes: everything after the
// first one would be lost.
void ModelData_XmlModelFormatter::AddBlob (LDOM_Element& theElement, const std::string& theBlob)
{
    // The blob is Base64 or the kernel's text: it needs no escaping.
    X::SetStringValue (theElement, LDOMString (theBlob.c_str()), true);
}

// --- simple sections -----------------------------------------------------------------------

void ModelData_XmlModelFormatter::BeginColors (unsigned long theCount)
{
    // The count is stored as given and is not compared with the number of colours that follow, so
    // the caller has to announce exactly what it will write. The same is true of the counts in the
    // other Begin methods.
    X::PasteTo (Output().myColors, X::SizeString(), theCount);
}

void ModelData_XmlModelFormatter::Write (const ModelData_ColorObject& theColor, const int& theIndex)
{
    LDOM_Element anElement = CreateElement (theColor, theIndex, X::ColorString(), Output().myColors);
    X::PasteTo (anElement, X::ValueString(), theColor.Get());
}

void ModelData_XmlModelFormatter::BeginMaterials (unsigned long theCount)
{
    X::PasteTo (Output().myMaterials, X::SizeString(), theCount);
}

void ModelData_XmlModelFormatter::Write (const ModelData_MaterialObject& theMaterial, const int& theIndex)
{
    LDOM_Element anElement = CreateElement (theMaterial, theIndex, X::MaterialString(), Output().myMaterials);
    const ModelData_Material& aValue = theMaterial.Value();
    X::PasteTo (anElement, X::AmbientString(), aValue.AmbientColor());
    X::PasteTo (anElement, X::DiffuseString(), aValue.DiffuseColor());
    X::PasteTo (anElement, X::SpecularString(), aValue.SpecularColor());
    X::PasteTo (anElement, X::EmissionString(), aValue.EmissionColor());
    X::PasteTo (anElement, X::ShininessString(), aValue.Shininess());
}

void ModelData_XmlModelFormatter::BeginAppearances (unsigned long theCount)
{
    X::PasteTo (Output().myAppearances, X::SizeString(), theCount);
}

void ModelData_XmlModelFormatter::Write (const ModelData_Appearance& theAppearance, const int& theIndex,
                                         const int& theGenericColor, const int& theMaterial, const IndexList& theTextures)
{
    using namespace ModelData_XmlModelFormatterTools;
    // Colour, material and textures are stored as indices, so they must match the indices under
    // which those objects are written. A negative colour or material index leaves its attribute
    // out.
    LDOM_Element anElement = CreateElement (theAppearance, theIndex, X::AppearanceString(), Output().myAppearances);
    PasteIndex (anElement, X::ColorString(), theGenericColor);
    PasteIndex (anElement, X::MaterialString(), theMaterial);
    PasteIndices (anElement, X::TexturesString(), theTextures);
    // The line type and width go into a child element that exists only if the appearance defines
    // them. This keeps an unset line style apart from one set to ordinary values.
    if (theAppearance.HasLineProperties()) {
        const ModelData_LineProperties& aLine = theAppearance.LineProperties();
        LDOM_Element aChild = Output().myDocument.createElement (X::LinePropertiesString());
        X::PasteTo (aChild, X::TypeString(), static_cast<int> (aLine.Type()));
        X::PasteTo (aChild, X::WidthString(), aLine.WidthScaleFactor());
        anElement.appendChild (aChild);
    }
}

void ModelData_XmlModelFormatter::BeginLayers (unsigned long theCount)
{
    X::PasteTo (Output().myLayers, X::SizeString(), theCount);
}

void ModelData_XmlModelFormatter::Write (const ModelData_Layer& theLayer, const int& theIndex, const IndexList& theElements)
{
    LDOM_Element anElement = CreateElement (theLayer, theIndex, X::LayerString(), Output().myLayers);
    ModelData_XmlModelFormatterTools::PasteIndices (anElement, X::RefsString(), theElements);
    // Only a hidden layer gets this attribute, so a missing attribute has to be read as visible.
    if (!theLayer.IsVisible()) {
        X::PasteTo (anElement, X::IsVisibleString(), false);
    }
}

// --- scene graph ------------------------------------------------------------------------------

void ModelData_XmlModelFormatter::BeginSceneGraph (const IndexList& theRoots, unsigned long theCount)
{
    // Graph elements are stored side by side and not inside one another. The roots and the
    // children of assemblies are lists of indices, so a child used by several parents needs to be
    // written only once.
    X::PasteTo (Output().myGraph, X::SizeString(), theCount);
    X::PasteTo (Output().myGraph, X::RootsString(), theRoots, false);
}

// Shared by parts, assemblies and instances so that the three store these links in the same form.
// An element has at most one appearance, property table and PMI table, each left out when its
// index is negative, but it can be on several layers.
void ModelData_XmlModelFormatter::WriteSGEAttributes (LDOM_Element& theElement, const ModelData_FileModel::SGEAttributes& theAttributes)
{
    using namespace ModelData_XmlModelFormatterTools;
    PasteIndex (theElement, X::AppearanceString(), theAttributes.Appearance);
    PasteIndex (theElement, X::PropertyString(), theAttributes.Properties);
    PasteIndex (theElement, X::PMITableString(), theAttributes.PMI);
    PasteIndices (theElement, X::LayersString(), theAttributes.Layers);
}

void ModelData_XmlModelFormatter::WritePart (const ModelData_Part& thePart, const int& theIndex,
                                             const ModelData_FileModel::SGEAttributes& theAttributes,
                                             const IndexList& theRepresentations)
{
    LDOM_Element anElement = CreateElement (thePart, theIndex, X::PartString(), Output().myGraph);
    WriteSGEAttributes (anElement, theAttributes);
    ModelData_XmlModelFormatterTools::PasteIndices (anElement, X::RepresentationsString(), theRepresentations);
}

void ModelData_XmlModelFormatter::WriteAssembly (const ModelData_Assembly& theAssembly, const int& theIndex,
                                                 const ModelData_FileModel::SGEAttributes& theAttributes,
                                                 const IndexList& theChildren)
{
    LDOM_Element anElement = CreateElement (theAssembly, theIndex, X::AssemblyString(), Output().myGraph);
    WriteSGEAttributes (anElement, theAttributes);
    ModelData_XmlModelFormatterTools::PasteIndices (anElement, X::ChildrenString(), theChildren);
}

void ModelData_XmlModelFormatter::WriteInstance (const ModelData_Instance& theInstance, const int& theIndex,
                                                 const ModelData_FileModel::SGEAttributes& theAttributes,
                                                 const int& theReference)
{
    LDOM_Element anElement = CreateElement (theInstance, theIndex, X::InstanceString(), Output().myGraph);
    WriteSGEAttributes (anElement, theAttributes);
    // Unlike the optional links above, the reference is written whatever its value, since an
    // instance only makes sense with the element it places.
    X::PasteTo (anElement, X::RefString(), theReference);
    // No transformation element is written for an instance without one, so its absence means that
    // the referenced element stays in place.
    if (!theInstance.HasTransformation()) {
        return;
    }
    const gp_Trsf& aTrsf = theInstance.Transformation();
    LDOM_Element aChild = Output().myDocument.createElement (X::TransformationString());
    // This matrix does not include the scale factor, which is why the scale is stored separately
    // below. Multiplying it in here as well would apply it twice.
    X::PasteTo (aChild, X::RotationString(), aTrsf.HVectorialPart());
    X::PasteTo (aChild, X::TranslationString(), aTrsf.TranslationPart());
    // A factor within about 1e-9 of 1 counts as no scaling. A factor of 1.0000000001 is left out,
    // while 25.4 is written, and so is the -1 of a point mirror.
    if (std::abs (aTrsf.ScaleFactor() - 1.) > 9.999999999999999e-10) {
        X::PasteTo (aChild, X::ScaleString(), aTrsf.ScaleFactor());
    }
    anElement.appendChild (aChild);
}

// --- B-reps -------------------------------------------------------------------------------------

void ModelData_XmlModelFormatter::BeginBReps (unsigned long theCount)
{
    X::PasteTo (Output().myBReps, X::SizeString(), theCount);
}

void ModelData_XmlModelFormatter::BeginBRep (const ModelData_BRepRepresentation& theRep, const int& theIndex,
                                             const boost::uuids::uuid& theGuid)
{
    CreateAndEnterObject (theRep, theIndex, theGuid, X::BRepString(), Output().myBReps);
}

// Must be called after BeginBRep and before BeginSubshapes, because both the root list and the
// data element are attached to the current element. The length argument is not used: the data is
// read up to its terminating zero, and a null pointer gives an empty text.
void ModelData_XmlModelFormatter::WriteShapeData (const RefVector& theBodies, const char* theData, unsigned long)
{
    std::string aRoots;
    for (const ModelData_ShapeStorage::RefType& aRef : theBodies) {
        // The separator goes in front of each reference except the first, so the list has no
        // leading or trailing blank and no bodies give an empty text.
        if (!aRoots.empty()) {
            aRoots += ' ';
        }
        aRoots += ModelData_XmlModelFormatterTools::RefText (aRef);
    }
    X::PasteTo (CurrentElement(), X::RootsString(), X::StringType (aRoots.c_str()));
    LDOM_Element aData = Output().myDocument.createElement (X::ShapeDataString());
    CurrentElement().appendChild (aData);
    AddBlob (aData, std::string (theData != nullptr ? theData : ""));
}

void ModelData_XmlModelFormatter::BeginSubshapes (unsigned long theCount)
{
    // This element is entered inside the B-rep, possibly within a partition. EndSubshapes
    // therefore takes just one level off the stack and leaves the partition open for EndBRep.
    LDOM_Element anElement = CreateAndEnterElement (X::SubshapesString());
    X::PasteTo (anElement, X::SizeString(), theCount);
}

void ModelData_XmlModelFormatter::Write (const ModelData_ShapeStorage::RefType& theRef, ModelData_ShapeType theType,
                                         const Base_UTF16String& theName,
                                         const ModelData_FileModel::ShapeAttributes& theAttributes)
{
    using namespace ModelData_XmlModelFormatterTools;
    // Only the body list and the body have tags of their own; other shape types share the general
    // shape tag and are told apart by their reference.
    const LDOMString& aTag = theType == ModelData_ST_BodyList ? X::BodyListString()
                           : theType == ModelData_ST_Body ? X::BodyString() : X::ShapeString();
    LDOM_Element anElement = Output().myDocument.createElement (aTag);
    CurrentElement().appendChild (anElement);
    // The entry for the body list stands for the list as a whole, so theRef is ignored for it.
    if (theType != ModelData_ST_BodyList) {
        X::PasteTo (anElement, X::RefString(), X::StringType (RefText (theRef).c_str()));
    }
    if (!theName.IsEmpty()) {
        X::PasteTo (anElement, X::NameString(), theName);
    }
    PasteIndex (anElement, X::AppearanceString(), theAttributes.Appearance.Index);
    PasteIndex (anElement, X::PropertyString(), theAttributes.Properties.Index);
    // A subshape can carry several PMI entries, so this is a list, whereas a scene graph element
    // stores a single PMI index under the same attribute name.
    PasteIndices (anElement, X::PMITableString(), theAttributes.PMIData);
    PasteIndices (anElement, X::LayersString(), theAttributes.Layers);
}

void ModelData_XmlModelFormatter::EndSubshapes()
{
    LeaveElement();
}

void ModelData_XmlModelFormatter::EndBRep()
{
    LeaveElementOrPartition();
}

// --- polygonal representations ---------------------------------------------------------

void ModelData_XmlModelFormatter::BeginPolys (unsigned long theCount)
{
    X::PasteTo (Output().myPolys, X::SizeString(), theCount);
    // This section is entered, unlike the others, because BeginPoly adds to the current element
    // and not to a fixed section. It has to stay on the stack until EndPolys, or the
    // representations would end up under the root.
    EnterElement (Output().myPolys);
}

void ModelData_XmlModelFormatter::EndPolys()
{
    LeaveElement();
}

void ModelData_XmlModelFormatter::WriteMesherParameters (LDOM_Element& theElement, const ModelAlgo_BRepMesherParameters& theParameters)
{
    X::PasteTo (theElement, X::MergeFaceSetsString(), theParameters.MergeFaceSets());
    // The deflections are stored only for custom granularity. For the other choices the number of
    // the granularity is enough, and writing the deflections too would suggest that they had been
    // set by hand.
    if (theParameters.GetGranularity() == ModelAlgo_BRepMesherParameters::Custom) {
        X::PasteTo (theElement, X::RelativeString(), theParameters.IsRelativeChordalDeflection());
        X::PasteTo (theElement, X::ChordalString(), theParameters.ChordalDeflection());
        X::PasteTo (theElement, X::AngularString(), theParameters.AngularDeflection());
    } else {
        X::PasteTo (theElement, X::GranularityString(), static_cast<int> (theParameters.GetGranularity()));
    }
    X::PasteTo (theElement, X::VersionString(), static_cast<int> (theParameters.GetTriangulatorVersion()));
}

void ModelData_XmlModelFormatter::BeginPoly (const ModelData_PolyRepresentation& theRep, const int& theIndex,
                                             const boost::shared_ptr<ModelAlgo_BRepMesherParameters>& theParameters,
                                             const boost::uuids::uuid& theGuid)
{
    // The reference to the current element is used up inside this call before the new element is
    // pushed, so passing it as the parent is valid here. The parameters below go under the
    // returned element and so follow the representation into its partition.
    LDOM_Element anElement = CreateAndEnterObject (theRep, theIndex, theGuid, X::PolyString(), CurrentElement());
    if (theParameters) {
        LDOM_Element aChild = Output().myDocument.createElement (X::ParamString());
        WriteMesherParameters (aChild, *theParameters);
        anElement.appendChild (aChild);
    }
}

// Stores how to make the mesh and not the mesh itself: the index of the source B-rep and the
// meshing parameters. The parameters sit below the provider element here, while BeginPoly puts
// them directly below the representation.
void ModelData_XmlModelFormatter::WriteBRepTriangulationProvider (const int& theBRep, const ModelAlgo_BRepMesherParameters& theParameters)
{
    LDOM_Element anElement = Output().myDocument.createElement (X::PolyProviderString());
    CurrentElement().appendChild (anElement);
    X::PasteTo (anElement, X::TypeString(), X::BRepTriangulationString());
    X::PasteTo (anElement, X::BRepString(), theBRep);
    LDOM_Element aChild = Output().myDocument.createElement (X::ParamString());
    WriteMesherParameters (aChild, theParameters);
    anElement.appendChild (aChild);
}

void ModelData_XmlModelFormatter::BeginPolyShapeList (unsigned long theCount)
{
    LDOM_Element anElement = CreateAndEnterElement (X::MeshString());
    X::PasteTo (anElement, X::SizeString(), theCount);
}

void ModelData_XmlModelFormatter::Write (const ModelData_PolyVertexSet& theSet, const int& theAppearance,
                                         const X3DRendering_X3DGeometryNode& theGeometry)
{
    // The appearance stays on the vertex set, and the geometry goes into a separate child. This
    // keeps the element's own attributes apart from the blob or the X3D elements written below it.
    LDOM_Element anElement = CreateElement (theSet, X::PolyVertexSetString());
    CurrentElement().appendChild (anElement);
    ModelData_XmlModelFormatterTools::PasteIndex (anElement, X::AppearanceString(), theAppearance);
    LDOM_Element aData = Output().myDocument.createElement (X::ShapeDataString());
    anElement.appendChild (aData);
    Write (theGeometry, aData);
}

void ModelData_XmlModelFormatter::Write (const X3DRendering_X3DGeometryNode& theNode, LDOM_Element& theElement)
{
    if (ModelData_XmlModelFormatterTools::IsTextPoly()) {
        // Readable X3D elements, in the model's own units.
        opencascade::handle<X3DXml_WMapper> aMapper = new X3DXml_WMapper();
        aMapper->Init (Output().myDocument);
        aMapper->UnitCoef = 1.;
        aMapper->WriteTextures = true;
        X3DXml_Persistent anOut (theElement);
        // The handle counts references inside the node itself, and needs a non-const pointer to do
        // so. The node must already be held by another handle, otherwise this temporary one would
        // delete it on release. The storage object below has the same requirement.
        aMapper->Paste (opencascade::handle<X3DCore_X3DNode> (const_cast<X3DRendering_X3DGeometryNode*> (&theNode)), anOut);
        return;
    }
    ModelData_X3DStorage aStorage (opencascade::handle<X3DRendering_X3DGeometryNode> (const_cast<X3DRendering_X3DGeometryNode*> (&theNode)),
                                   ModelData_DataStorage::Base64, true);
    std::string aBlob;
    // If the geometry cannot be encoded, the data element stays in the tree without any content;
    // nothing is reported to the caller.
    if (aStorage.Store (aBlob)) {
        AddBlob (theElement, aBlob);
    }
}

void ModelData_XmlModelFormatter::EndPolyShapeList()
{
    LeaveElement();
}

void ModelData_XmlModelFormatter::EndPoly()
{
    LeaveElementOrPartition();
}

// --- property tables ------------------------------------------------------------------------

void ModelData_XmlModelFormatter::BeginProperties (unsigned long theCount)
{
    X::PasteTo (Output().myProperties, X::SizeString(), theCount);
}

void ModelData_XmlModelFormatter::BeginPropertyTable (const ModelData_PropertyTable& theTable, const int& theIndex,
                                                      unsigned long theSize, const boost::uuids::uuid& theGuid)
{
    LDOM_Element anElement = CreateAndEnterObject (theTable, theIndex, theGuid, X::PTString(), Output().myProperties);
    X::PasteTo (anElement, X::SizeString(), theSize);
}

void ModelData_XmlModelFormatter::WriteBoundingBoxProvider (const int& theElement)
{
    // Only the kind of provider and the index of the element are stored, with no box values, so
    // the result has to be computed again from that element.
    LDOM_Element anElement = Output().myDocument.createElement (X::PropertyProviderString());
    CurrentElement().appendChild (anElement);
    X::PasteTo (anElement, X::TypeString(), X::BoundingBoxString());
    X::PasteTo (anElement, X::RefString(), theElement);
}

void ModelData_XmlModelFormatter::WriteValidationPropertyProvider (const int& theElement, int theMask)
{
    LDOM_Element anElement = Output().myDocument.createElement (X::PropertyProviderString());
    CurrentElement().appendChild (anElement);
    X::PasteTo (anElement, X::TypeString(), X::ValidationPropertyString());
    X::PasteTo (anElement, X::RefString(), theElement);
    // The mask goes into the file as a plain number, so its bits are part of the file format and
    // must keep their meaning.
    X::PasteTo (anElement, X::MaskString(), theMask);
}

void ModelData_XmlModelFormatter::WriteProperty (const Base_UTF16String& theName, int theValue)
{
    // The C++ type of the value selects the overload, and the overload selects the type name
    // stored beside the value. Changing a variable from int to long at the call therefore also
    // changes what is written to the file.
    LDOM_Element anElement = AddProperty (theName, X::I32TypeString());
    X::SetStringValue (anElement, LDOMString (std::to_string (theValue).c_str()), true);
}

void ModelData_XmlModelFormatter::WriteProperty (const Base_UTF16String& theName, long theValue)
{
    LDOM_Element anElement = AddProperty (theName, X::I64TypeString());
    X::SetStringValue (anElement, ModelData_XmlModelFormatterTools::LongText (theValue), true);
}

void ModelData_XmlModelFormatter::WriteProperty (const Base_UTF16String& theName, float theValue)
{
    LDOM_Element anElement = AddProperty (theName, X::FloatTypeString());
    X::SetStringValue (anElement, ModelData_XmlModelFormatterTools::Printed (X::FloatFormat(), theValue), true);
}

void ModelData_XmlModelFormatter::WriteProperty (const Base_UTF16String& theName, double theValue)
{
    LDOM_Element anElement = AddProperty (theName, X::DoubleTypeString());
    X::SetStringValue (anElement, ModelData_XmlModelFormatterTools::Printed (X::DoubleFormat(), theValue), true);
}

void ModelData_XmlModelFormatter::WriteProperty (const Base_UTF16String& theName, ModelData_PropertyTable::TimeType theValue)
{
    // Stored as a 64-bit number, just like a long, but under a type name of its own, which is the
    // only thing that tells a time from a plain integer in the file.
    LDOM_Element anElement = AddProperty (theName, X::TimeTypeString());
    X::SetStringValue (anElement, ModelData_XmlModelFormatterTools::LongText (static_cast<long> (theValue.myValue)), true);
}

void ModelData_XmlModelFormatter::WriteProperty (const Base_UTF16String& theName, const Base_UTF16String& theValue)
{
    LDOM_Element anElement = AddProperty (theName, X::UTF16CharPtrTypeString());
    // Free text can contain markup characters and letters beyond ASCII, so it does not take the
    // unescaped path used for the numbers.
    X::SetExtendedString (anElement, theValue.ToExtendedString());
}

void ModelData_XmlModelFormatter::WriteProperty (const Base_UTF16String& theName, const ModelData_Point& theValue)
{
    LDOM_Element anElement = AddProperty (theName, X::PointTypeString());
    X::SetStringValue (anElement,
                       ModelData_XmlModelFormatterTools::Printed (X::XYZFormat(), theValue.X(), theValue.Y(), theValue.Z()),
                       true);
}

void ModelData_XmlModelFormatter::WriteProperty (const Base_UTF16String& theName, const ModelData_Box& theValue)
{
    LDOM_Element anElement = AddProperty (theName, X::BoxTypeString());
    // The minimum corner comes first and the maximum second. Each has its own tag, so the corners
    // can be told apart by name as well as by position.
    for (int aCorner = 0; aCorner < 2; ++aCorner) {
        const ModelData_Point& aPoint = aCorner == 0 ? theValue.MinCorner() : theValue.MaxCorner();
        LDOM_Element aChild = Output().myDocument.createElement (aCorner == 0 ? X::MinCornerTypeString() : X::MaxCornerTypeString());
        X::SetStringValue (aChild,
                           ModelData_XmlModelFormatterTools::Printed (X::XYZFormat(), aPoint.X(), aPoint.Y(), aPoint.Z()),
                           true);
        anElement.appendChild (aChild);
    }
}

void ModelData_XmlModelFormatter::EndPropertyTable()
{
    LeaveElementOrPartition();
}

// --- textures ----------------------------------------------------------------------------------

void ModelData_XmlModelFormatter::BeginTextures (unsigned long theCount)
{
    X::PasteTo (Output().myTextures, X::SizeString(), theCount);
}

void ModelData_XmlModelFormatter::Write (const ModelData_TextureParameters& theParameters, LDOM_Element& theElement)
{
    // Null parameters add no attributes, which makes them look the same in the file as parameters
    // that all have their default values.
    if (theParameters.IsNull()) {
        return;
    }
    if (!theParameters.GenerateMipmaps()) {
        X::PasteTo (theElement, X::TextureGenerateMipMapsString(), false);
    }
    // Writes a value only when it differs from the default given here. A missing attribute thus
    // stands for that default, and changing one of these numbers would change the meaning of files
    // already saved. With a default of 1, the value 1 is left out and 0 is written.
    auto aPasteEnum = [&theElement] (const LDOMString& theName, int theValue, int theDefault) {
        if (theValue != theDefault) {
            X::PasteTo (theElement, theName, theValue);
        }
    };
    aPasteEnum (X::TextureMagFilterString(), static_cast<int> (theParameters.MagnificationFilter()), 1);
    aPasteEnum (X::TextureMinFilterString(), static_cast<int> (theParameters.MinificationFilter()), 5);
    aPasteEnum (X::TextureWrapModeUString(), static_cast<int> (theParameters.WrapModeU()), 1);
    aPasteEnum (X::TextureWrapModeVString(), static_cast<int> (theParameters.WrapModeV()), 1);
    aPasteEnum (X::TextureBlendModeString(), static_cast<int> (theParameters.BlendMode()), 0);
    aPasteEnum (X::TextureMappingModeString(), static_cast<int> (theParameters.MappingMode()), 0);
    if (std::abs (theParameters.Rotation()) > 1e-7) {
        X::PasteTo (theElement, X::RotationString(), theParameters.Rotation());
    }
    const gp_XY aScale (theParameters.ScaleU(), theParameters.ScaleV());
    // The test compares squared lengths, so 1e-18 stands for a distance of 1e-9 from the unit
    // scale. For a scale of 1 and 1.00001 the squared distance is 1e-10, and the pair is written.
    if ((aScale - gp_XY (1., 1.)).SquareModulus() > 1e-18) {
        X::PasteTo (theElement, X::ScaleString(), aScale);
    }
    const gp_XY aTranslation (theParameters.TranslationU(), theParameters.TranslationV());
    // Uses the same squared limit as the scale, but measured from zero, since the default is no
    // shift.
    if (aTranslation.SquareModulus() > 1e-18) {
        X::PasteTo (theElement, X::TranslationString(), aTranslation);
    }
}

void ModelData_XmlModelFormatter::Write (const ModelData_FileTexture& theTexture, const int& theIndex)
{
    LDOM_Element anElement = CreateElement (theTexture, theIndex, X::FileTextureString(), Output().myTextures);
    X::PasteTo (anElement, X::VersionString(), ModelData_XmlModelFormatterTools::THE_TEXTURE_VERSION);
    X::PasteTo (anElement, X::TypeString(), static_cast<int> (theTexture.Type()));
    Write (theTexture.Parameters(), anElement);
    // This myTextures is the formatter's own collection of file textures, not the XML section of
    // the same name in FileData. The path is taken from the entry that Insert returns, so the
    // texture must be registered before its relative path can be asked for.
    const ModelData_FileTexture& aRegistered = myTextures.Insert (theTexture);
    X::PasteTo (anElement, X::FilePathString(), myTextures.RelativeFilePath (aRegistered));
}

void ModelData_XmlModelFormatter::Write (const ModelData_PixMapTexture& theTexture, const int& theIndex)
{
    LDOM_Element anElement = CreateElement (theTexture, theIndex, X::PixMapTextureString(), Output().myTextures);
    X::PasteTo (anElement, X::VersionString(), ModelData_XmlModelFormatterTools::THE_TEXTURE_VERSION);
    X::PasteTo (anElement, X::TypeString(), static_cast<int> (theTexture.Type()));
    Write (theTexture.Parameters(), anElement);
    Write (theTexture.PixMap(), anElement);
}

// Format, width and height are attributes of the texture element, and the encoded pixels become
// its text without a child element in between. If encoding fails, the attributes remain but the
// element has no pixels.
void ModelData_XmlModelFormatter::Write (const ModelData_PixMap& thePixMap, LDOM_Element& theElement)
{
    X::PasteTo (theElement, X::FormatString(), static_cast<int> (thePixMap.PixelFormat()));
    X::PasteTo (theElement, X::WidthString(), static_cast<unsigned long> (thePixMap.Width()));
    X::PasteTo (theElement, X::HeightString(), static_cast<unsigned long> (thePixMap.Height()));
    ModelData_PixMapDataStorage aStorage (thePixMap, ModelData_DataStorage::Base64);
    std::string aBlob;
    if (aStorage.Store (aBlob)) {
        AddBlob (theElement, aBlob);
    }
}

// --- PMI -----------------------------------------------------------------------------------------

void ModelData_XmlModelFormatter::BeginPMITableItems (unsigned long theCount)
{
    X::PasteTo (Output().myPMIs, X::SizeString(), theCount);
}

void ModelData_XmlModelFormatter::BeginPMITable (const ModelData_PMITable& theTable, const int& theIndex,
                                                 const boost::uuids::uuid& theGuid)
{
    LDOM_Element anElement = CreateAndEnterObject (theTable, theIndex, theGuid, X::PMITableString(), Output().myPMIs);
    // The table and the items inside it carry separate version numbers, so the layout of one can
    // change without touching the other.
    X::PasteTo (anElement, X::VersionString(), ModelData_XmlModelFormatterTools::THE_PMI_TABLE_VERSION);
}

void ModelData_XmlModelFormatter::BeginPMIDataItems (unsigned long theCount)
{
    LDOM_Element anElement = CreateAndEnterElement (X::PMIElementsString());
    X::PasteTo (anElement, X::SizeString(), theCount);
}

// The current element should be the one entered by BeginPMIDataItems. Graphical elements begun
// before EndPMIData are nested inside this one, so the calls must be closed in reverse order.
void ModelData_XmlModelFormatter::BeginPMIData (const ModelData_PMIData& theData, const int& theIndex, const int& theProperties)
{
    LDOM_Element anElement = CreateAndEnterElement (theData, X::PMIElementString());
    ModelData_XmlModelFormatterTools::PasteIndex (anElement, X::IndexString(), theIndex);
    X::PasteTo (anElement, X::TypeString(), static_cast<int> (theData.Type()));
    ModelData_XmlModelFormatterTools::PasteIndex (anElement, X::PropertyString(), theProperties);
}

void ModelData_XmlModelFormatter::BeginPMIGraphicalElement (const ModelData_PMIGraphicalElement& theElement,
                                                            const int& theIndex, const int& thePlane)
{
    LDOM_Element anElement = CreateAndEnterElement (theElement, X::PMIGraphicalElementString());
    ModelData_XmlModelFormatterTools::PasteIndex (anElement, X::IndexString(), theIndex);
    X::PasteTo (anElement, X::VersionString(), ModelData_XmlModelFormatterTools::THE_PMI_ITEM_VERSION);
    ModelData_XmlModelFormatterTools::PasteIndex (anElement, X::PMIPlaneString(), thePlane);
}

void ModelData_XmlModelFormatter::BeginPMIGraphicalElementComponents (unsigned long theCount)
{
    // The count is set on the graphical element itself and no new level is entered, so this Begin
    // has no matching End.
    X::PasteTo (CurrentElement(), X::SizeString(), theCount);
}

// Adds no element for the component itself: the outline's own element goes directly below the
// graphical element. A null outline writes nothing at all.
void ModelData_XmlModelFormatter::WritePMIComponent (const ModelData_PMIOutlinedComponent& theComponent)
{
    const ModelData_PMIOutline anOutline = theComponent.Outline();
    if (!anOutline.IsNull()) {
        PMIOutlineFormatter aFormatter (this);
        anOutline.Accept (aFormatter);
    }
}

void ModelData_XmlModelFormatter::WritePMIComponent (const ModelData_PMITextComponent& theComponent)
{
    LDOM_Element anElement = CreateAndEnterElement (X::PMITextComponentString());
    X::PasteTo (anElement, X::TextString(), theComponent.Text());
    X::PasteTo (anElement, X::FontSizeString(), theComponent.FontSize());
    const ModelData_Point2d anOrigin = theComponent.TextOrigin();
    X::PasteTo (anElement, X::OriginString(), gp_XY (anOrigin.X(), anOrigin.Y()));
    // The text element is still entered at this point, so the visitor places the outline inside it
    // and not beside it. It has to be left only afterwards.
    const ModelData_PMIOutline anOutline = theComponent.Outline();
    if (!anOutline.IsNull()) {
        PMIOutlineFormatter aFormatter (this);
        anOutline.Accept (aFormatter);
    }
    LeaveElement();
}

void ModelData_XmlModelFormatter::WritePMIComponent (const ModelData_PMITriangulatedComponent& theComponent)
{
    // A missing triangle set or missing geometry is found before the element is created, so no
    // empty component is left in the tree. The cast below is unchecked and relies on the triangle
    // set's implementation deriving from the vertex set's.
    const ModelData_IndexedTriangleSet aSet = theComponent.TriangleSet();
    if (aSet.IsNull()) {
        return;
    }
    const opencascade::handle<X3DRendering_X3DGeometryNode>& aNode =
        static_cast<ModelData_PolyVertexSetImpl*> (aSet.Impl())->Geometry();
    if (aNode.IsNull()) {
        return;
    }
    LDOM_Element anElement = Output().myDocument.createElement (X::PMITriangulatedComponentString());
    CurrentElement().appendChild (anElement);
    Write (*aNode, anElement);
}

// These three take one level each and run from the innermost outwards. They lie inside the PMI
// table, so they use LeaveElement even when the table has its own partition, which only
// EndPMITable may close.
void ModelData_XmlModelFormatter::EndPMIGraphicalElement() { LeaveElement(); }
void ModelData_XmlModelFormatter::EndPMIData() { LeaveElement(); }
void ModelData_XmlModelFormatter::EndPMIDataItems() { LeaveElement(); }

void ModelData_XmlModelFormatter::BeginPMISavedViewItems (unsigned long theCount)
{
    LDOM_Element anElement = CreateAndEnterElement (X::PMISavedViewsString());
    X::PasteTo (anElement, X::SizeString(), theCount);
}

void ModelData_XmlModelFormatter::Write (const ModelData_PMISavedView& theView, const IndexList& theGraphicalElements)
{
    // The view is entered and not just attached, because the camera adds itself to the current
    // element.
    LDOM_Element anElement = CreateAndEnterElement (theView, X::PMISavedViewString());
    X::PasteTo (anElement, X::VersionString(), ModelData_XmlModelFormatterTools::THE_PMI_ITEM_VERSION);
    ModelData_XmlModelFormatterTools::PasteIndices (anElement, X::RefsString(), theGraphicalElements);
    Write (theView.Camera());
    LeaveElement();
}

void ModelData_XmlModelFormatter::Write (const ModelData_PMICamera& theCamera)
{
    LDOM_Element anElement = CreateElement (theCamera, X::PMICameraString());
    CurrentElement().appendChild (anElement);
    // A null camera still leaves an empty element behind, so a view has a camera element either
    // way, and one without attributes means that no camera was set.
    if (theCamera.IsNull()) {
        return;
    }
    const ModelData_Point& aLocation = theCamera.Location();
    const ModelData_Point& aTarget = theCamera.TargetPoint();
    const ModelData_Direction& anUp = theCamera.UpDirection();
    ModelData_XmlModelFormatterTools::PasteXYZ (anElement, X::LocationString(), aLocation.X(), aLocation.Y(), aLocation.Z());
    ModelData_XmlModelFormatterTools::PasteXYZ (anElement, X::TargetString(), aTarget.X(), aTarget.Y(), aTarget.Z());
    ModelData_XmlModelFormatterTools::PasteXYZ (anElement, X::UpString(), anUp.X(), anUp.Y(), anUp.Z());
}

void ModelData_XmlModelFormatter::EndPMISavedViewItems() { LeaveElement(); }

void ModelData_XmlModelFormatter::BeginPMIPlanes (unsigned long theCount)
{
    LDOM_Element anElement = CreateAndEnterElement (X::PMIPlanesString());
    X::PasteTo (anElement, X::SizeString(), theCount);
}

void ModelData_XmlModelFormatter::Write (const ModelData_PMIPlane& thePlane, const int& theIndex, const IndexList& theGraphicalElements)
{
    LDOM_Element anElement = CreateElement (thePlane, theIndex, X::PMIPlaneString(), CurrentElement());
    X::PasteTo (anElement, X::VersionString(), ModelData_XmlModelFormatterTools::THE_PMI_ITEM_VERSION);
    ModelData_XmlModelFormatterTools::PasteIndices (anElement, X::ElementsString(), theGraphicalElements);
    // The index and the list of graphical elements are already written at this point. A plane
    // without geometry thus keeps its links and only lacks a position.
    if (thePlane.IsNull()) {
        return;
    }
    const ModelData_Plane aSurface = thePlane.Plane();
    if (aSurface.IsNull()) {
        return;
    }
    const ModelData_Axis3Placement& aPosition = aSurface.Position();
    const ModelData_Point& aLocation = aPosition.Location();
    // Only the X and Y directions are stored along with the location; the third direction of the
    // placement is not written.
    const ModelData_Direction& anX = aPosition.XDirection();
    const ModelData_Direction& anY = aPosition.YDirection();
    ModelData_XmlModelFormatterTools::PasteXYZ (anElement, X::LocationString(), aLocation.X(), aLocation.Y(), aLocation.Z());
    ModelData_XmlModelFormatterTools::PasteXYZ (anElement, X::XAxisString(), anX.X(), anX.Y(), anX.Z());
    ModelData_XmlModelFormatterTools::PasteXYZ (anElement, X::YAxisString(), anY.X(), anY.Y(), anY.Z());
}

void ModelData_XmlModelFormatter::EndPMIPlanes() { LeaveElement(); }

void ModelData_XmlModelFormatter::EndPMITable()
{
    LeaveElementOrPartition();
}

// --- PMI outlines --------------------------------------------------------------------------------

void ModelData_XmlModelFormatter::PMIOutlineFormatter::operator() (const ModelData_PMIPolyOutline& theOutline)
{
    // A null line set adds no element. Otherwise the polylines become child elements when text
    // polygons are enabled, or a single encoded blob when they are not.
    const ModelData_PolyLineSet aSet = theOutline.LineSet();
    if (aSet.IsNull()) {
        return;
    }
    LDOM_Element anElement = myFormatter->Output().myDocument.createElement (X::PMIPolyOutineComponentString());
    myFormatter->CurrentElement().appendChild (anElement);
    ModelData_PolyLineSetStorage<ModelData_PolyLineSet> aStorage (aSet);
    if (ModelData_XmlModelFormatterTools::IsTextPoly()) {
        aStorage.StoreXML (myFormatter->Output().myDocument, anElement);
        return;
    }
    std::string aBlob;
    if (aStorage.Store (aBlob)) {
        myFormatter->AddBlob (anElement, aBlob);
    }
}

void ModelData_XmlModelFormatter::PMIOutlineFormatter::operator() (const ModelData_PMIPoly2dOutline& theOutline)
{
    const ModelData_PolyLine2dSet aSet = theOutline.LineSet();
    if (aSet.IsNull()) {
        return;
    }
    LDOM_Element anElement = myFormatter->Output().myDocument.createElement (X::PMIPoly2dOutineComponentString());
    myFormatter->CurrentElement().appendChild (anElement);
    ModelData_PolyLineSetStorage<ModelData_PolyLine2dSet> aStorage (aSet);
    // Follows the same setting as the 3D polylines, so both kinds of polyline in a file have the
    // same form.
    if (ModelData_XmlModelFormatterTools::IsTextPoly()) {
        aStorage.StoreXML (myFormatter->Output().myDocument, anElement);
        return;
    }
    std::string aBlob;
    if (aStorage.Store (aBlob)) {
        myFormatter->AddBlob (anElement, aBlob);
    }
}

namespace ModelData_XmlModelFormatterTools {

// Serves both 3D and 2D curves. The curve type has to be named in the call, since it cannot be
// deduced from the outline, which only needs to offer NumberOfCurves and Curve.
template <typename TheCurve, typename TheOutline>
void WriteCurves (const TheOutline& theOutline, ModelData_DataStorage::ProcessingLevel theLevel, std::string& theBlob)
{
    const bool isText = IsTextBRep();
    // Text output can stand in XML as it is and stays raw, ignoring theLevel. The coded form is
    // binary and needs the level passed by the caller, which is Base64 according to Settings.
    ModelData_CurveSetStorage<TheCurve> aStorage (isText ? ModelData_DataStorage::Text : ModelData_DataStorage::Codec,
                                                  isText ? ModelData_DataStorage::Raw : theLevel);
    for (size_t i = 0; i < theOutline.NumberOfCurves(); ++i) {
        aStorage.Add (theOutline.Curve (i));
    }
    // Clearing the blob makes sure that a failed attempt does not leave a partial set of curves in
    // the file.
    if (!aStorage.Store (theBlob)) {
        theBlob.clear();
    }
}

} // namespace ModelData_XmlModelFormatterTools

void ModelData_XmlModelFormatter::PMIOutlineFormatter::operator() (const ModelData_PMICurveOutline& theOutline)
{
    // The element is attached before the curves are encoded, so an outline whose curves could not
    // be stored still appears, with an empty text. The form follows the B-rep text setting, not
    // the one used for polylines.
    LDOM_Element anElement = myFormatter->Output().myDocument.createElement (X::PMICurveOutineComponentString());
    myFormatter->CurrentElement().appendChild (anElement);
    std::string aBlob;
    ModelData_XmlModelFormatterTools::WriteCurves<ModelData_Curve> (theOutline, myFormatter->Settings().ProcessingLevel, aBlob);
    myFormatter->AddBlob (anElement, aBlob);
}

void ModelData_XmlModelFormatter::PMIOutlineFormatter::operator() (const ModelData_PMICurve2dOutline& theOutline)
{
    LDOM_Element anElement = myFormatter->Output().myDocument.createElement (X::PMICurve2dOutineComponentString());
    myFormatter->CurrentElement().appendChild (anElement);
    std::string aBlob;
    ModelData_XmlModelFormatterTools::WriteCurves<ModelData_Curve2d> (theOutline, myFormatter->Settings().ProcessingLevel, aBlob);
    myFormatter->AddBlob (anElement, aBlob);
}

// Enters an element for the composite, so the outlines visited before the matching VisitLeave
// become its children. Composites within composites nest in the same way, one level of the stack
// for each.
bool ModelData_XmlModelFormatter::PMIOutlineFormatter::VisitEnter (const ModelData_PMICompositeOutline& theOutline)
{
    LDOM_Element anElement = myFormatter->CreateAndEnterElement (X::PMICompositeOutineComponentString());
    X::PasteTo (anElement, X::SizeString(), static_cast<unsigned long> (theOutline.NumberOfOutlines()));
    return true;
}

// Undoes the entry made in VisitEnter. Without it, whatever is written after the composite would
// end up inside it.
void ModelData_XmlModelFormatter::PMIOutlineFormatter::VisitLeave (const ModelData_PMICompositeOutline&)
{
    myFormatter->LeaveElement();
}

} // namespace internal
} // namespace velto
