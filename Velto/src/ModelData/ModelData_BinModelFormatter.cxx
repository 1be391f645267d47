/*
 * Serialises a model to a single binary stream in which places whose final value is not yet known
 * are reserved first and patched later by seeking back. WriteHeader reserves the directory,
 * BeginPartition reserves a record table, BeginCount reserves an entry count, and DoCloseFile,
 * EndPartition and EndCount fill them in, so each Begin call needs its matching End call and the
 * header has to come first. Records go straight to the file, except property items, which gather
 * in a memory buffer and are stored as one blob. A refused record clears myIsRecordOpen, and the
 * nested writers then stay silent until the next record is accepted. Failures are collected in
 * myIsFailed and reported when the file closes.
 */
#include <ModelData_BinModelFormatter.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BaseObjectImpl.hxx>
#include <ModelData_BinFormatHelper.hxx>
#include <ModelData_BinTransformation.hxx>
#include <ModelData_Box.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_ColorObject.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_LineProperties.hxx>
#include <ModelData_MaterialObject.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyPointSet.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyVertexSet.hxx>
#include <ModelData_X3DStorage.hxx>
#include <ModelData_XmlFormatHelper.hxx>

#include <ModelAlgo_BRepMesherParameters.hxx>

#include <X3DRendering_X3DGeometryNode.hxx>

#include <Base_Logger.hxx>
#include <Base_OFStream.hxx>

#include <cstdio>

namespace velto {
namespace internal {

namespace ModelData_BinModelFormatterTools {

//! Partitions the binary form stores in its directory.
const int THE_DIRECTORY_SIZE = 10;

//! Version of a partition, of shape data and of polygonal records.
const int16_t THE_PARTITION_VERSION = 1;

// First byte of a scene graph record. It decides what comes next: a list of representations, a
// list of children, or a reference with an optional transformation. The values are stored in
// files, so they must not be renumbered.
enum ElementKind : uint8_t { PartKind = 1, AssemblyKind = 2, InstanceKind = 3 };

// Type byte stored between a property's name and its value. No value size is stored, so a reader
// has to derive it from this code: an IntCode value takes 4 bytes, a PointCode value 24 and a
// BoxCode value 48.
enum PropertyCode : uint8_t
{
    IntCode = 3, LongCode = 4, FloatCode = 5, DoubleCode = 6, StringCode = 8, TimeCode = 9, BoxCode = 10, PointCode = 11
};

//! Kind byte of a vertex-set entry; 0 for a vertex set the form cannot hold.
uint8_t VertexSetKind (const ModelData_PolyVertexSet& theSet)
{
    // Type ids are compared for equality, so a set type with an id other than these three falls
    // through to 0, and the vertex-set Write leaves it out.
    const int anId = theSet.TypeId();
    if (anId == ModelData_IndexedTriangleSet::GetTypeId()) {
        return 3;
    }
    if (anId == ModelData_PolyPointSet::GetTypeId()) {
        return 1;
    }
    if (anId == ModelData_PolyLineSet::GetTypeId()) {
        return 2;
    }
    return 0;
}

} // namespace ModelData_BinModelFormatterTools

namespace BMF = ModelData_BinModelFormatterTools;

// Keep the text within 79 characters: WriteHeader formats it into an 81-byte buffer, and with 80
// characters or more the closing line feed would be cut off.
const char* ModelData_BinModelFormatter::Signature()
{
    return "CAD Tornavell Model";
}

// A position of -1 means that nothing has been reserved yet. DoCloseFile relies on it to reject a
// file whose header was never written.
ModelData_BinModelFormatter::ModelData_BinModelFormatter()
: myDirectory (BMF::THE_DIRECTORY_SIZE, 0),
  myDirectoryPosition (-1),
  myTablePosition (-1),
  myRecordIndex (0),
  myIsPartitionOpen (false),
  myIsRecordOpen (false),
  myItemCount (0),
  myIsFailed (false)
{}

// Defined here rather than in the header because myFile is a unique_ptr to Base_OFStream, which
// the header only forward-declares; destroying it needs the complete type.
ModelData_BinModelFormatter::~ModelData_BinModelFormatter()
{}

// These values have to agree with the methods below: providers are kept because the provider
// methods write entries, and presentations are off because their methods are empty.
ModelData_FormatterSettings ModelData_BinModelFormatter::Settings() const
{
    FormatterSettings aSettings;
    aSettings.Format = 1;
    aSettings.FormatterVersion = 0;
    aSettings.KeepsProviders = true;
    aSettings.WritesShapeData = true;
    aSettings.ProcessingLevel = ModelData_DataStorage::Compressed;
    aSettings.WritesPresentations = false;
    aSettings.Flags = 0;
    return aSettings;
}

// Dereferences myFile, so it may be called only between DoOpenFile and the end of DoCloseFile.
std::ostream& ModelData_BinModelFormatter::Out()
{
    return myFile->Stream();
}

// Stores sizeof (T) bytes, so the declared type of the argument fixes the width of the field in
// the file. This is why callers copy plain int values into int32_t first; changing the type of a
// variable passed here changes the format.
template <typename T>
void ModelData_BinModelFormatter::Put (const T& theValue)
{
    ModelData_BinFormatHelper::FormatBuffer (&theValue, sizeof (T), Out());
}

// Logs only the first problem, so one cause does not flood the log, but does not stop the writing.
// The flag makes DoCloseFile return false at the end.
void ModelData_BinModelFormatter::Fail (const char* theWhat)
{
    if (!myIsFailed) {
        VELTO_LOG_ERROR ("Native binary writer: " << theWhat);
    }
    myIsFailed = true;
}

// When opening fails, myFile still holds the stream object, so DoCloseFile gets past its null
// check and returns false through IsOpen.
bool ModelData_BinModelFormatter::DoOpenFile (const Base_UTF16String& thePath)
{
    myFile.reset (new Base_OFStream (thePath));
    return myFile->IsOpen();
}

// Completes the file by writing the real partition offsets over the zeros that WriteHeader
// reserved. It must come after the last EndPartition, because the write position is left behind
// the directory, not at the end of the file.
bool ModelData_BinModelFormatter::DoCloseFile()
{
    if (!myFile) {
        return false;
    }
    bool isWritten = myFile->IsOpen();
    if (isWritten && myDirectoryPosition >= 0) {
        Out().seekp (myDirectoryPosition);
        ModelData_BinFormatHelper::Format (myDirectory, Out());
    }
    Out().flush();
    // Stream errors are sticky, so this one test after the flush also catches a write that failed
    // much earlier.
    if (!Out().good()) {
        VELTO_LOG_ERROR ("Native binary writer: the file could not be written completely");
        isWritten = false;
    }
    // The stream is released on success and on failure alike, so a second call finds no file and
    // returns false.
    myFile.reset();
    // Success needs all three: the stream stayed good, no Fail call was made and a header was
    // written.
    return isWritten && !myIsFailed && myDirectoryPosition >= 0;
}

void ModelData_BinModelFormatter::WriteHeader (int theVersion, const ModelData_FileModel::Header& theHeader)
{
    char aSignature[81];
    // The 19-character signature gets 60 spaces and a line feed, which makes 80 characters; the
    // 81st byte of the buffer holds the terminating zero and is not written to the file.
    std::snprintf (aSignature, sizeof (aSignature), "%-79s\n", Signature());
    ModelData_BinFormatHelper::FormatBuffer (aSignature, 80, Out());
    const int32_t aVersion = theVersion;
    Put (aVersion);
    Put (theHeader.FormatterVersion);
    Put (theHeader.CreationTime);
    ModelData_BinFormatHelper::Format (theHeader.Generator, Out());
    ModelData_BinFormatHelper::Format (theHeader.Name, Out());
    ModelData_BinFormatHelper::Format (theHeader.TableSizes, Out());

    // Remembered so that DoCloseFile can come back. The directory is written again with the same
    // ten entries and so covers exactly the same bytes. A slot whose partition is never begun
    // keeps offset 0.
    myDirectoryPosition = Out().tellp();
    myDirectory.assign (BMF::THE_DIRECTORY_SIZE, 0);
    ModelData_BinFormatHelper::Format (myDirectory, Out());
}

// --- partitions ------------------------------------------------------------

void ModelData_BinModelFormatter::BeginPartition (int theSlot, unsigned long theCount)
{
    if (myIsPartitionOpen) {
        Fail ("a partition began inside another one");
        // Closing the earlier partition saves its table before myRecordTable and myTablePosition
        // are reused; otherwise its records would keep zero offsets.
        EndPartition();
    }
    myDirectory[theSlot] = Out().tellp();
    Put (BMF::THE_PARTITION_VERSION);
    myTablePosition = Out().tellp();
    myRecordTable.assign (theCount, 0);
    ModelData_BinFormatHelper::Format (myRecordTable, Out());
    myRecordIndex = 0;
    myIsPartitionOpen = true;
    myIsRecordOpen = false;
}

// Every record writer calls this before its first byte, because the current write position becomes
// the record's offset. On false the caller must return without writing, or stray bytes would end
// up behind the previous record.
bool ModelData_BinModelFormatter::AddToPartition()
{
    if (!myIsPartitionOpen || myRecordIndex >= static_cast<int64_t> (myRecordTable.size())) {
        // The table's room was reserved from the announced count; a record
        // beyond it would have no offset, and growing the table would
        // overwrite the records already behind it.
        Fail ("more records than the partition announced; the extra ones are not written");
        myIsRecordOpen = false;
        return false;
    }
    // Offsets are absolute file positions, not relative to the partition.
    myRecordTable[static_cast<size_t> (myRecordIndex++)] = Out().tellp();
    myIsRecordOpen = true;
    return true;
}

// Goes back to fill in the table, then returns to the end so that the next partition is appended.
// Does nothing when no partition is open, so a repeated call is harmless.
void ModelData_BinModelFormatter::EndPartition()
{
    if (!myIsPartitionOpen) {
        return;
    }
    // Fewer records than announced (a cancelled write) leave the rest of the
    // table's room unused; the count says how many offsets are valid. The
    // scene graph always gets all its records, so its roots follow the table.
    const std::streamoff anEnd = Out().tellp();
    Out().seekp (myTablePosition);
    const int32_t aCount = static_cast<int32_t> (myRecordIndex);
    Put (aCount);
    // Overwrites only the offsets in use. With 5 records announced and 3 written, the count
    // becomes 3 and 24 bytes are rewritten, leaving 16 zero bytes before the first record. This
    // depends on Format storing a vector as a 32-bit count followed by the 64-bit offsets.
    ModelData_BinFormatHelper::FormatBuffer (myRecordTable.data(), static_cast<size_t> (myRecordIndex) * sizeof (int64_t), Out());
    Out().seekp (anEnd);
    myRecordTable.clear();
    myRecordIndex = 0;
    myIsPartitionOpen = false;
    myIsRecordOpen = false;
}

// Reserves four bytes for a count of the entries that follow. Without an open record the position
// stays -1, which makes the entry writers and EndCount do nothing. All entry lists share
// myEntries, so one list must be ended before another begins.
void ModelData_BinModelFormatter::BeginCount (CountSlot& theSlot)
{
    if (!myIsRecordOpen) {
        theSlot.myPosition = -1;
        return;
    }
    theSlot.myPosition = Out().tellp();
    theSlot.myCount = 0;
    Put (theSlot.myCount);
}

void ModelData_BinModelFormatter::EndCount (CountSlot& theSlot)
{
    if (theSlot.myPosition < 0) {
        return;
    }
    const std::streamoff anEnd = Out().tellp();
    Out().seekp (theSlot.myPosition);
    Put (theSlot.myCount);
    Out().seekp (anEnd);
    // Closes the slot, so an entry that arrives outside a Begin/End pair is dropped instead of
    // being written without being counted.
    theSlot.myPosition = -1;
}

// --- common fields -----------------------------------------------------------

void ModelData_BinModelFormatter::WriteObject (const ModelData_BaseObject& theObject, int theIndex)
{
    const int32_t anIndex = theIndex;
    Put (anIndex);
    ModelData_BinFormatHelper::Format (theObject.Name(), Out());
    const boost::uuids::uuid aGuid = theObject.IsNull() ? boost::uuids::uuid() : theObject.Impl()->Guid();
    const uint8_t hasGuid = aGuid.is_nil() ? 0 : 1;
    Put (hasGuid);
    if (hasGuid) {
        ModelData_BinFormatHelper::FormatBuffer (aGuid.data, 16, Out());
    }
}

// A 32-bit count, then the 32-bit values. An empty list still writes its count of 0, so the fields
// after it stay in place.
void ModelData_BinModelFormatter::WriteList (const IndexList& theList)
{
    const int32_t aCount = static_cast<int32_t> (theList.size());
    Put (aCount);
    for (int anIndex : theList) {
        const int32_t aValue = anIndex;
        Put (aValue);
    }
}

void ModelData_BinModelFormatter::WriteAttributes (int theAppearance, int theProperties, const IndexList& theLayers)
{
    const int32_t anAppearance = theAppearance, aProperties = theProperties;
    Put (anAppearance);
    Put (aProperties);
    WriteList (theLayers);
}

void ModelData_BinModelFormatter::WriteRef (const ModelData_ShapeStorage::RefType& theRef)
{
    // The mask keeps the two low bits, so the cast yields one of the four TopAbs_Orientation
    // values; a raw 5, for example, becomes 1, TopAbs_REVERSED. It is stored as a single letter.
    const char aLetter = ModelData_XmlFormatHelper::Orientation (static_cast<TopAbs_Orientation> (theRef.myOrientation & 3));
    Put (aLetter);
    Put (theRef.myShape);
    Put (theRef.myLocation);
}

void ModelData_BinModelFormatter::WriteParameters (const ModelAlgo_BRepMesherParameters& theParameters)
{
    const uint8_t isMerged = theParameters.MergeFaceSets() ? 1 : 0;
    const uint8_t aGranularity = static_cast<uint8_t> (theParameters.GetGranularity());
    Put (isMerged);
    Put (aGranularity);
    // The deflections follow only for Custom. A reader has to look at the granularity byte first
    // to know whether three more fields are present.
    if (theParameters.GetGranularity() == ModelAlgo_BRepMesherParameters::Custom) {
        const uint8_t isRelative = theParameters.IsRelativeChordalDeflection() ? 1 : 0;
        Put (isRelative);
        Put (theParameters.ChordalDeflection());
        Put (theParameters.AngularDeflection());
    }
}

void ModelData_BinModelFormatter::WriteBlob (const std::string& theBlob)
{
    const int32_t aLength = static_cast<int32_t> (theBlob.size());
    Put (aLength);
    ModelData_BinFormatHelper::FormatBuffer (theBlob.data(), theBlob.size(), Out());
}

// --- scene graph -------------------------------------------------------------

void ModelData_BinModelFormatter::BeginSceneGraph (const IndexList& theRoots, unsigned long theCount)
{
    BeginPartition (ModelData_FileModel::SceneGraphElements, theCount);
    // The roots belong to no record and have no offset of their own; they are found by position,
    // right behind the record table.
    WriteList (theRoots);
}

void ModelData_BinModelFormatter::WritePart (const ModelData_Part& thePart, const int& theIndex,
                                             const ModelData_FileModel::SGEAttributes& theAttributes,
                                             const IndexList& theRepresentations)
{
    // A refused part leaves no bytes at all. The same check opens every other record writer.
    if (!AddToPartition()) {
        return;
    }
    Put (static_cast<uint8_t> (BMF::PartKind));
    WriteList (theRepresentations);
    WriteObject (thePart, theIndex);
    WriteAttributes (theAttributes.Appearance, theAttributes.Properties, theAttributes.Layers);
}

void ModelData_BinModelFormatter::WriteAssembly (const ModelData_Assembly& theAssembly, const int& theIndex,
                                                 const ModelData_FileModel::SGEAttributes& theAttributes,
                                                 const IndexList& theChildren)
{
    if (!AddToPartition()) {
        return;
    }
    Put (static_cast<uint8_t> (BMF::AssemblyKind));
    WriteList (theChildren);
    WriteObject (theAssembly, theIndex);
    WriteAttributes (theAttributes.Appearance, theAttributes.Properties, theAttributes.Layers);
}

// Unlike parts and assemblies, an instance stores one reference index instead of a list, then a
// flag byte and, if that is 1, the encoded transformation of fixed size.
void ModelData_BinModelFormatter::WriteInstance (const ModelData_Instance& theInstance, const int& theIndex,
                                                 const ModelData_FileModel::SGEAttributes& theAttributes,
                                                 const int& theReference)
{
    if (!AddToPartition()) {
        return;
    }
    Put (static_cast<uint8_t> (BMF::InstanceKind));
    const int32_t aReference = theReference;
    Put (aReference);
    const uint8_t hasTransformation = theInstance.HasTransformation() ? 1 : 0;
    Put (hasTransformation);
    if (hasTransformation) {
        char aBytes[ModelData_BinTransformation::Size];
        ModelData_BinTransformation::Encode (theInstance.Transformation(), aBytes);
        ModelData_BinFormatHelper::FormatBuffer (aBytes, sizeof (aBytes), Out());
    }
    WriteObject (theInstance, theIndex);
    WriteAttributes (theAttributes.Appearance, theAttributes.Properties, theAttributes.Layers);
}

void ModelData_BinModelFormatter::EndSceneGraph()
{
    EndPartition();
}

// --- colours, materials, appearances, layers ---------------------------------------

void ModelData_BinModelFormatter::BeginColors (unsigned long theCount)
{
    BeginPartition (ModelData_FileModel::Colors, theCount);
}

void ModelData_BinModelFormatter::Write (const ModelData_ColorObject& theColor, const int& theIndex)
{
    if (!AddToPartition()) {
        return;
    }
    WriteObject (theColor, theIndex);
    // A null colour object is stored with the default colour, so the record always has its 16
    // bytes of RGBA floats.
    const ModelData_Color aColor = theColor.IsNull() ? ModelData_Color() : theColor.Get();
    const float aValues[4] = { aColor.R(), aColor.G(), aColor.B(), aColor.A() };
    ModelData_BinFormatHelper::FormatBuffer (aValues, sizeof (aValues), Out());
}

void ModelData_BinModelFormatter::EndColors()
{
    EndPartition();
}

void ModelData_BinModelFormatter::BeginMaterials (unsigned long theCount)
{
    BeginPartition (ModelData_FileModel::Materials, theCount);
}

void ModelData_BinModelFormatter::Write (const ModelData_MaterialObject& theMaterial, const int& theIndex)
{
    if (!AddToPartition()) {
        return;
    }
    WriteObject (theMaterial, theIndex);
    const ModelData_Material aMaterial = theMaterial.IsNull() ? ModelData_Material() : theMaterial.Value();
    // The order ambient, diffuse, specular, emission is part of the format: 4 colours of 16 bytes
    // each, 64 in all, followed by the shininess. The pointers refer into the local aMaterial,
    // which lives until the loop is done.
    for (const ModelData_Color* aColor : { &aMaterial.AmbientColor(), &aMaterial.DiffuseColor(),
                                           &aMaterial.SpecularColor(), &aMaterial.EmissionColor() }) {
        const float aValues[4] = { aColor->R(), aColor->G(), aColor->B(), aColor->A() };
        ModelData_BinFormatHelper::FormatBuffer (aValues, sizeof (aValues), Out());
    }
    Put (aMaterial.Shininess());
}

void ModelData_BinModelFormatter::EndMaterials()
{
    EndPartition();
}

void ModelData_BinModelFormatter::BeginAppearances (unsigned long theCount)
{
    BeginPartition (ModelData_FileModel::Appearances, theCount);
}

// The list of textures is ignored, in line with the empty texture methods. The colour and the
// material are stored as indices.
void ModelData_BinModelFormatter::Write (const ModelData_Appearance& theAppearance, const int& theIndex,
                                         const int& theGenericColor, const int& theMaterial, const IndexList&)
{
    if (!AddToPartition()) {
        return;
    }
    WriteObject (theAppearance, theIndex);
    // The condition groups as (not null and has line properties) ? 1 : 0, so a null appearance is
    // never asked for its line.
    const uint8_t hasLine = !theAppearance.IsNull() && theAppearance.HasLineProperties() ? 1 : 0;
    Put (hasLine);
    if (hasLine) {
        const ModelData_LineProperties& aLine = theAppearance.LineProperties();
        const int32_t aType = static_cast<int32_t> (aLine.Type());
        Put (aType);
        Put (aLine.WidthScaleFactor());
    }
    const int32_t aColor = theGenericColor, aMaterial = theMaterial;
    Put (aColor);
    Put (aMaterial);
}

void ModelData_BinModelFormatter::EndAppearances()
{
    EndPartition();
}

void ModelData_BinModelFormatter::BeginLayers (unsigned long theCount)
{
    BeginPartition (ModelData_FileModel::Layers, theCount);
}

// The element list is not stored. Membership is kept from the other side, in the layer lists that
// WriteAttributes adds to scene elements and subshapes. A null layer is stored as not visible.
void ModelData_BinModelFormatter::Write (const ModelData_Layer& theLayer, const int& theIndex, const IndexList&)
{
    if (!AddToPartition()) {
        return;
    }
    WriteObject (theLayer, theIndex);
    const uint8_t isVisible = !theLayer.IsNull() && theLayer.IsVisible() ? 1 : 0;
    Put (isVisible);
}

void ModelData_BinModelFormatter::EndLayers()
{
    EndPartition();
}

// --- B-reps ----------------------------------------------------------------------

void ModelData_BinModelFormatter::BeginBReps (unsigned long theCount)
{
    BeginPartition (ModelData_FileModel::BReps, theCount);
}

// Only starts the record; the shape data and the subshapes are appended by later calls. The GUID
// argument is unused because WriteObject takes the GUID from the object itself.
void ModelData_BinModelFormatter::BeginBRep (const ModelData_BRepRepresentation& theRep, const int& theIndex,
                                             const boost::uuids::uuid&)
{
    if (!AddToPartition()) {
        return;
    }
    WriteObject (theRep, theIndex);
}

// Stores the bytes as they are received: unlike vertex sets and property items, nothing is
// compressed here. The references to the bodies follow the blob.
void ModelData_BinModelFormatter::WriteShapeData (const RefVector& theBodies, const char* theData, unsigned long theSize)
{
    if (!myIsRecordOpen) {
        return;
    }
    Put (BMF::THE_PARTITION_VERSION);
    // The length is passed explicitly because binary data may contain zero bytes, at which a plain
    // C string would end.
    WriteBlob (std::string (theData, theSize));
    const int32_t aCount = static_cast<int32_t> (theBodies.size());
    Put (aCount);
    for (const ModelData_ShapeStorage::RefType& aRef : theBodies) {
        WriteRef (aRef);
    }
}

// The announced number is ignored; EndSubshapes stores the number of entries that Write really
// added.
void ModelData_BinModelFormatter::BeginSubshapes (unsigned long)
{
    BeginCount (myEntries);
}

// Adds one subshape entry. The counter goes up only after all fields are out, and it must do so
// once per entry, or a reader would lose its place in the record.
void ModelData_BinModelFormatter::Write (const ModelData_ShapeStorage::RefType& theRef, ModelData_ShapeType theType,
                                         const Base_UTF16String& theName,
                                         const ModelData_FileModel::ShapeAttributes& theAttributes)
{
    if (myEntries.myPosition < 0) {
        return;
    }
    const int32_t aType = static_cast<int32_t> (theType);
    Put (aType);
    WriteRef (theRef);
    ModelData_BinFormatHelper::Format (theName, Out());
    WriteAttributes (theAttributes.Appearance.Index, theAttributes.Properties.Index, theAttributes.Layers);
    ++myEntries.myCount;
}

void ModelData_BinModelFormatter::EndSubshapes()
{
    EndCount (myEntries);
}

void ModelData_BinModelFormatter::EndBReps()
{
    EndPartition();
}

// --- polygonal representations -------------------------------------------------------

void ModelData_BinModelFormatter::BeginPolys (unsigned long theCount)
{
    BeginPartition (ModelData_FileModel::Polys, theCount);
}

// Starts a polygonal record: common fields, a version and an optional set of mesher parameters
// behind a flag byte. Providers and vertex sets are appended by the calls that follow.
void ModelData_BinModelFormatter::BeginPoly (const ModelData_PolyRepresentation& theRep, const int& theIndex,
                                             const boost::shared_ptr<ModelAlgo_BRepMesherParameters>& theParameters,
                                             const boost::uuids::uuid&)
{
    if (!AddToPartition()) {
        return;
    }
    WriteObject (theRep, theIndex);
    Put (BMF::THE_PARTITION_VERSION);
    const uint8_t hasParameters = theParameters ? 1 : 0;
    Put (hasParameters);
    if (theParameters) {
        WriteParameters (*theParameters);
    }
}

void ModelData_BinModelFormatter::BeginPolyProviders (unsigned long)
{
    BeginCount (myEntries);
}

void ModelData_BinModelFormatter::WriteBRepTriangulationProvider (const int& theBRep,
                                                                  const ModelAlgo_BRepMesherParameters& theParameters)
{
    if (myEntries.myPosition < 0) {
        return;
    }
    // The leading byte tells the provider kinds apart: 1 here, 2 for bounding boxes and 3 for
    // validation properties. Each kind has its own fields and no stored length.
    Put (static_cast<uint8_t> (1));
    const int32_t aBRep = theBRep;
    Put (aBRep);
    WriteParameters (theParameters);
    ++myEntries.myCount;
}

void ModelData_BinModelFormatter::EndPolyProviders()
{
    EndCount (myEntries);
}

void ModelData_BinModelFormatter::BeginPolyShapeList (unsigned long)
{
    BeginCount (myEntries);
}

// Adds one vertex set with its geometry as a compressed blob. The geometry node must already be
// owned by a handle: the temporary handle made here raises and lowers its reference count, and
// would delete a node that nobody else holds.
void ModelData_BinModelFormatter::Write (const ModelData_PolyVertexSet& theSet, const int& theAppearance,
                                         const X3DRendering_X3DGeometryNode& theGeometry)
{
    if (myEntries.myPosition < 0) {
        return;
    }
    // A null set is given kind 0 as well, so it is reported and skipped just like an unsupported
    // type.
    const uint8_t aKind = theSet.IsNull() ? 0 : BMF::VertexSetKind (theSet);
    if (aKind == 0) {
        Fail ("a vertex set of a kind the binary form cannot hold is left out");
        return;
    }
    // The blob is made first: a node the storage cannot hold leaves no entry.
    ModelData_X3DStorage aStorage (opencascade::handle<X3DRendering_X3DGeometryNode> (&const_cast<X3DRendering_X3DGeometryNode&> (theGeometry)),
                                   ModelData_DataStorage::Compressed, true);
    std::string aBlob;
    if (!aStorage.Store (aBlob)) {
        Fail ("the geometry of a vertex set cannot be stored; the vertex set is left out");
        return;
    }
    Put (aKind);
    // No index is passed in for a vertex set, so -1 fills that field and the common layout is
    // kept.
    WriteObject (theSet, -1);
    const int32_t anAppearance = theAppearance;
    Put (anAppearance);
    WriteBlob (aBlob);
    ++myEntries.myCount;
}

void ModelData_BinModelFormatter::EndPolyShapeList()
{
    EndCount (myEntries);
}

void ModelData_BinModelFormatter::EndPolys()
{
    EndPartition();
}

// --- property tables -------------------------------------------------------------

void ModelData_BinModelFormatter::BeginProperties (unsigned long theCount)
{
    BeginPartition (ModelData_FileModel::PropertyTables, theCount);
}

void ModelData_BinModelFormatter::BeginPropertyTable (const ModelData_PropertyTable& theTable, const int& theIndex,
                                                      unsigned long, const boost::uuids::uuid&)
{
    if (!AddToPartition()) {
        return;
    }
    WriteObject (theTable, theIndex);
}

// Items are collected in memory because their count stands at the front of the data that gets
// compressed, and it could not be corrected afterwards inside the compressed blob. The zero
// written here reserves its four bytes.
void ModelData_BinModelFormatter::BeginPropertyItems (unsigned long)
{
    myItems.reset (new ModelData_StringStorage::StreamType (std::ios_base::in | std::ios_base::out | std::ios_base::binary));
    myItemCount = 0;
    ModelData_BinFormatHelper::FormatBuffer (&myItemCount, sizeof (myItemCount), *myItems);
}

// Appends name, type byte and raw value to the buffer, not to the file. T may be an array type:
// three doubles are taken by reference, so sizeof (T) is 24 and not the size of a pointer.
template <typename T>
void ModelData_BinModelFormatter::PutItem (const Base_UTF16String& theName, uint8_t theCode, const T& theValue)
{
    if (!myItems) {
        return;
    }
    ModelData_BinFormatHelper::Format (theName, *myItems);
    ModelData_BinFormatHelper::FormatBuffer (&theCode, 1, *myItems);
    ModelData_BinFormatHelper::FormatBuffer (&theValue, sizeof (T), *myItems);
    ++myItemCount;
}

void ModelData_BinModelFormatter::WriteProperty (const Base_UTF16String& theName, int theValue)
{
    const int32_t aValue = theValue;
    PutItem (theName, BMF::IntCode, aValue);
}

void ModelData_BinModelFormatter::WriteProperty (const Base_UTF16String& theName, long theValue)
{
    // Widened to 64 bits because long has 4 bytes on some platforms and 8 on others; the file
    // layout must not depend on that.
    const int64_t aValue = theValue;
    PutItem (theName, BMF::LongCode, aValue);
}

void ModelData_BinModelFormatter::WriteProperty (const Base_UTF16String& theName, float theValue)
{
    PutItem (theName, BMF::FloatCode, theValue);
}

void ModelData_BinModelFormatter::WriteProperty (const Base_UTF16String& theName, double theValue)
{
    PutItem (theName, BMF::DoubleCode, theValue);
}

void ModelData_BinModelFormatter::WriteProperty (const Base_UTF16String& theName, ModelData_PropertyTable::TimeType theValue)
{
    const int64_t aValue = static_cast<int64_t> (theValue.myValue);
    PutItem (theName, BMF::TimeCode, aValue);
}

// Does not go through PutItem, which would copy the bytes of the string object itself instead of
// its text. It therefore repeats the buffer check and the counting.
void ModelData_BinModelFormatter::WriteProperty (const Base_UTF16String& theName, const Base_UTF16String& theValue)
{
    if (!myItems) {
        return;
    }
    ModelData_BinFormatHelper::Format (theName, *myItems);
    const uint8_t aCode = BMF::StringCode;
    ModelData_BinFormatHelper::FormatBuffer (&aCode, 1, *myItems);
    ModelData_BinFormatHelper::Format (theValue, *myItems);
    ++myItemCount;
}

void ModelData_BinModelFormatter::WriteProperty (const Base_UTF16String& theName, const ModelData_Point& theValue)
{
    const double aValues[3] = { theValue.X(), theValue.Y(), theValue.Z() };
    PutItem (theName, BMF::PointCode, aValues);
}

void ModelData_BinModelFormatter::WriteProperty (const Base_UTF16String& theName, const ModelData_Box& theValue)
{
    const ModelData_Point& aMin = theValue.MinCorner();
    const ModelData_Point& aMax = theValue.MaxCorner();
    // Minimum corner first, then maximum corner, 48 bytes in total.
    const double aValues[6] = { aMin.X(), aMin.Y(), aMin.Z(), aMax.X(), aMax.Y(), aMax.Z() };
    PutItem (theName, BMF::BoxCode, aValues);
}

void ModelData_BinModelFormatter::EndPropertyItems()
{
    if (!myItems) {
        return;
    }
    // The count at the buffer's start is the number of items really written.
    myItems->seekp (0);
    // Replaces exactly the four reserved bytes; the items behind them stay as they are.
    ModelData_BinFormatHelper::FormatBuffer (&myItemCount, sizeof (myItemCount), *myItems);
    // The read position is separate from the write position and is set to the start, so that the
    // storage takes in the count as well as the items.
    myItems->seekg (0);
    std::string aBlob;
    {
        // The inner scope destroys the storage object before myItems is reset, so it cannot
        // outlive the stream it was given.
        ModelData_StringStorage aStorage (*myItems, ModelData_DataStorage::Compressed);
        aStorage.Store (aBlob);
    }
    myItems.reset();
    // The buffer is filled even if the table's record was refused; in that case the blob is
    // dropped here. For an accepted record a blob is written even with no items, and it then holds
    // a count of 0.
    if (myIsRecordOpen) {
        WriteBlob (aBlob);
    }
}

void ModelData_BinModelFormatter::BeginPropertyProviders (unsigned long)
{
    BeginCount (myEntries);
}

void ModelData_BinModelFormatter::WriteBoundingBoxProvider (const int& theElement)
{
    if (myEntries.myPosition < 0) {
        return;
    }
    Put (static_cast<uint8_t> (2));
    const int32_t anElement = theElement;
    Put (anElement);
    ++myEntries.myCount;
}

// The mask is stored before the element index, whereas a bounding box provider has the index
// directly after its kind byte.
void ModelData_BinModelFormatter::WriteValidationPropertyProvider (const int& theElement, int theMask)
{
    if (myEntries.myPosition < 0) {
        return;
    }
    Put (static_cast<uint8_t> (3));
    const int32_t aMask = theMask, anElement = theElement;
    Put (aMask);
    Put (anElement);
    ++myEntries.myCount;
}

void ModelData_BinModelFormatter::EndPropertyProviders()
{
    EndCount (myEntries);
}

void ModelData_BinModelFormatter::EndProperties()
{
    EndPartition();
}

} // namespace internal
} // namespace velto
