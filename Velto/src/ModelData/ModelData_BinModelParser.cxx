/*
 * Reads the sections of a native binary model file from one shared stream into lists of records.
 * ParseHeader has to come first, since it fills the directory of section offsets that the Parse
 * overloads jump by; it hands the version back to the caller, while the field readers branch on
 * myVersion. Most sections go through ReadRecords, which locks the stream, checks the section's
 * offset table and runs a callback at each record. Large payloads are skipped, and objects holding
 * the stream and a position stand in for them. Links between records stay plain integer indices.
 * An unreadable record is dropped, whereas a cut file or a bad offset table raises an exception.
 */
#include <ModelData_BinModelParser.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_BaseObjectImpl.hxx>
#include <ModelData_BinFormatHelper.hxx>
#include <ModelData_BinModelFormatter.hxx>
#include <ModelData_BinParserPropertyProvider.hxx>
#include <ModelData_BinTransformation.hxx>
#include <ModelData_BoundingBoxProvider.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_ColorObject.hxx>
#include <ModelData_DelayedDataBuffer.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_LineProperties.hxx>
#include <ModelData_MaterialObject.hxx>
#include <ModelData_PMITable.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyPointSet.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyRepresentationImpl.hxx>
#include <ModelData_Texture.hxx>
#include <ModelData_ValidationPropertyProvider.hxx>
#include <ModelData_X3DFactory.hxx>
#include <ModelData_XmlFormatHelper.hxx>

#include <ModelAlgo_BRepMesherParameters.hxx>

#include <BaseError_UnexpectedFormat.hxx>
#include <Base_IFStream.hxx>
#include <Base_Logger.hxx>
#include <Base_ProgressScope.hxx>
#include <Base_ProgressStatus.hxx>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <string>

namespace velto {
namespace internal {

namespace ModelData_BinModelParserTools {

// Number of records between two looks at the cancel flag, and also the size of one progress step.
const int THE_PROGRESS_STEP = 100;

//! The parser's reads run on the opening thread; the lock keeps them apart
//! from lazy loads of the same file that a caller might already start.
typedef std::lock_guard<std::mutex> StreamLock;

// The type of the variable passed in decides how many bytes are consumed, so callers declare
// int32_t, uint8_t and the like to match the file layout. The bool result lets reads be chained
// with &&, which stops at the first field that fails.
template <typename T>
bool Get (std::istream& theStream, T& theValue)
{
    return ModelData_BinFormatHelper::ParsePOD (theStream, theValue);
}

} // namespace ModelData_BinModelParserTools

namespace BMP = ModelData_BinModelParserTools;

// Measures the file by seeking to its end, then puts the stream back where it was. The size found
// here is the limit against which later offsets and payload lengths are checked.
ModelData_BinModelParser::ModelData_BinModelParser (const Base_UTF16String& theDirectory,
                                                    const std::shared_ptr<Base_IFStream>& theStream)
: ModelData_ModelParser (theDirectory), myStream (theStream), myFileSize (0)
{
    std::istream& anInput = In();
    anInput.clear();
    const std::streampos aStart = anInput.tellg();
    anInput.seekg (0, std::ios_base::end);
    const std::streamoff anEnd = anInput.tellg();
    // A failed tellg gives -1, which becomes size 0; MoveTo then refuses every offset.
    myFileSize = anEnd > 0 ? static_cast<int64_t> (anEnd) : 0;
    anInput.clear();
    // A start position that could not be told is replaced by the beginning of the file.
    anInput.seekg (aStart < 0 ? std::streampos (0) : aStart);
}

ModelData_BinModelParser::~ModelData_BinModelParser()
{}

// The stream and its read position are shared with the lazy loaders, so the section readers take
// the stream's mutex before they move it.
std::istream& ModelData_BinModelParser::In()
{
    return myStream->Stream();
}

// Offset 0 is refused because the signature stands there. A directory entry of 0 therefore makes
// BeginSection return false, and the section yields no records.
bool ModelData_BinModelParser::MoveTo (int64_t theOffset)
{
    if (theOffset <= 0 || theOffset >= myFileSize) {
        return false;
    }
    // An earlier read may have left eof or fail set, and seekg does nothing on a failed stream.
    In().clear();
    In().seekg (theOffset);
    return In().good();
}

// Fails in two ways: a wrong signature throws, as the file is of another kind, while a damaged
// header is logged and returns false. On success myDirectory holds at least NumberOfPartitions
// offsets, each inside the file or 0.
bool ModelData_BinModelParser::ParseHeader (int& theVersion, ModelData_FileModel::Header& theHeader)
{
    const BMP::StreamLock aLock (myStream->Mutex());
    std::istream& anInput = In();
    anInput.clear();
    anInput.seekg (0);

    // Every file that is not XML reaches this reader: one that does not
    // start with the signature line is not a native file at all.
    char aSignature[80];
    const size_t aLength = std::strlen (ModelData_BinModelFormatter::Signature());
    // The signature occupies a fixed block of 80 bytes, but only the length of the expected text
    // is compared, so whatever fills the rest of the block does not matter.
    if (!ModelData_BinFormatHelper::ParseBuffer (anInput, aSignature, sizeof (aSignature))
        || std::memcmp (aSignature, ModelData_BinModelFormatter::Signature(), aLength) != 0) {
        throw BaseError_UnexpectedFormat (Base_UTF16String (ModelData_BinModelFormatter::Signature()));
    }

    int32_t aVersion = -1;
    uint8_t aFormatterVersion = 0;
    int64_t aTime = -1;
    int32_t aSizeCount = 0;
    const bool isRead = BMP::Get (anInput, aVersion) && BMP::Get (anInput, aFormatterVersion) && BMP::Get (anInput, aTime)
                     && ModelData_BinFormatHelper::Parse (anInput, theHeader.Generator)
                     && ModelData_BinFormatHelper::Parse (anInput, theHeader.Name)
                     && ModelData_BinFormatHelper::ParseCount (anInput, sizeof (int32_t), aSizeCount);
    // Handed out before the result is checked, so the caller has it even when a later header field
    // cannot be read.
    theVersion = aVersion;
    if (!isRead) {
        VELTO_LOG_ERROR ("The native file is truncated or damaged: its header ends before its table sizes");
        return false;
    }
    theHeader.TableSizes.resize (static_cast<size_t> (aSizeCount));
    if (!ModelData_BinFormatHelper::ParseBuffer (anInput, theHeader.TableSizes.data(), theHeader.TableSizes.size() * sizeof (int32_t))) {
        VELTO_LOG_ERROR ("The native file is truncated or damaged: its table sizes cannot be read");
        return false;
    }
    theHeader.FormatterVersion = aFormatterVersion;
    theHeader.CreationTime = aTime;
    // A longer directory is accepted. A shorter one is refused because the sections are looked up
    // by slot number.
    if (!ModelData_BinFormatHelper::Parse (anInput, myDirectory) || myDirectory.size() < ModelData_FileModel::NumberOfPartitions) {
        VELTO_LOG_ERROR ("The native file is truncated or damaged: its partition directory cannot be read");
        return false;
    }
    // An offset of 0 passes this test on purpose of MoveTo, which later treats it as a section
    // with nothing to read.
    for (const int64_t anOffset : myDirectory) {
        if (anOffset < 0 || anOffset >= myFileSize) {
            VELTO_LOG_ERROR ("The native file is truncated: a section starts at offset " << anOffset
                             << ", beyond its end (" << myFileSize << " bytes)");
            return false;
        }
    }
    return true;
}

// --- common fields -------------------------------------------------------------

bool ModelData_BinModelParser::ReadObject (ModelData_BaseObject& theObject, int& theIndex)
{
    // Reads what records of all kinds share: index, name and, from version 505 on, a flag followed
    // by 16 GUID bytes if it is set. The outputs are assigned only after everything has been read,
    // so a failure leaves the object and index unchanged.
    std::istream& anInput = In();
    int32_t anIndex = -1;
    Base_UTF16String aName;
    if (!BMP::Get (anInput, anIndex) || !ModelData_BinFormatHelper::Parse (anInput, aName)) {
        return false;
    }
    boost::uuids::uuid aGuid = boost::uuids::uuid();
    if (myVersion >= 505) {
        bool hasGuid = false;
        if (!BMP::Get (anInput, hasGuid) || (hasGuid && !ModelData_BinFormatHelper::ParseBuffer (anInput, aGuid.data, 16))) {
            return false;
        }
    }
    theIndex = anIndex;
    theObject.SetName (aName);
    // A nil GUID stands for none stored, as in files before version 505, and is not passed on to
    // the object.
    if (!aGuid.is_nil()) {
        theObject.Impl()->SetGuid (aGuid);
    }
    return true;
}

// Layer membership changed sides between versions: from 507 on an element lists its layers here,
// while up to 506 the layer record lists its elements. For older files theLayers is left as it was
// passed in.
bool ModelData_BinModelParser::ReadAttributes (int& theAppearance, int& theProperties, IndexList& theLayers)
{
    int32_t anAppearance = -1, aProperties = -1;
    if (!BMP::Get (In(), anAppearance) || !BMP::Get (In(), aProperties)) {
        return false;
    }
    theAppearance = anAppearance;
    theProperties = aProperties;
    return myVersion < 507 || ModelData_BinFormatHelper::Parse (In(), theLayers);
}

// A reference takes nine bytes: one orientation letter, then four each for the shape and the
// location index.
bool ModelData_BinModelParser::ReadRef (ModelData_ShapeStorage::RefType& theRef)
{
    char aLetter = 'E';
    int32_t aShape = -1, aLocation = -1;
    if (!BMP::Get (In(), aLetter) || !BMP::Get (In(), aShape) || !BMP::Get (In(), aLocation)) {
        return false;
    }
    theRef = ModelData_ShapeStorage::RefType (aShape, aLocation, ModelData_XmlFormatHelper::Orientation (aLetter));
    return true;
}

// Two bytes are enough for a preset granularity. Custom adds a flag and two doubles, 19 bytes in
// all, so the granularity has to be known before the rest can be read.
bool ModelData_BinModelParser::ReadParameters (ModelAlgo_BRepMesherParameters& theParameters)
{
    bool isMerged = true;
    uint8_t aGranularity = 0;
    // The range is tested before the cast below, so that an unknown byte is rejected instead of
    // becoming an invalid enumerator.
    if (!BMP::Get (In(), isMerged) || !BMP::Get (In(), aGranularity)
        || aGranularity > static_cast<uint8_t> (ModelAlgo_BRepMesherParameters::Custom)) {
        return false;
    }
    theParameters.MergeFaceSets() = isMerged;
    theParameters.SetGranularity (static_cast<ModelAlgo_BRepMesherParameters::Granularity> (aGranularity));
    if (aGranularity == ModelAlgo_BRepMesherParameters::Custom) {
        bool isRelative = false;
        double aChordal = 0., anAngular = 0.;
        if (!BMP::Get (In(), isRelative) || !BMP::Get (In(), aChordal) || !BMP::Get (In(), anAngular)) {
            return false;
        }
        theParameters.SetIsRelativeChordalDeflection (isRelative);
        theParameters.SetChordalDeflection (aChordal);
        theParameters.SetAngularDeflection (anAngular);
    }
    return true;
}

// Steps over a length-prefixed block without reading its content. thePosition receives the offset
// of the four-byte length itself, not of the first data byte, and that is what the lazy readers
// are given.
bool ModelData_BinModelParser::SkipPayload (int64_t& thePosition)
{
    thePosition = static_cast<int64_t> (In().tellg());
    int32_t aLength = -1;
    if (thePosition < 0 || !BMP::Get (In(), aLength) || aLength < 0) {
        return false;
    }
    // Seeking past the end of a file can succeed, so the end is computed instead. A payload at
    // 1000 with length 200 ends at 1004 + 200 = 1204: a file of 1204 bytes passes, one of 1100
    // throws. The sum is done in 64 bits and cannot wrap for a 32-bit length.
    if (thePosition + 4 + aLength > myFileSize) {
        Truncated ("a payload ends", thePosition + 4 + aLength);
    }
    In().seekg (aLength, std::ios_base::cur);
    return In().good();
}

// --- sections ----------------------------------------------------------------------

void ModelData_BinModelParser::Truncated (const char* theWhat, int64_t theOffset) const
{
    // Control does not return from here; the exception passes through the callers and releases
    // their stream lock on the way.
    throw std::runtime_error ("the native file is truncated: " + std::string (theWhat) + " at offset "
                              + std::to_string (theOffset) + ", beyond its end (" + std::to_string (myFileSize)
                              + " bytes)");
}

// The directory stores only starts, so a section ends at the nearest larger start or, failing
// that, at the end of the file. With starts 100, 900 and 400 in a file of 1500 bytes, the first
// section ends at 400 and the second at 1500. Sections need not lie in slot order.
int64_t ModelData_BinModelParser::SectionEnd (int theSlot) const
{
    int64_t anEnd = myFileSize;
    const int64_t aStart = myDirectory[static_cast<size_t> (theSlot)];
    for (const int64_t anOther : myDirectory) {
        if (anOther > aStart && anOther < anEnd) {
            anEnd = anOther;
        }
    }
    return anEnd;
}

// For callers that have no use for the sorted offsets.
bool ModelData_BinModelParser::BeginSection (int theSlot, std::vector<int64_t>& theTable)
{
    std::vector<int64_t> aSorted;
    return BeginSection (theSlot, theTable, aSorted);
}

// On success the stream stands just behind the offset table, where the scene graph reader goes on
// reading. False means that the section is absent, of a newer version or unreadable; a cut file or
// an inconsistent table throws.
bool ModelData_BinModelParser::BeginSection (int theSlot, std::vector<int64_t>& theTable, std::vector<int64_t>& theSorted)
{
    if (theSlot >= static_cast<int> (myDirectory.size()) || !MoveTo (myDirectory[theSlot])) {
        return false;
    }
    int16_t aVersion = 0;
    if (!BMP::Get (In(), aVersion) || aVersion > 1 || !ModelData_BinFormatHelper::Parse (In(), theTable)) {
        // Running out of data means a cut file only when this section is the last one in it. For
        // any other section the table itself is damaged.
        if (In().eof() && SectionEnd (theSlot) == myFileSize) {
            Truncated ("a record table runs", myFileSize);
        }
        return false;
    }
    // Records follow their table inside the section, each at an offset of
    // its own: a table that names one record many times, or points outside
    // the section, would have the same bytes read (and kept) again and again.
    const int64_t aFirst = static_cast<int64_t> (In().tellg());
    const int64_t anEnd = SectionEnd (theSlot);
    std::vector<int64_t>& aSorted = theSorted;
    // theTable keeps the file's order, in which records are delivered. The sorted copy puts equal
    // offsets side by side for the check below and lets ReadRecords find the neighbour of a
    // record.
    aSorted = theTable;
    std::sort (aSorted.begin(), aSorted.end());
    for (size_t i = 0; i < aSorted.size(); ++i) {
        // Tested first, so that an offset beyond the file is reported as truncation and not as a
        // faulty table.
        if (aSorted[i] >= myFileSize) {
            Truncated ("a record starts", aSorted[i]);
        }
        if (aSorted[i] < aFirst || aSorted[i] >= anEnd || (i > 0 && aSorted[i] == aSorted[i - 1])) {
            throw std::runtime_error ("the record table of section " + std::to_string (theSlot)
                                      + " names an offset twice or outside its section: "
                                      + std::to_string (aSorted[i]));
        }
    }
    return true;
}

// The lock is held for the whole section, callbacks included. std::mutex is not recursive, so
// theRead must not lock the stream again. It returns false for a record it cannot use and should
// add to its list only once the record is complete.
void ModelData_BinModelParser::ReadRecords (int theSlot, const Base_ProgressStatus& theStatus,
                                            const std::function<bool()>& theRead)
{
    const BMP::StreamLock aLock (myStream->Mutex());
    std::vector<int64_t> aTable, aSorted;
    if (!BeginSection (theSlot, aTable, aSorted)) {
        return;
    }
    Base_ProgressScope aScope (theStatus, -1.f);
    aScope.SetRange (0.f, static_cast<float> (aTable.size()));
    const int64_t aSectionEnd = SectionEnd (theSlot);
    // Stays -1, which matches no record, unless this section closes the file. The last record is
    // the one with the highest offset, not the last one in the table.
    const int64_t aLastRecord = aSectionEnd == myFileSize && !aSorted.empty() ? aSorted.back() : -1;
    for (size_t i = 0; i < aTable.size(); ++i) {
        // Every record is read from its own offset, so one that cannot be
        // read (damaged) costs only itself. The file's last record running
        // into the end means the file was cut short.
        if (MoveTo (aTable[i]) && !theRead() && In().eof() && aTable[i] == aLastRecord) {
            Truncated ("the last record runs", myFileSize);
        }
        // Records of a sound file do not overlap, so that the section's bytes
        // are read once, whatever its table says.
        In().clear();
        // The flags had to be cleared first, because tellg returns -1 on a failed stream and the
        // comparison below would then prove nothing.
        const int64_t aReadEnd = static_cast<int64_t> (In().tellg());
        // Finds the first offset above this record's. With records at 200, 260 and 330, the one at
        // 200 may read up to and including position 260, and the one at 330 is held against the
        // end of the section.
        const auto aNext = std::upper_bound (aSorted.begin(), aSorted.end(), aTable[i]);
        if (aReadEnd > (aNext == aSorted.end() ? aSectionEnd : *aNext)) {
            throw std::runtime_error ("the record at offset " + std::to_string (aTable[i]) + " of section "
                                      + std::to_string (theSlot) + " overlaps the next one");
        }
        // With 250 records this happens after the 100th and the 200th. Cancelling ends the loop
        // quietly, and the records already read remain in the caller's list.
        if ((i + 1) % BMP::THE_PROGRESS_STEP == 0) {
            if (theStatus.WasCanceled()) {
                break;
            }
            Base_ProgressScope aStep (aScope, static_cast<float> (BMP::THE_PROGRESS_STEP));
        }
    }
    // Leaves no error flag behind for the next user of the shared stream.
    In().clear();
}

// The colour is appended only after its four floats have been read, so a broken record leaves no
// half-filled entry. The default status passed to ReadRecords means that the caller gets no
// progress from this section.
void ModelData_BinModelParser::Parse (ColorRecords& theColors)
{
    ReadRecords (ModelData_FileModel::Colors, Base_ProgressStatus(), [this, &theColors]() {
        // The extra parentheses make sure that this defines an object and cannot be taken for a
        // function declaration.
        ModelData_ColorObject aColor ((ModelData_BaseObject::initialized()));
        ModelData_FileModel::Object aRecord;
        float aValues[4];
        if (!ReadObject (aColor, aRecord.Index) || !ModelData_BinFormatHelper::ParseBuffer (In(), aValues, sizeof (aValues))) {
            return false;
        }
        aColor.Set (ModelData_Color (aValues[0], aValues[1], aValues[2], aValues[3]));
        theColors.emplace_back (aColor, aRecord);
        return true;
    });
}

void ModelData_BinModelParser::Parse (MaterialRecords& theMaterials)
{
    ReadRecords (ModelData_FileModel::Materials, Base_ProgressStatus(), [this, &theMaterials]() {
        ModelData_MaterialObject aMaterial ((ModelData_BaseObject::initialized()));
        ModelData_FileModel::Object aRecord;
        // Four colours of four floats each, in the order ambient, diffuse, specular and emission,
        // followed by the shininess at index 16.
        float aValues[17];
        if (!ReadObject (aMaterial, aRecord.Index) || !ModelData_BinFormatHelper::ParseBuffer (In(), aValues, sizeof (aValues))) {
            return false;
        }
        ModelData_Material& aValue = aMaterial.Value();
        aValue.AmbientColor() = ModelData_Color (aValues[0], aValues[1], aValues[2], aValues[3]);
        aValue.DiffuseColor() = ModelData_Color (aValues[4], aValues[5], aValues[6], aValues[7]);
        aValue.SpecularColor() = ModelData_Color (aValues[8], aValues[9], aValues[10], aValues[11]);
        aValue.EmissionColor() = ModelData_Color (aValues[12], aValues[13], aValues[14], aValues[15]);
        aValue.Shininess() = aValues[16];
        if (myVersion == 506 || myVersion == 507) {
            // A text these versions stored after the values; a record cut in
            // it is as broken as one cut in the values.
            Base_UTF16String aDropped;
            if (!ModelData_BinFormatHelper::Parse (In(), aDropped)) {
                return false;
            }
        }
        theMaterials.emplace_back (aMaterial, aRecord);
        return true;
    });
}

// The line properties are optional and announced by a flag. Colour and material are kept in the
// record as indices, not attached to the appearance here.
void ModelData_BinModelParser::Parse (AppearanceRecords& theAppearances)
{
    ReadRecords (ModelData_FileModel::Appearances, Base_ProgressStatus(), [this, &theAppearances]() {
        ModelData_Appearance anAppearance ((ModelData_BaseObject::initialized()));
        ModelData_FileModel::Appearance aRecord;
        bool hasLine = false;
        if (!ReadObject (anAppearance, aRecord.Index) || !BMP::Get (In(), hasLine)) {
            return false;
        }
        if (hasLine) {
            int32_t aType = 1;
            float aWidth = 0.f;
            if (!BMP::Get (In(), aType) || !BMP::Get (In(), aWidth)) {
                return false;
            }
            ModelData_LineProperties aLine;
            aLine.Type() = static_cast<ModelData_LineProperties::LineType> (aType);
            aLine.WidthScaleFactor() = aWidth;
            anAppearance.Set (aLine);
        }
        int32_t aColor = -1, aMaterial = -1;
        if (!BMP::Get (In(), aColor) || !BMP::Get (In(), aMaterial)) {
            return false;
        }
        aRecord.GenericColor = aColor;
        aRecord.Material = aMaterial;
        theAppearances.emplace_back (anAppearance, aRecord);
        return true;
    });
}

void ModelData_BinModelParser::Parse (LayerRecords& theLayers)
{
    ReadRecords (ModelData_FileModel::Layers, Base_ProgressStatus(), [this, &theLayers]() {
        ModelData_Layer aLayer ((ModelData_BaseObject::initialized()));
        ModelData_FileModel::Layer aRecord;
        bool isVisible = true;
        if (!ReadObject (aLayer, aRecord.Index) || !BMP::Get (In(), isVisible)) {
            return false;
        }
        aLayer.IsVisible() = isVisible;
        // Up to version 506 a layer names its elements; from 507 on that link is read by
        // ReadAttributes from the elements, and this list stays empty.
        if (myVersion <= 506 && !ModelData_BinFormatHelper::Parse (In(), aRecord.Elements)) {
            return false;
        }
        theLayers.emplace_back (aLayer, aRecord);
        return true;
    });
}

// The property items themselves are not decoded: their position goes to a provider that shares the
// stream. Providers that depend on a scene element are listed in the record together with the
// element's index.
void ModelData_BinModelParser::Parse (PropertyRecords& theTables)
{
    ReadRecords (ModelData_FileModel::PropertyTables, Base_ProgressStatus(), [this, &theTables]() {
        ModelData_PropertyTable aTable ((ModelData_BaseObject::initialized()));
        ModelData_FileModel::PropertyTable aRecord;
        int64_t anItems = -1;
        int32_t aCount = 0;
        if (!ReadObject (aTable, aRecord.Index) || !SkipPayload (anItems)
            || !ModelData_BinFormatHelper::ParseCount (In(), 5, aCount)) {
            return false;
        }
        for (int32_t i = 0; i < aCount; ++i) {
            uint8_t aKind = 0;
            int32_t aMask = 0, anElement = -1;
            if (!BMP::Get (In(), aKind)) {
                return false;
            }
            std::shared_ptr<ModelData_RefPropertyProvider> aProvider;
            if (aKind == 2) {
                aProvider = std::make_shared<ModelData_BoundingBoxProvider>();
            } else if (aKind == 3 && BMP::Get (In(), aMask)) {
                aProvider = std::make_shared<ModelData_ValidationPropertyProvider> (aMask);
            } else {
                return false;
            }
            if (!BMP::Get (In(), anElement)) {
                return false;
            }
            aRecord.Providers.emplace_back (aProvider, anElement);
        }
        aTable.AddProvider (std::make_shared<ModelData_BinParserPropertyProvider> (myStream, anItems, myFileSize));
        theTables.emplace_back (aTable, aRecord);
        return true;
    });
}

// Roots and subshapes are read at once, while the shape data is only located and wrapped in a
// delayed buffer. One bad reference or subshape drops the whole representation.
void ModelData_BinModelParser::Parse (BRepRecords& theBReps, const Base_ProgressStatus& theStatus)
{
    ReadRecords (ModelData_FileModel::BReps, theStatus, [this, &theBReps]() {
        ModelData_BRepRepresentation aRep ((ModelData_BaseObject::initialized()));
        ModelData_FileModel::BRepRepresentation aRecord;
        int16_t aVersion = 0;
        int64_t aData = -1;
        int32_t aRoots = 0, aSubshapes = 0;
        if (!ReadObject (aRep, aRecord.Index) || !BMP::Get (In(), aVersion) || aVersion != 1 || !SkipPayload (aData)
            || !ModelData_BinFormatHelper::ParseCount (In(), 9, aRoots)) {
            return false;
        }
        aRecord.Roots.resize (static_cast<size_t> (aRoots));
        for (ModelData_ShapeStorage::RefType& aRoot : aRecord.Roots) {
            if (!ReadRef (aRoot)) {
                return false;
            }
        }
        // The smallest subshape takes 25 bytes: four for the type, nine for the reference, eight
        // for appearance and properties, which leaves four for the name.
        if (!ModelData_BinFormatHelper::ParseCount (In(), 25, aSubshapes)) {
            return false;
        }
        aRecord.Subshapes.resize (static_cast<size_t> (aSubshapes));
        for (ModelData_FileModel::BRepRepresentation::Subshape& aSubshape : aRecord.Subshapes) {
            int32_t aType = -1;
            int anAppearance = -1, aProperties = -1;
            // The type is checked against both ends of the enumeration before it is cast below.
            if (!BMP::Get (In(), aType) || aType < ModelData_ST_BodyList || aType > ModelData_ST_Undefined
                || !ReadRef (aSubshape.Ref) || !ModelData_BinFormatHelper::Parse (In(), aSubshape.Name)
                || !ReadAttributes (anAppearance, aProperties, aSubshape.Attributes.Layers)) {
                return false;
            }
            aSubshape.Type = static_cast<ModelData_ShapeType> (aType);
            aSubshape.Attributes.Appearance = anAppearance;
            aSubshape.Attributes.Properties = aProperties;
        }
        // aData is the offset of the payload's length field, as SkipPayload reported it.
        aRecord.Data = std::make_shared<ModelData_DelayedDataBuffer> (myStream, aData, myFileSize);
        theBReps.emplace_back (aRep, aRecord);
        return true;
    });
}

// A representation holds optional mesher parameters, then triangulation providers that refer to a
// BRep by index, then stored vertex sets. The geometry of those sets stays in the file until its
// factory is used.
void ModelData_BinModelParser::Parse (PolyRecords& thePolys, const Base_ProgressStatus& theStatus)
{
    ReadRecords (ModelData_FileModel::Polys, theStatus, [this, &thePolys]() {
        ModelData_PolyRepresentation aRep ((ModelData_BaseObject::initialized()));
        ModelData_FileModel::PolyRepresentation aRecord;
        int16_t aVersion = 0;
        bool hasParameters = false;
        if (!ReadObject (aRep, aRecord.Index) || !BMP::Get (In(), aVersion) || aVersion != 1 || !BMP::Get (In(), hasParameters)) {
            return false;
        }
        if (hasParameters) {
            // These starting values are replaced by ReadParameters; for a granularity other than
            // Custom, no deflections are read from the file.
            aRecord.Parameters.reset (new ModelAlgo_BRepMesherParameters (ModelAlgo_BRepMesherParameters::Fine, true));
            if (!ReadParameters (*aRecord.Parameters)) {
                return false;
            }
        }
        int32_t aCount = 0;
        // Seven bytes is the smallest provider: one for the kind, four for the BRep index and two
        // for parameters with a preset granularity.
        if (!ModelData_BinFormatHelper::ParseCount (In(), 7, aCount)) {
            return false;
        }
        for (int32_t i = 0; i < aCount; ++i) {
            uint8_t aKind = 0;
            int32_t aBRep = -1;
            ModelData_FileModel::PolyRepresentation::BRepTriangulationProvider aProvider;
            if (!BMP::Get (In(), aKind) || aKind != 1 || !BMP::Get (In(), aBRep) || !ReadParameters (aProvider.Parameters)) {
                return false;
            }
            aProvider.BRep = aBRep;
            aRecord.Providers.push_back (aProvider);
        }
        // aCount is reused, now for the vertex sets. Their smallest size of 17 is one byte for the
        // kind and four each for index, name, appearance and payload length.
        if (!ModelData_BinFormatHelper::ParseCount (In(), 17, aCount)) {
            return false;
        }
        for (int32_t i = 0; i < aCount; ++i) {
            uint8_t aKind = 0;
            if (!BMP::Get (In(), aKind)) {
                return false;
            }
            ModelData_FileModel::PolyRepresentation::VertexSet aSet;
            // The concrete set has to exist before ReadObject can give it its name and GUID, which
            // is why the kind comes first in the file.
            switch (aKind) {
                case 1: aSet.PolyVertexSet = ModelData_PolyPointSet ((ModelData_BaseObject::initialized())); break;
                case 2: aSet.PolyVertexSet = ModelData_PolyLineSet ((ModelData_BaseObject::initialized())); break;
                case 3: aSet.PolyVertexSet = ModelData_IndexedTriangleSet ((ModelData_BaseObject::initialized())); break;
                default: return false;
            }
            int anIndex = -1;
            int32_t anAppearance = -1;
            int64_t aGeometry = -1;
            // The set's own index is read to reach the fields behind it and is not kept in the
            // record.
            if (!ReadObject (aSet.PolyVertexSet, anIndex) || !BMP::Get (In(), anAppearance) || !SkipPayload (aGeometry)) {
                return false;
            }
            aSet.Appearance = anAppearance;
            // The factory also gets the file version, unlike the other delayed readers created
            // here.
            aSet.Factory = std::make_shared<ModelData_X3DFactory> (myStream, aGeometry, myFileSize, myVersion);
            aRecord.VertexSets.push_back (aSet);
        }
        thePolys.emplace_back (aRep, aRecord);
        return true;
    });
}

// This section does not use ReadRecords, because the root list and the elements follow the table
// as one continuous run. A section that cannot be opened leaves theElements untouched.
void ModelData_BinModelParser::Parse (SceneGraphRecords& theElements, IndexList& theRoots)
{
    const BMP::StreamLock aLock (myStream->Mutex());
    std::vector<int64_t> aTable;
    if (!BeginSection (ModelData_FileModel::SceneGraphElements, aTable) || !ModelData_BinFormatHelper::Parse (In(), theRoots)) {
        In().clear();
        return;
    }
    // Only the number of table entries matters here. Each element starts where the previous one
    // ended, so after a failed one there is no known place to resume.
    for (size_t i = 0; i < aTable.size(); ++i) {
        uint8_t aKind = 0;
        if (!BMP::Get (In(), aKind)) {
            if (In().eof() && SectionEnd (ModelData_FileModel::SceneGraphElements) == myFileSize) {
                Truncated ("the scene graph runs", myFileSize);
            }
            break;
        }
        std::shared_ptr<ModelData_FileModel::SceneGraphElement> anElement;
        bool isRead = true;
        if (aKind == 1) {
            auto aPart = std::make_shared<ModelData_FileModel::Part>();
            isRead = ModelData_BinFormatHelper::Parse (In(), aPart->Representations);
            anElement = aPart;
        } else if (aKind == 2) {
            auto anAssembly = std::make_shared<ModelData_FileModel::Assembly>();
            isRead = ModelData_BinFormatHelper::Parse (In(), anAssembly->Instances);
            anElement = anAssembly;
        } else if (aKind == 3) {
            auto anInstance = std::make_shared<ModelData_FileModel::Instance>();
            int32_t aReference = -1;
            bool hasTransformation = false;
            isRead = BMP::Get (In(), aReference) && BMP::Get (In(), hasTransformation);
            anInstance->Reference = aReference;
            if (isRead && hasTransformation) {
                char aBytes[ModelData_BinTransformation::Size];
                gp_Trsf aTrsf;
                isRead = ModelData_BinFormatHelper::ParseBuffer (In(), aBytes, sizeof (aBytes))
                      && ModelData_BinTransformation::Decode (aBytes, aTrsf);
                // Set even when decoding failed, which does no harm: isRead is then false and the
                // element is discarded below.
                anInstance->Transformation.reset (new ModelData_Transformation (aTrsf));
            }
            anElement = anInstance;
        } else {
            break;
        }
        // An element that cannot be read whole ends the section: what it
        // would refer to, and what refers to it, cannot be trusted.
        int anIndex = -1;
        // The data specific to the kind comes before the common index and name, so the object is
        // created first and these are filled in afterwards.
        if (!isRead || !BMP::Get (In(), anIndex) || !ModelData_BinFormatHelper::Parse (In(), anElement->Name)) {
            if (In().eof() && SectionEnd (ModelData_FileModel::SceneGraphElements) == myFileSize) {
                Truncated ("the scene graph runs", myFileSize);
            }
            break;
        }
        anElement->Index = anIndex;
        if (myVersion >= 505) {
            bool hasGuid = false;
            if (!BMP::Get (In(), hasGuid) || (hasGuid && !ModelData_BinFormatHelper::ParseBuffer (In(), anElement->Guid.data, 16))) {
                break;
            }
        }
        if (!ReadAttributes (anElement->Attributes.Appearance, anElement->Attributes.Properties, anElement->Attributes.Layers)) {
            if (In().eof() && SectionEnd (ModelData_FileModel::SceneGraphElements) == myFileSize) {
                Truncated ("the scene graph runs", myFileSize);
            }
            break;
        }
        // Only complete elements are added, in file order; those read before a break are kept.
        theElements.push_back (anElement);
    }
    In().clear();
}

void ModelData_BinModelParser::Parse (PMIRecords&)
{}

void ModelData_BinModelParser::Parse (TextureRecords&)
{}

} // namespace internal
} // namespace velto
