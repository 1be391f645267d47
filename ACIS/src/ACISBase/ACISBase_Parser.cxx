/*
 * Reads a SAT or SAB stream into an ACISBase_Model. The header decides which codec decodes the
 * values; each record then goes to the driver found for its type name, and the driver calls back
 * into the parser for its fields and inline objects. Checks made during those calls do not stop
 * the driver: they set flags and counters, which ReadRecord clears before a record and judges
 * after it to keep, trim or skip it. References are resolved once the records are in, since a
 * record may name a later one, and the links that failed are then reported.
 */
#include <ACISBase_Parser.hxx>

#include <ACISBase_BinaryDataParser.hxx>
#include <ACISBase_TextDataParser.hxx>
#include <ACISBase_UnrecognizedEntity.hxx>
#include <BaseError_UnsupportedVersion.hxx>
#include <Base_Logger.hxx>
#include <Base_ModelSize.hxx>
#include <Base_StreamProgressStatusHelper.hxx>

#include <Standard_Failure.hxx>
#include <gp_Mat.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>
#include <gp_XYZ.hxx>

#include <climits>
#include <cmath>
#include <cstring>
#include <exception>
#include <streambuf>

namespace velto {
namespace internal {

namespace {

//! Bytes in memory as a read-only, seekable stream buffer: nothing copied.
class ACISBase_ParserMemoryBuffer : public std::streambuf
{
public:
    // The caller's bytes must outlive the buffer. The cast is there because setg takes non-const
    // pointers; nothing in this class writes through them. With no underflow of its own, the
    // buffer reports end of file once the last byte is taken.
    ACISBase_ParserMemoryBuffer (const char* theData, size_t theSize)
    {
        char* aFirst = const_cast<char*> (theData);
        setg (aFirst, aFirst, aFirst + theSize);
    }

protected:
    // Without this override the base class refuses every seek, and both the measuring of the input
    // and the return to the start of a text header would fail.
    pos_type seekoff (off_type theOffset, std::ios_base::seekdir theDir, std::ios_base::openmode theWhich) override
    {
        if (!(theWhich & std::ios_base::in)) {
            return pos_type (off_type (-1));
        }
        const off_type aSize = egptr() - eback();
        off_type       aTarget = theOffset;
        if (theDir == std::ios_base::cur) {
            aTarget += gptr() - eback();
        } else if (theDir == std::ios_base::end) {
            aTarget += aSize;
        }
        // A target equal to the size is allowed: it is the end position, which InputLength seeks
        // to when it measures the input.
        if (aTarget < 0 || aTarget > aSize) {
            return pos_type (off_type (-1));
        }
        setg (eback(), eback() + aTarget, egptr());
        return pos_type (aTarget);
    }

    // An istream's seekg with an absolute position arrives here, not in seekoff, so both have to
    // be overridden.
    pos_type seekpos (pos_type thePos, std::ios_base::openmode theWhich) override
    {
        return seekoff (off_type (thePos), std::ios_base::beg, theWhich);
    }
};

const char THE_BINARY_MAGIC[] = "ACIS BinaryFile";

//! The depth recorded for an inline object while its own fields are read.
const int THE_SUBTYPE_OPEN = 0;

//! Logs why the header cannot be read, naming what was expected and the
//! byte where reading stopped; false.
bool ACISBase_Parser_HeaderFailed (std::istream& theStream, bool theIsBinary, const char* theExpected)
{
    std::streambuf*      aBuf = theStream.rdbuf();
    // The buffer is asked directly because tellg on a stream whose read has just failed returns
    // -1, and the byte would be lost from the message.
    const std::streampos aPos = aBuf ? aBuf->pubseekoff (0, std::ios_base::cur, std::ios_base::in) : std::streampos (-1);
    VELTO_LOG_ERROR ("The " << (theIsBinary ? "SAB" : "SAT") << " header cannot be read: " << theExpected
                            << " was expected (reading stopped at byte " << static_cast<long long> (aPos) << ")");
    return false;
}

} // namespace

//! Counts one level of inline objects for the time of a read.
struct ACISBase_Parser::Nesting
{
    // The destructor undoes the count, so the depth is right again on every return path and also
    // when a driver throws.
    explicit Nesting (int& theDepth) : myDepth (theDepth) { ++myDepth; }
    ~Nesting() { --myDepth; }
    Nesting (const Nesting&) = delete;
    Nesting& operator= (const Nesting&) = delete;
    int& myDepth;
};

// Values of -1 stand for "not known" or "none yet": no record numbered, no input length measured,
// no position of a next record. Parse sets most of the state again, so one parser can read several
// inputs in turn.
ACISBase_Parser::ACISBase_Parser()
    : myLastNumber (-1),
      myInputLength (-1),
      myInputStart (0),
      myInputBuffer (nullptr),
      myDepth (0),
      myDeepest (0),
      myNbRepeated (0),
      myNbDroppedForShared (0),
      myRecordDropped (false),
      myRecordDroppedForShared (false),
      myRecordEnded (false),
      myNbNonFinite (0),
      myBeyondValue (0.0),
      myUnitScale (1.0),
      myNbUnset (0),
      myNextRecordPos (-1),
      myEndMarker (false),
      myRecordsRead (0),
      myNbSubTypesShort (0),
      myRecordNumber (-1)
{
}

ACISBase_Parser::~ACISBase_Parser() {}

// Measures the bytes from the current position to the end and puts the stream back where it was.
// The result is -1 for a stream that cannot seek, and the callers then fall back on a fixed limit.
long long ACISBase_Parser::InputLength (std::istream& theStream)
{
    const std::streampos aStart = theStream.tellg();
    if (aStart < 0) {
        theStream.clear (theStream.rdstate() & ~std::ios::failbit);
        return -1;
    }
    theStream.seekg (0, std::ios::end);
    const std::streampos anEnd = theStream.tellg();
    // The flags are cleared before seeking back, because seekg does nothing on a stream that is in
    // a failed state.
    theStream.clear();
    theStream.seekg (aStart);
    if (anEnd < 0 || !theStream.good()) {
        theStream.clear();
        return -1;
    }
    return static_cast<long long> (anEnd - aStart);
}

// A null pointer is read as empty input whatever size comes with it. The buffer and stream live
// only for this call.
bool ACISBase_Parser::Parse (const char* theData, size_t theSize, const Base_ProgressStatus& theProgress)
{
    ACISBase_ParserMemoryBuffer aBuffer (theData, theData ? theSize : 0);
    std::istream                aStream (&aBuffer);
    return Parse (aStream, theProgress);
}

// Returns false when nothing could be started, the header is bad or a record threw, and true for a
// cancelled read, whose model is marked as unresolved. An unsupported version leaves as an
// exception, since the header is read outside the try block of ReadRecords.
bool ACISBase_Parser::Parse (std::istream& theStream, const Base_ProgressStatus& theProgress)
{
    // The previous result goes first, so a call that fails early cannot leave the model of an
    // earlier input behind.
    myModel.reset();
    myCodec.reset();
    if (myEntityDrivers.IsNull() || mySubTypeDrivers.IsNull()) {
        VELTO_LOG_ERROR ("The ACIS data cannot be read: the parser was given no record drivers");
        return false;
    }
    myLastNumber    = -1;
    myDepth         = 0;
    myDeepest       = 0;
    // Inline objects are numbered anew in each model, so depths and marks kept from an earlier
    // input would be applied to the wrong objects.
    mySubTypeDepths.clear();
    mySubTypesNonFinite.clear();
    myNbRepeated    = 0;
    myFirstRepeated.clear();
    myNbDroppedForShared = 0;
    myFirstDroppedForShared.clear();
    myRecordDropped = false;
    myRecordEnded   = false;
    myEndMarker       = false;
    myRecordsRead     = 0;
    myLastRead.clear();
    myNbSubTypesShort = 0;
    if (!theStream.good()) {
        VELTO_LOG_ERROR ("The ACIS data cannot be read: the input stream is not readable");
        return false;
    }
    const std::streampos aStart = theStream.tellg();
    myInputStart                = aStart < 0 ? 0 : static_cast<long long> (aStart);
    myInputLength               = InputLength (theStream);
    myInputBuffer               = theStream.rdbuf();

    opencascade::handle<ACISBase_FileHeader> aHeader = new ACISBase_FileHeader();
    myModel = std::make_shared<ACISBase_Model> (aHeader);
    // Reset here because headers older than version 200 hold no unit scale, and the scale of an
    // earlier input must not carry over.
    myUnitScale = 1.0;
    if (!ReadHeader (theStream)) {
        return false;
    }
    return ReadRecords (theStream, theProgress);
}

// Chooses the codec from the first bytes, then reads the header fields in file order. The fields
// have no names in the file, so a version test that is wrong by one field would shift every value
// after it.
bool ACISBase_Parser::ReadHeader (std::istream& theStream)
{
    std::streambuf* aBuf = theStream.rdbuf();
    while (aBuf->sgetc() == ' ' || aBuf->sgetc() == '\t' || aBuf->sgetc() == '\r' || aBuf->sgetc() == '\n') {
        aBuf->sbumpc();
    }
    int aMatched = 0;
    // Compares by peeking and takes a byte only when it matches, so the first byte that differs
    // stays in the stream. The cast is needed because sgetc returns bytes as values from 0 to 255,
    // while a plain char may be negative.
    while (aMatched < 15 && aBuf->sgetc() == static_cast<unsigned char> (THE_BINARY_MAGIC[aMatched])) {
        aBuf->sbumpc();
        ++aMatched;
    }
    if (aMatched == 15) {
        myCodec = std::make_shared<ACISBase_BinaryDataParser>();
    } else {
        myCodec = std::make_shared<ACISBase_TextDataParser>();
        // The text header starts with the version number, so whatever matched by chance has to be
        // read again. The seek goes back to where the input began, which is not byte 0 when the
        // caller passed a stream already part way through.
        theStream.clear();
        theStream.seekg (static_cast<std::streamoff> (myInputStart));
        if (!theStream.good()) {
            // A stream that cannot seek: the few characters taken go back one by one.
            theStream.clear();
            for (int i = 0; i < aMatched; ++i) {
                aBuf->sungetc();
            }
        }
    }

    ACISBase_DataParser& aCodec   = *myCodec;
    ACISBase_FileHeader& aHeader  = *myModel->Header();
    const bool           isBinary = aMatched == 15;
    auto aFailed = [&theStream, isBinary] (const char* theExpected) {
        return ACISBase_Parser_HeaderFailed (theStream, isBinary, theExpected);
    };
    int aVersion = 0;
    if (!aCodec.ParseInteger (theStream, aVersion)) {
        return aFailed (isBinary ? "the version number after \"ACIS BinaryFile\""
                                 : "the version number that opens a SAT file (or \"ACIS BinaryFile\" of a SAB file)");
    }
    // The single versions listed are taken in addition to the supported range, so moving either
    // bound of the range does not drop them.
    const bool isAccepted = (aVersion >= MinSupportedVersion() && aVersion <= MaxSupportedVersion()) || aVersion == 400
                         || aVersion == 20800 || aVersion == 21200 || aVersion == 21500 || aVersion == 21600
                         || aVersion == 21700 || aVersion == 21800;
    if (!isAccepted) {
        throw BaseError_UnsupportedVersion (ACISBase_FileHeader::VersionText (aVersion),
                                            ACISBase_FileHeader::VersionText (MinSupportedVersion()),
                                            ACISBase_FileHeader::VersionText (MaxSupportedVersion()));
    }
    aHeader.SetOriginalVersion (aVersion);
    aHeader.SetFileVersion (aVersion);

    int aFlags = 0;
    if (!aCodec.ParseInteger (theStream, aHeader.numberOfRecords) || aHeader.numberOfRecords < 0) {
        return aFailed ("the number of records (0 or more) after the version");
    }
    if (!aCodec.ParseInteger (theStream, aHeader.numberOfTopLevelEntities) || aHeader.numberOfTopLevelEntities < 0) {
        return aFailed ("the number of top-level entities (0 or more)");
    }
    if (!aCodec.ParseInteger (theStream, aFlags)) {
        return aFailed ("the history flag after the counts");
    }
    // Only the lowest bit counts: a flag of 3 turns history on, a flag of 2 does not.
    aHeader.history = (aFlags & 1) != 0;
    if (aVersion >= 200) {
        if (!aCodec.ParseString (theStream, aHeader.product)) {
            return aFailed ("the product string of the header's second line");
        }
        if (!aCodec.ParseString (theStream, aHeader.acisVersion)) {
            return aFailed ("the ACIS version string of the header's second line");
        }
        // Only the file version is lowered to 700; the original version stays as read. What tests
        // the file version from here on sees 700.
        if (aHeader.IsHighOriginalVersion()) {
            aHeader.SetFileVersion (700);
        }
        if (!aCodec.ParseString (theStream, aHeader.date)) {
            return aFailed ("the date string of the header's second line");
        }
        if (!aCodec.ParseReal (theStream, aHeader.unitScale) || !aCodec.ParseReal (theStream, aHeader.absoluteTolerance)
            || !aCodec.ParseReal (theStream, aHeader.normalTolerance)) {
            return aFailed ("the unit scale and the two tolerances of the header's third line");
        }
        aHeader.unitScale = std::fabs (aHeader.unitScale);
        if (aHeader.Version() >= 2500) {
            bool hasId = false;
            if (!aCodec.ParseLogical (theStream, hasId, "F", "T")) {
                return aFailed ("the flag that tells whether the header holds an id");
            }
            // The id is read to move the stream past it and is not kept.
            std::string anId;
            if (hasId && !aCodec.ParseString (theStream, anId)) {
                return aFailed ("the header's id string");
            }
        }
    }
    // The codec gets the header only now, when the versions and the scale have their final values.
    aCodec.SetFileHeader (aHeader);
    // The unit is millimetres times the header's scale; one that is no
    // length is read as millimetres, as the reader does.
    myUnitScale = std::isfinite (aHeader.unitScale) && aHeader.unitScale > 0.0 ? aHeader.unitScale : 1.0;
    return true;
}

// Reads records until one reports the end, the user cancels or something throws. After an
// exception the records already read are still resolved and reported, so the caller gets a usable
// part of the model along with a false result.
bool ACISBase_Parser::ReadRecords (std::istream& theStream, const Base_ProgressStatus& theProgress)
{
    Base_StreamProgressStatusHelper aProgress (theStream, theProgress, 10000);
    bool                            isOk = true;
    try {
        while (ReadRecord (theStream)) {
            if (!aProgress.CheckAndUpdate()) {
                break;
            }
        }
    } catch (const Standard_Failure& theFailure) {
        VELTO_LOG_ERROR ("Exception caught while reading ACIS record " << myRecordNumber << " (" << myRecordType
                                                                       << "): " << theFailure.GetMessageString());
        isOk = false;
    } catch (const std::exception& theException) {
        VELTO_LOG_ERROR ("Exception caught while reading ACIS record " << myRecordNumber << " (" << myRecordType
                                                                       << "): " << theException.what());
        isOk = false;
    }
    // A cancelled read stops before the references are resolved and before the missing end marker
    // is reported, since the data was not cut short.
    if (theProgress.WasCanceled()) {
        myModel->SetResolved (false);
        return true;
    }
    // This is logged as an error, but the result stays true: the records that were read are kept.
    if (isOk && !myEndMarker) {
        // A file cut short: what followed the last record is lost.
        VELTO_LOG_ERROR ("The ACIS data ends without its end marker (expected \"End-of-ACIS-data\" or \"End-of-ASM-data\""
                         << (myLastRead.empty() ? std::string() : " after record " + myLastRead) << "); " << myRecordsRead
                         << " records were read");
    }
    if (myNbDroppedForShared > 0) {
        VELTO_LOG_WARNING ("ACIS data: " << myNbDroppedForShared << " more records name shared objects of records skipped "
                                         << "for their depth, and are skipped too (the first: record "
                                         << myFirstDroppedForShared << ")");
    }
    if (myNbRepeated > 0) {
        VELTO_LOG_WARNING ("ACIS data: " << myNbRepeated << " records repeat the number of an earlier record (the first: record "
                                         << myFirstRepeated << "); each replaces the earlier record, which is lost");
    }
    for (ACISBase_Model::EntityTable::Iterator anIt (myModel->Entities()); anIt.More(); anIt.Next()) {
        const opencascade::handle<ACISBase_Entity>& anEntity = anIt.Value();
        if (!anEntity.IsNull()) {
            // Links that do not resolve are noted in the model during this loop, so
            // ReportBrokenLinks has to come after it.
            anEntity->ResolveReferences (*myModel);
        }
    }
    ReportBrokenLinks();
    myModel->SetResolved (true);
    return isOk;
}

namespace {

//! The links of the B-rep's chains whose loss drops part of the model
//! unseen: what each link is, the type it must name and what is lost with it.
struct ACISBase_ParserChainLink
{
    // Compared with the owner's SaveType, so the text must match it exactly; Field must likewise
    // match the name under which the link was noted.
    const char* Owner;    //!< the record's SAT type
    const char* Field;
    const char* What;
    const char* Expected; //!< the SAT type it must name
    const char* Dropped;
};

// Each pair of owner and field appears once, so a broken link gives at most one message. A link
// without a row here is still kept for the conversion but is not logged by the parser.
const ACISBase_ParserChainLink THE_CHAIN_LINKS[] = {
    { "shell", "face", "first face", "face", "every face of the shell" },
    { "face", "nextFace", "next face", "face", "the faces after it in its shell" },
    { "face", "loop", "first loop", "loop", "the face's boundary, and with it the face" },
    { "face", "surface", "surface", "surface", "the face's surface, and with it the face" },
    { "loop", "nextLoop", "next loop", "loop", "the loops after it on its face" },
    { "loop", "coedge", "first coedge", "coedge", "the loop's coedges, and with them its face" },
    { "coedge", "nextCoedge", "next coedge", "coedge", "the coedges after it in its loop, which stays open" },
    { "coedge", "previousCoedge", "previous coedge", "coedge", "the coedge's link back in its loop" },
    { "coedge", "partner", "partner", "coedge", "the coedge's link to the face across its edge" },
    { "coedge", "edge", "edge", "edge", "the coedge's edge, and with it the coedge's face" },
};

} // namespace

// Empties the model's list of broken links, hands each one on to the conversion and logs those of
// the face, loop and coedge chains. The cause is worked out from the entity table: the record lies
// past the end, its place is empty, or it is of another type.
void ACISBase_Parser::ReportBrokenLinks()
{
    const std::vector<ACISBase_Model::BrokenLink> aLinks = myModel->TakeBrokenLinks();
    if (aLinks.empty()) {
        return;
    }
    const ACISBase_Model::EntityTable& anEntities = myModel->Entities();
    // In data cut short, links to the records that were cut off are the
    // cut's own doing, already told as an error: one line says how many.
    size_t      aNbPastTheEnd = 0;
    std::string aFirstPastTheEnd;
    for (const ACISBase_Model::BrokenLink& aLink : aLinks) {
        const std::string& anOwner = aLink.Owner->SaveType();
        int anOwnerNumber = -1;
        // The cast only serves to build a handle for the lookup; the entity is not changed.
        myModel->FindNumber (opencascade::handle<ACISBase_Entity> (const_cast<ACISBase_Entity*> (aLink.Owner)), anOwnerNumber);
        // The conversion tells the losses the chain does not (an edge's
        // curve): it finds the links here, numbered while one thread runs.
        myModel->KeepBrokenLink (aLink, anOwnerNumber);
        for (const ACISBase_ParserChainLink& aRow : THE_CHAIN_LINKS) {
            if (anOwner != aRow.Owner || std::strcmp (aLink.Field, aRow.Field) != 0) {
                continue;
            }
            const long long aTarget   = static_cast<long long> (aLink.Reference) - 1;
            // The table starts at the model's first number, -1, so a position is one more than its
            // record number. Reference 8 names record 7, which sits at position 8.
            const long long aPosition = aTarget - myModel->FirstNumber();
            std::string aNamed;
            // Applies only without an end marker. In a complete file the same position means a
            // link to a record that was not stored, and that gets a message of its own.
            if (!myEndMarker && aPosition >= anEntities.Length()) {
                if (aNbPastTheEnd++ == 0) {
                    aFirstPastTheEnd = "record " + std::to_string (anOwnerNumber) + " (" + anOwner + "), its " + aRow.What
                                     + " link to record " + std::to_string (aTarget);
                }
                continue;
            }
            // An empty place within the table is a number with no entity bound to it, for example
            // a record that ReadRecord skipped.
            if (aPosition < 0 || aPosition >= anEntities.Length() || anEntities.Value (static_cast<int> (aPosition)).IsNull()) {
                aNamed = "names record " + std::to_string (aTarget) + ", which the file does not hold";
            } else {
                const opencascade::handle<ACISBase_Entity>& anEntity = anEntities.Value (static_cast<int> (aPosition));
                // A record of an unknown type is kept as a placeholder, and the name it had in the
                // file tells more than the placeholder's own type would.
                const ACISBase_UnrecognizedEntity* anUnknown = dynamic_cast<const ACISBase_UnrecognizedEntity*> (anEntity.get());
                aNamed = "names record " + std::to_string (aTarget) + " ("
                       + (anUnknown ? anUnknown->typeName + ", a type not read" : anEntity->SaveType()) + "), not a "
                       + aRow.Expected;
            }
            VELTO_LOG_WARNING ("ACIS record " << anOwnerNumber << " (" << anOwner << "): its " << aRow.What << " link "
                               << aNamed << "; dropped: " << aRow.Dropped);
        }
    }
    if (aNbPastTheEnd > 0) {
        VELTO_LOG_WARNING ("ACIS data: " << aNbPastTheEnd << " link(s) of the B-rep name records past the end of the data that was read (the first: "
                                         << aFirstPastTheEnd << "); what they named is lost with the rest of the file");
    }
}

// Reads one record and binds it to its number. False means there is nothing more to read, while a
// record that was skipped still returns true so that the loop goes on to the next one.
bool ACISBase_Parser::ReadRecord (std::istream& theStream)
{
    int         aNumber = -1;
    std::string aFirstName;
    std::string aFullName;
    myRecordNumber = -1;
    myRecordType.clear();
    // Stopping here leaves myEndMarker false, and ReadRecords uses that to tell a file cut short
    // from one that ended properly.
    if (!myCodec->ParseEntityHeader (theStream, aNumber, aFirstName, aFullName)) {
        return false;
    }
    if (aFullName == "End-of-ACIS-data" || aFullName == "End-of-ASM-data") {
        myEndMarker = true;
        return false;
    }
    if (aNumber < 0) {
        // Records without a number are counted from 0, as myLastNumber starts at -1: the first
        // three become 0, 1 and 2.
        aNumber = ++myLastNumber;
    }
    myRecordNumber = aNumber;
    myRecordType   = aFullName;

    // A record number stores the record at that position: a number larger
    // than the input could hold records would only grow the table.
    const long long aLimit = myInputLength >= 0 ? myInputLength : THE_MAX_RECORDS_UNKNOWN_LENGTH;
    // A record takes at least one byte, so its number must be below the input's length. The second
    // test protects the table's int length: record n sits at position n + 1 and needs length n +
    // 2, so INT_MAX - 2 is the last number that fits.
    if (aNumber >= aLimit || aNumber >= INT_MAX - 1) {
        VELTO_LOG_WARNING ("ACIS record number " << aNumber << " (" << aFullName
                                                 << ") lies beyond what the input can hold; the record is skipped");
        myCodec->IgnoreUntilEntityEnd (theStream, true);
        return true;
    }

    myRecordDropped          = false;
    myRecordDroppedForShared = false;
    myRecordEnded            = false;
    myNbNonFinite            = 0;
    myNonFiniteField.clear();
    myBeyondField.clear();
    myNbUnset                = 0;
    myUnsetField.clear();
    myCodec->TakeNonFinite();
    opencascade::handle<ACISBase_Entity> anEntity;
    bool                                 isFound = false;
    std::string                          aName   = aFullName;
    // Looks for a driver under the full name, then drops leading parts one at a time:
    // "plane-surface" is tried first, then "surface". A general driver can thus read the fields it
    // knows of a more special record.
    for (bool isFirstTry = true;; isFirstTry = false) {
        opencascade::handle<ACISBase_ACISObjectMDriver> aDriver;
        if (myEntityDrivers->FindDriver (aName, aDriver)) {
            opencascade::handle<ACISBase_ACISObject> anObject;
            Parse (aDriver, theStream, anObject);
            anEntity = opencascade::handle<ACISBase_Entity>::DownCast (anObject);
            if (myRecordEnded) {
                // An unknown inline object skipped the rest of the record:
                // what the driver read after it belongs to the next one.
                if (myNextRecordPos >= 0) {
                    // The driver may have run to the end of the stream, and seekg would have no
                    // effect while a failure flag is set.
                    theStream.clear();
                    theStream.seekg (static_cast<std::streamoff> (myNextRecordPos));
                }
            } else {
                // Skips what the driver left unread, so that the next call starts at a record
                // header even after a driver that knows only part of the fields.
                myCodec->IgnoreUntilEntityEnd (theStream, !isFirstTry || myRecordDropped);
            }
            isFound = true;
            break;
        }
        const size_t aDash = aName.find ('-');
        if (aName.empty() || aDash == std::string::npos) {
            break;
        }
        aName.erase (0, aDash + 1);
    }
    // Tested before the plain drop because both flags are set in this case. These records are only
    // counted, and ReadRecords tells them all in one message.
    if (myRecordDropped && myRecordDroppedForShared) {
        if (myNbDroppedForShared++ == 0) {
            myFirstDroppedForShared = std::to_string (aNumber) + " (" + aFullName + ")";
        }
        return true;
    }
    if (myRecordDropped) {
        VELTO_LOG_WARNING ("ACIS record " << aNumber << " (" << aFullName << ") nests inline objects deeper than "
                                          << THE_MAX_NESTING
                                          << ", counting the shared ones it names by reference; the record is skipped");
        return true;
    }
    if (!isFound) {
        myCodec->IgnoreUntilEntityEnd (theStream, true);
    }
    // myBeyondField is set only when the first bad value of the record was one beyond size. If a
    // value that is no number came first, the next test reports the record, so the message matches
    // the value it names.
    if (myNbNonFinite > 0 && !myBeyondField.empty()) {
        // No modeller wrote such a place or size: the record is left out,
        // as one of no number is. What names it tells what it loses (an
        // edge without its curve, a face without its surface); a vertex
        // without its point is placed on its edges' curves, and nothing is
        // lost.
        VELTO_LOG_WARNING (Base_ModelSize::Beyond ("ACIS record " + std::to_string (aNumber) + " (" + aFullName + ")", myBeyondField,
                                                   myBeyondValue, Base_ModelSize::RecordSkipped));
        return true;
    }
    if (myNbNonFinite > 0) {
        // A place, direction, size or parameter that is no number would
        // reach the geometry as such: the record is left out, as one that
        // cannot be read, and what names it is told as naming none.
        VELTO_LOG_WARNING ("ACIS record " << aNumber << " (" << aFullName << "): " << myNonFiniteField
                                          << (myNbNonFinite > 1 ? ", and " + std::to_string (myNbNonFinite - 1) + " more field(s) do" : std::string())
                                          << "; the record is skipped");
        return true;
    }
    if (myNbUnset > 0) {
        // A parameter range, tolerance or box the conversion can do
        // without: the record is kept with the field unset, as if the file
        // had left it out.
        VELTO_LOG_WARNING ("ACIS record " << aNumber << " (" << aFullName << "): " << myUnsetField
                                          << (myNbUnset > 1 ? ", and " + std::to_string (myNbUnset - 1) + " more field(s) do; they are"
                                                            : std::string ("; it is"))
                                          << " read as unset");
    }
    // Reached when no driver was found or the driver gave no entity. The placeholder keeps the
    // number occupied, so a link to it is reported as naming a type not read, not as naming a
    // missing record.
    if (anEntity.IsNull()) {
        anEntity = new ACISBase_UnrecognizedEntity (aFullName);
    }
    // The counter is raised only when the number is already taken, because the second operand is
    // not evaluated otherwise. The check has to come before Bind, which fills the place.
    if (!myModel->Find (aNumber).IsNull() && myNbRepeated++ == 0) {
        myFirstRepeated = std::to_string (aNumber) + " (" + aFullName + ")";
    }
    myModel->Bind (aNumber, anEntity);
    ++myRecordsRead;
    myLastRead = std::to_string (aNumber) + " (" + aFullName + ")";
    return true;
}

// Counter and text come in by reference, so the caller decides whether the field counts against
// the record or is merely read as unset. The codec's text is taken on every call, though only the
// first one is quoted.
void ACISBase_Parser::NoteNonFinite (ACISBase_DataParser& theCodec, const char* theField, int& theCount,
                                     std::string& theFirst)
{
    std::string aText;
    theCodec.TakeNonFinite (aText);
    if (theCount++ == 0) {
        theFirst = "its field " + std::string (theField) + " holds no finite number (\"" + aText + "\")";
    }
}

void ACISBase_Parser::CheckLength (double theValue, const char* theField)
{
    // The product of value and scale is in millimetres, and the size test wants metres. With a
    // scale of 25.4, a value of 1000 is 25400 mm, or 25.4 m.
    const double aMetres = theValue * myUnitScale * 1e-3;
    // A value that is not finite is passed over here, since it is no size at all and calling it
    // too large would give the wrong reason.
    if (Base_ModelSize::IsWithin (aMetres) || !std::isfinite (theValue)) {
        return;
    }
    if (myNbNonFinite++ == 0) {
        myBeyondField = theField;
        myBeyondValue = theValue;
        myNonFiniteField = "its field " + std::string (theField) + " holds a number beyond any model's size";
    }
}

// A curve or surface parameter is not a length, so the unit scale is left out here. The value is
// noted in the same way as a length beyond size, and the record is skipped.
void ACISBase_Parser::CheckParameter (double theValue, const char* theField)
{
    if (!Base_ModelSize::IsParameterBeyond (theValue)) {
        return;
    }
    if (myNbNonFinite++ == 0) {
        myBeyondField    = theField;
        myBeyondValue    = theValue;
        myNonFiniteField = "its field " + std::string (theField) + " holds a number beyond any model's size";
    }
}

// For a refusal that is not about size. The text has to read on from "ACIS record N (type): ", and
// myBeyondField stays as it is, so ReadRecord prints the text unchanged.
void ACISBase_Parser::RefuseValues (const std::string& theWhat)
{
    if (myNbNonFinite++ == 0) {
        myNonFiniteField = theWhat;
    }
}

void ACISBase_Parser::CheckLength (const gp_XYZ& theValue, const char* theField)
{
    for (const double aValue : { theValue.X(), theValue.Y(), theValue.Z() }) {
        CheckLength (aValue, theField);
    }
}

// Sets the flag and moves nothing in the stream; ReadRecord skips the rest once the driver
// returns. The false result lets a caller leave with a single return statement.
bool ACISBase_Parser::FailRecord (const char*)
{
    myRecordDropped = true;
    return false;
}

// Skips to the next record while the driver is still running. The position is remembered because
// the driver may go on reading its remaining fields, which by then come from the next record, and
// ReadRecord has to seek back.
void ACISBase_Parser::EndRecord (std::istream& theStream)
{
    myCodec->IgnoreUntilEntityEnd (theStream, true);
    myRecordEnded           = true;
    const std::streampos aPos = theStream.tellg();
    myNextRecordPos           = aPos < 0 ? -1 : static_cast<long long> (aPos);
}

// To be called before room is made for a list whose length comes from the file. Each field takes
// at least one byte: with 2000 bytes left and 3 fields an item, at most 666 items fit, so a count
// of 1000 ends the record. A count of 0 is accepted.
bool ACISBase_Parser::AcceptCount (long long theCount, int theItemFields, std::istream& theStream,
                                   const char* theWhat)
{
    // Once the record has been given up, later counts are refused without another message.
    if (myRecordEnded || myRecordDropped) {
        return false;
    }
    if (theCount >= 0 && CanHold (theCount, theItemFields, theStream)) {
        return true;
    }
    VELTO_LOG_WARNING ("ACIS record " << myRecordNumber << " (" << myRecordType << ") announces " << theCount << " "
                                      << theWhat
                                      << (theCount < 0 ? "" : ", more than the input holds")
                                      << "; the rest of the record is skipped");
    // There is no codec when a driver is run outside Parse, and then the flag alone has to stop
    // the reading.
    if (myCodec) {
        EndRecord (theStream);
    } else {
        myRecordEnded = true;
    }
    return false;
}

// Reads one inline object: either "ref" with the number of an earlier one, which is shared and not
// copied, or a type name followed by the fields. False means no object was set. An unknown type
// returns true with theObject left as it was, after giving up the rest of the record.
bool ACISBase_Parser::ParseSubType (std::istream& theStream, opencascade::handle<ACISBase_SubTypeObject>& theObject)
{
    if (myRecordDropped || myRecordEnded) {
        return false;
    }
    if (myDepth >= THE_MAX_NESTING) {
        return FailRecord ("nesting");
    }
    Nesting aLevel (myDepth);
    myDeepest = std::max (myDeepest, myDepth);
    std::string anIdent;
    if (!myCodec->ParseSubTypeStart (theStream) || !myCodec->ParseIdent (theStream, anIdent)) {
        return false;
    }
    if (anIdent == "ref") {
        int aNumber = -1;
        myCodec->ParseLong (theStream, aNumber);
        // The closing mark is consumed before any of the checks below, so a refused reference
        // still leaves the stream right behind the object.
        myCodec->IgnoreUntilSubTypeEnd (theStream, false);
        const opencascade::handle<ACISBase_SubTypeObject> aShared = myModel->FindSubType (aNumber);
        if (aShared.IsNull()) {
            return false;
        }
        // A shared object nests as deep as where it was written: a chain of
        // objects each naming the one before is as deep as if it were
        // written inside each other, and is converted that way.
        const int aSharedDepth =
            aNumber >= 0 && static_cast<size_t> (aNumber) < mySubTypeDepths.size() ? mySubTypeDepths[aNumber] : 1;
        if (aSharedDepth == THE_SUBTYPE_OPEN) {
            // An object still being read: it would hold itself, a cycle of
            // handles that nothing ever frees and no conversion can follow.
            VELTO_LOG_WARNING ("ACIS record " << myRecordNumber << " (" << myRecordType << ") names the inline object "
                                              << aNumber << " inside that object itself; the reference is left out");
            return false;
        }
        // The shared object's first level falls on the current one, hence the minus 1: an object 3
        // levels deep, named at depth 2, reaches depth 4.
        const int aReached = myDepth - 1 + aSharedDepth;
        myDeepest          = std::max (myDeepest, aReached);
        if (aReached > THE_MAX_NESTING) {
            // A shared object already refused with its own record: this
            // one is told with the others in one message.
            myRecordDroppedForShared = aSharedDepth > THE_MAX_NESTING;
            return FailRecord ("nesting");
        }
        if (aNumber >= 0 && static_cast<size_t> (aNumber) < mySubTypesNonFinite.size() && mySubTypesNonFinite[aNumber]) {
            // Its own record was skipped for it; every user goes with it.
            if (myNbNonFinite++ == 0) {
                // Not finite, beyond any model's size, or knots out of
                // order: the record that holds it told which.
                myNonFiniteField = "it names the shared inline object " + std::to_string (aNumber)
                                 + ", which holds a number that makes no geometry";
            }
            return false;
        }
        theObject = aShared;
        return true;
    }
    // The number is the count of objects bound so far, which is the order in which they open in
    // the file. With five bound, numbers 0 to 4 are taken and this one becomes 5; an object nested
    // inside it becomes 6.
    const int aNumber = myModel->SubTypes().Extent();
    if (FileVersion() >= 2500) {
        // Read only to move past it; the type's fields start after this number.
        int aDropped = 0;
        myCodec->ParseLong (theStream, aDropped);
    }
    opencascade::handle<ACISBase_ACISObjectMDriver> aDriver;
    if (!mySubTypeDrivers->FindDriver (anIdent, aDriver)) {
        // Without a driver the fields cannot be told apart, so the whole record is given up and
        // the object gets no number.
        EndRecord (theStream);
        return true;
    }
    const opencascade::handle<ACISBase_ACISObject> anObject = aDriver->NewEmpty();
    theObject = opencascade::handle<ACISBase_SubTypeObject>::DownCast (anObject);
    // Bound before the fields: objects nested inside take the next numbers.
    myModel->Bind (aNumber, theObject);
    if (aNumber >= 0) {
        if (mySubTypeDepths.size() <= static_cast<size_t> (aNumber)) {
            mySubTypeDepths.resize (static_cast<size_t> (aNumber) + 1, 1);
        }
        // Marks the object as open until its fields are read, so that a "ref" to it from inside
        // itself is recognised. Entries added by the resize start at 1, the depth of an object
        // with nothing nested in it.
        mySubTypeDepths[aNumber] = THE_SUBTYPE_OPEN;
    }
    const int anOuterDeepest = myDeepest;
    // The deepest level is measured afresh for this object alone; the outer value is merged back
    // afterwards. Without this, a deep neighbour read earlier would be counted as part of this
    // object.
    myDeepest                = myDepth;
    const int aNbNonFinite   = myNbNonFinite;
    if (!anObject.IsNull()) {
        aDriver->Paste (anIdent, theStream, anObject, *this);
    }
    // Any bad value met while the fields were read, nested objects included, marks the object, so
    // later records that share it are skipped too.
    if (aNumber >= 0 && myNbNonFinite > aNbNonFinite) {
        if (mySubTypesNonFinite.size() <= static_cast<size_t> (aNumber)) {
            mySubTypesNonFinite.resize (static_cast<size_t> (aNumber) + 1, false);
        }
        mySubTypesNonFinite[aNumber] = true;
    }
    if (aNumber >= 0) {
        // A record dropped inside makes the object too deep for any user.
        mySubTypeDepths[aNumber] = myRecordDropped ? THE_MAX_NESTING + 1 : myDeepest - myDepth + 1;
    }
    myDeepest = std::max (anOuterDeepest, myDeepest);
    // After a record was ended or dropped the stream may no longer stand inside this object, so
    // looking for its closing mark could swallow data that belongs to what follows.
    if (!myRecordEnded && !myRecordDropped) {
        const int aNext = myCodec->PeekByte (theStream);
        // Anything other than a closing mark means that the driver left fields unread. The case is
        // counted, and the leftover fields are skipped by the call below.
        if (aNext != '}' && aNext != 16) {
            ++myNbSubTypesShort;
        }
        myCodec->IgnoreUntilSubTypeEnd (theStream, false);
    }
    return true;
}

// Reads an object of a type already known, without opening or closing marks. It gets no number, so
// no "ref" can name it, but it counts as a level because drivers can nest through this path too.
// An unknown type returns false and leaves the record going, unlike in ParseSubType.
bool ACISBase_Parser::Paste (const std::string& theTypeName, std::istream& theStream,
                             opencascade::handle<ACISBase_ACISObject>& theObject)
{
    if (myRecordDropped || myRecordEnded) {
        return false;
    }
    if (myDepth >= THE_MAX_NESTING) {
        return FailRecord ("nesting");
    }
    opencascade::handle<ACISBase_ACISObjectMDriver> aDriver;
    if (!mySubTypeDrivers->FindDriver (theTypeName, aDriver)) {
        return false;
    }
    Nesting aLevel (myDepth);
    myDeepest = std::max (myDeepest, myDepth);
    return Parse (aDriver, theStream, theObject);
}

// Takes the type name from the stream first. An empty name means there is no object: theObject is
// left alone and the result only tells whether the name could be read.
bool ACISBase_Parser::Paste (std::istream& theStream, opencascade::handle<ACISBase_ACISObject>& theObject)
{
    std::string anIdent;
    const bool  isRead = myCodec->ParseIdent (theStream, anIdent);
    if (anIdent.empty()) {
        return isRead;
    }
    return Paste (anIdent, theStream, theObject);
}

// Makes the empty object, then lets the driver fill it, passing this parser so the driver can read
// nested objects through it. The result is true even when the driver made no object, so callers
// have to test theObject.
bool ACISBase_Parser::Parse (const opencascade::handle<ACISBase_ACISObjectMDriver>& theDriver,
                             std::istream& theStream, opencascade::handle<ACISBase_ACISObject>& theObject)
{
    theObject = theDriver->NewEmpty();
    if (!theObject.IsNull()) {
        theDriver->Paste (theObject->SaveType(), theStream, theObject, *this);
    }
    return true;
}

// This and the following value readers hand the call to the codec that ReadHeader chose, so a
// driver reads text and binary files with the same code. They need a codec and do not look at the
// flags of a record given up.
bool ACISBase_Parser::ParseString (std::istream& theStream, std::string& theValue)
{
    return myCodec->ParseString (theStream, theValue);
}

bool ACISBase_Parser::ParseIdent (std::istream& theStream, std::string& theValue)
{
    return myCodec->ParseIdent (theStream, theValue);
}

bool ACISBase_Parser::ParsePointer (std::istream& theStream, int& theReference)
{
    return myCodec->ParsePointer (theStream, theReference);
}

bool ACISBase_Parser::ParseInteger (std::istream& theStream, int& theValue)
{
    return myCodec->ParseInteger (theStream, theValue);
}

bool ACISBase_Parser::ParseLong (std::istream& theStream, int& theValue)
{
    return myCodec->ParseLong (theStream, theValue);
}

bool ACISBase_Parser::ParseReal (std::istream& theStream, double& theValue)
{
    return myCodec->ParseReal (theStream, theValue);
}

// The two words are the spellings of false and true for this field; the header, for example,
// passes "F" and "T".
bool ACISBase_Parser::ParseLogical (std::istream& theStream, bool& theValue, const char* theFalse,
                                    const char* theTrue)
{
    return myCodec->ParseLogical (theStream, theValue, theFalse, theTrue);
}

bool ACISBase_Parser::ParseInterval (std::istream& theStream, double& theLow, double& theHigh)
{
    return myCodec->ParseInterval (theStream, theLow, theHigh);
}

// Reads two ranges in file order, such as those of a surface's two parameters. If the first fails
// the second is not read, and its two values stay as the caller set them.
bool ACISBase_Parser::ParseInterval (std::istream& theStream, double& theLow1, double& theHigh1, double& theLow2,
                                     double& theHigh2)
{
    return myCodec->ParseInterval (theStream, theLow1, theHigh1)
        && myCodec->ParseInterval (theStream, theLow2, theHigh2);
}

bool ACISBase_Parser::ParsePosition (std::istream& theStream, gp_Pnt& theValue)
{
    return myCodec->ParsePosition (theStream, theValue);
}

bool ACISBase_Parser::ParseVector (std::istream& theStream, gp_Vec& theValue)
{
    return myCodec->ParseVector (theStream, theValue);
}

bool ACISBase_Parser::ParseMatrix (std::istream& theStream, gp_Mat& theValue)
{
    return myCodec->ParseMatrix (theStream, theValue);
}

// Tells whether the rest of the input could hold that many items of at least the given size. It is
// an upper bound that guards memory, not proof that the items are there. The read position is the
// same afterwards.
bool ACISBase_Parser::CanHold (long long theCount, int theItemBytes, std::istream& theStream) const
{
    if (theCount < 0) {
        return false;
    }
    std::streambuf* aBuffer = theStream.rdbuf();
    long long       aLeft   = -1;
    if (aBuffer == myInputBuffer) {
        if (myInputLength >= 0) {
            aLeft                    = myInputLength;
            const std::streampos aPos = aBuffer->pubseekoff (0, std::ios::cur, std::ios::in);
            if (aPos >= 0) {
                // The position counts from the start of the stream, the length from where parsing
                // began. With a start of 100, a length of 1000 and a position of 400, 1000 - 300 =
                // 700 bytes are left.
                aLeft -= static_cast<long long> (aPos) - myInputStart;
            }
        }
    } else if (aBuffer) {
        // Another stream than the one parsed (a driver run by hand): its
        // own rest is measured.
        const std::streampos aPos = aBuffer->pubseekoff (0, std::ios::cur, std::ios::in);
        if (aPos >= 0) {
            const std::streampos anEnd = aBuffer->pubseekoff (0, std::ios::end, std::ios::in);
            // Measuring moved the buffer to its end, so the position is put back before the caller
            // reads on.
            aBuffer->pubseekpos (aPos, std::ios::in);
            if (anEnd >= 0) {
                aLeft = static_cast<long long> (anEnd - aPos);
            }
        }
    }
    // Nothing could be measured, as with a stream that cannot seek, so a fixed limit stands in for
    // the input's size.
    if (aLeft < 0) {
        return theCount <= THE_MAX_RECORDS_UNKNOWN_LENGTH;
    }
    // Dividing the bytes left, instead of multiplying the count, keeps a huge count from
    // overflowing. An item size of 0 or less is taken as 1, which also avoids a division by zero.
    return theCount <= aLeft / (theItemBytes > 0 ? theItemBytes : 1);
}

} // namespace internal
} // namespace velto
