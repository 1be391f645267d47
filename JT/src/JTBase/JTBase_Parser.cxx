/*
 * Turns the bytes of a JT file into a filled model. Parse opens the stream and runs three steps
 * whose order matters: the header fixes version and byte order, the table of contents is decoded
 * with them into myTOC, and the entries then become segments in the model. The scene graph's
 * references are resolved after that. A header or table that fails its checks ends the parse,
 * while an entry that fails its own range checks is logged and skipped. The static path functions
 * at the end work on names alone.
 */
#include <JTBase_Parser.hxx>

#include <JTBase_DataError.hxx>
#include <JTBase_EntityParser.hxx>
#include <JTBase_Helper.hxx>
#include <JTBase_Model.hxx>
#include <JTBase_StreamOwner.hxx>
#include <JTBase_Tools.hxx>
#include <JTDS_LSG.hxx>

#include <BaseError_UnsupportedVersion.hxx>
#include <Base_IFStream.hxx>
#include <Base_IFileStreamProviderFactory.hxx>
#include <Base_Logger.hxx>
#include <Base_ProgressScope.hxx>

#include <Standard_CLocaleSentry.hxx>

#include <cstring>
#include <string>
#include <unordered_map>

namespace velto {
namespace internal {

namespace {

//! Reads a decimal number of at most nine digits; false without a digit.
bool JTBase_Parser_Number (const char*& theCursor, const char* theEnd, int& theValue)
{
    // Nine digits at most keep the value at 999999999, which fits an int. The cursor stops on the
    // first character not taken, so the caller can look for the dot there.
    int aDigits = 0;
    theValue    = 0;
    while (theCursor < theEnd && *theCursor >= '0' && *theCursor <= '9' && aDigits < 9) {
        theValue = theValue * 10 + (*theCursor - '0');
        ++theCursor;
        ++aDigits;
    }
    return aDigits > 0;
}

//! major * 100 + minor of "Version %d.%d " (0 for what is missing).
int JTBase_Parser_Version (const char* theText)
{
    // The eight characters of "Version " are skipped, so the caller must have checked them.
    // "Version 9.5" gives 9 * 100 + 5 = 905 and "Version 10.4" gives 1004, so versions compare as
    // plain numbers.
    const char* aCursor = theText + 8;
    const char* anEnd   = theText + 80;
    int         aMajor = 0, aMinor = 0;
    if (!JTBase_Parser_Number (aCursor, anEnd, aMajor)) {
        return 0;
    }
    if (aCursor < anEnd && *aCursor == '.') {
        ++aCursor;
        JTBase_Parser_Number (aCursor, anEnd, aMinor);
    }
    return aMajor * 100 + aMinor;
}

//! An offset of the file: I32 (sign-extended) below 10.0, U64 from 10.0 on.
uint64_t JTBase_Parser_Offset (const JTBase_DataParser& theParser, binary_memory_ibuffer& theBuffer, bool theIsWide)
{
    if (theIsWide) {
        unsigned long anOffset = 0;
        theParser.Parse (theBuffer, anOffset);
        return anOffset;
    }
    int anOffset = 0;
    theParser.Parse (theBuffer, anOffset);
    // A negative offset such as -1 becomes a value near the top of the 64-bit range, which the
    // callers' comparison with the file size rejects. Widened without its sign it would be
    // 4294967295, a possible place in a large file.
    return static_cast<uint64_t> (static_cast<int64_t> (anOffset));
}

} // namespace

JTBase_Parser::JTBase_Parser (bool theDelayedParsing) : myIsDelayed (theDelayedParsing)
{
    JTBase_Helper::InitStatic();
}

bool JTBase_Parser::Parse (const FactoryPtr& theFactory, const TCollection_ExtendedString& theFileName, const Base_ProgressStatus& theStatus)
{
    const std::string aName = JTBase_Tools::ToUTF8 (theFileName);
    VELTO_LOG_TRACE ("Starting parsing " << aName);
    myModel = std::make_shared<JTBase_Model>();
    Standard_CLocaleSentry aLocale;
    if (!theFactory) {
        VELTO_LOG_ERROR ("Could not open " << aName);
        return false;
    }
    // An empty file cannot be mapped: said as what it is, once, not as a
    // file that cannot be opened.
    if (std::dynamic_pointer_cast<Base_IFileStreamProviderFactory> (theFactory)
        && Base_IFStream::IsEmptyFile (Base_UTF16String (theFileName))) {
        VELTO_LOG_ERROR ("JT: the file is empty");
        return false;
    }
    // Shared because segments that load late keep the owner, which must then outlive this call.
    const std::shared_ptr<JTBase_StreamOwner> anOwner = std::make_shared<JTBase_StreamOwner> (theFactory->Create(), theFileName);
    // A successful AddRef is matched by one Release on both ways out of the try block below.
    if (!anOwner->AddRef()) {
        VELTO_LOG_ERROR ("Could not open " << aName);
        return false;
    }
    bool isRead = false;
    try {
        isRead = ParseHeader (*anOwner) && ParseTOC (*anOwner) && ParseDataSegments (anOwner, theStatus);
    } catch (const BaseError_UnsupportedVersion&) {
        // This exception goes on to the caller, so the reference must be given back here; other
        // standard exceptions turn into a logged false.
        anOwner->Release();
        throw;
    } catch (const std::exception& anError) {
        VELTO_LOG_ERROR ("Failed to read " << aName << ": " << anError.what());
        isRead = false;
    }
    anOwner->Release();
    if (!isRead) {
        return false;
    }
    const opencascade::handle<JTDS_LSG> anLSG = myModel->LSG();
    if (anLSG.IsNull()) {
        VELTO_LOG_ERROR ("Failed to read " << aName << ": no logical scene graph segment with the ID "
                         << myModel->Header()->LSGSegmentId.ToString() << " that the header names");
        return false;
    }
    // Resolved once the segment loop is over, so that the model passed in already holds the
    // segments.
    anLSG->ResolveReferences (myModel);
    VELTO_LOG_TRACE ("Completed parsing " << aName);
    return true;
}

bool JTBase_Parser::ParseHeader (JTBase_StreamOwner& theOwner)
{
    JTBase_IStream&    aStream   = theOwner.Stream();
    JTBase_FileHeader& aHeader   = *myModel->Header();
    const uint64_t     aFileSize = aStream.FileSize();
    // 105 bytes are the shorter header: 80 of version text, 1 of byte order, 4 of the empty field,
    // a 4-byte offset and a 16-byte ID. From 10.0 on the offset takes 8, which makes 109.
    if (aFileSize < 105) {
        VELTO_LOG_ERROR ("The file ends inside its JT header (" << aFileSize << " bytes)");
        return false;
    }
    char aBytes[109];
    std::memset (aBytes, 0, sizeof (aBytes));
    // The version is not known yet, so the longer form is read when the file has that many bytes;
    // otherwise the last four bytes stay zero.
    if (!aStream.LoadDataSegment (0, aFileSize >= 109 ? 109 : 105, aBytes)) {
        return false;
    }
    std::memcpy (aHeader.VersionText, aBytes, 80);
    aHeader.VersionText[80] = '\0';
    VELTO_LOG_TRACE (std::string (aHeader.VersionText, 80));
    if (std::strncmp (aHeader.VersionText, "Version ", 8) != 0) {
        VELTO_LOG_ERROR ("Not a JT file: the header does not begin with \"Version \"");
        return false;
    }
    const int aVersion = JTBase_Parser_Version (aHeader.VersionText);
    // The ending is judged before the version range: a 10.5 text with a wrong ending returns
    // false, one with the right ending raises below.
    if (std::memcmp (aHeader.VersionText + 75, JTBase_FileHeader::VersionSuffix(), 5) != 0) {
        // 8.0 files end their version text in five blanks instead
        if (aVersion > 800 || std::memcmp (aHeader.VersionText + 75, "     ", 5) != 0) {
            VELTO_LOG_ERROR ("Not a JT file: the version text does not end as it must");
            return false;
        }
    }
    aHeader.FormatData.Version = aVersion;
    if (aVersion < 800 || aVersion > 1004) {
        throw BaseError_UnsupportedVersion (FormatFileVersion (aVersion), FormatFileVersion (800), FormatFileVersion (1004));
    }
    const unsigned char aByteOrder = static_cast<unsigned char> (aBytes[80]);
    VELTO_LOG_TRACE ("Byte order: " << static_cast<int> (aByteOrder));
    if (aByteOrder > 1) {
        VELTO_LOG_ERROR ("Invalid byte order " << static_cast<int> (aByteOrder) << " at byte 80 of the JT header: 0 or 1 expected");
        return false;
    }
    aHeader.FormatData.ByteOrder = aByteOrder;
    if (aVersion > 999 && aFileSize < 109) {
        VELTO_LOG_ERROR ("The file ends inside its JT header (" << aFileSize << " bytes)");
        return false;
    }
    // Must come before the parser is used, because the fields from byte 81 on are decoded in the
    // file's own byte order.
    theOwner.SetFormatData (aHeader.FormatData);
    const JTBase_DataParser& aParser = theOwner.Parser().DataParser();
    binary_memory_ibuffer    aBuffer (aBytes + 81, aBytes + (aVersion > 999 ? 109 : 105));
    unsigned int             anEmpty = 0;
    aParser.Parse (aBuffer, anEmpty);
    if (anEmpty != 0) {
        VELTO_LOG_ERROR ("The empty field at byte 81 of the JT header holds " << anEmpty << ", where 0 is expected");
        return false;
    }
    aHeader.EmptyField = anEmpty;
    aHeader.TOCOffset = JTBase_Parser_Offset (aParser, aBuffer, aVersion > 999);
    aParser.Parse (aBuffer, aHeader.LSGSegmentId);
    return true;
}

bool JTBase_Parser::ParseTOC (JTBase_StreamOwner& theOwner)
{
    JTBase_IStream&          aStream   = theOwner.Stream();
    const JTBase_DataParser& aParser   = theOwner.Parser().DataParser();
    const JTBase_FileHeader& aHeader   = *myModel->Header();
    const uint64_t           aFileSize = aStream.FileSize();
    const uint64_t           anOffset  = aHeader.TOCOffset;
    const bool               isWide    = aHeader.Version() > 999;
    // The first test guards the subtraction in the second, which would wrap around for an offset
    // past the end. Four bytes are needed for the entry count.
    if (anOffset > aFileSize || aFileSize - anOffset < 4) {
        VELTO_LOG_ERROR ("The table of contents at " << static_cast<int64_t> (anOffset) << " lies outside the file (" << aFileSize << " bytes)");
        return false;
    }
    char aCountBytes[4];
    if (!aStream.LoadDataSegment (anOffset, 4, aCountBytes)) {
        return false;
    }
    binary_memory_ibuffer aCountBuffer (aCountBytes, aCountBytes + 4);
    int                   aCount = 0;
    aParser.Parse (aCountBuffer, aCount);
    if (aCount < 0) {
        VELTO_LOG_ERROR ("The table of contents at byte " << static_cast<int64_t> (anOffset) << " has a negative entry count: " << aCount);
        return false;
    }
    // An empty table is accepted here, but it yields no scene graph segment, so Parse still
    // returns false.
    if (aCount == 0) {
        return true;
    }
    // a segment id (16 bytes), the offset (4 or 8), the length and the attributes (4 each)
    const uint64_t anEntrySize = isWide ? 32 : 28;
    // Multiplied in 64 bits, since a large count times 32 does not fit in 32. Three entries of a
    // 10.x file take 96 bytes; the result must also fit the 32-bit length passed to the stream.
    const uint64_t aTOCSize    = static_cast<uint64_t> (aCount) * anEntrySize;
    if (aTOCSize > aFileSize - anOffset - 4 || aTOCSize > UINT32_MAX) {
        VELTO_LOG_ERROR ("The table of contents of " << aCount << " entries of " << anEntrySize << " bytes at byte " << static_cast<int64_t> (anOffset)
                                                     << " passes the end of the file (" << aFileSize << " bytes)");
        return false;
    }
    if (!aStream.StartDataSegment (anOffset + 4, static_cast<uint32_t> (aTOCSize))) {
        aStream.EndDataSegment();
        return false;
    }
    binary_memory_ibuffer& aBuffer = aStream.MemoryBuffer();
    // The size check above ties the count to the file's length, so a damaged count cannot reserve
    // memory out of proportion to the file.
    myTOC.reserve (myTOC.size() + static_cast<size_t> (aCount));
    for (int i = 0; i < aCount; ++i) {
        JTBase_TOCEntry anEntry;
        aParser.Parse (aBuffer, anEntry.SegmentId);
        anEntry.Offset = JTBase_Parser_Offset (aParser, aBuffer, isWide);
        aParser.Parse (aBuffer, anEntry.Length);
        aParser.Parse (aBuffer, anEntry.Attributes);
        myTOC.push_back (anEntry);
    }
    aStream.EndDataSegment();
    return true;
}

bool JTBase_Parser::ParseDataSegments (const std::shared_ptr<JTBase_StreamOwner>& theOwner, const Base_ProgressStatus& theStatus) const
{
    const JTBase_EntityParser&                               anEntityParser = theOwner->Parser();
    JTBase_IStream&                                          aStream        = theOwner->Stream();
    const opencascade::handle<JTBase_DataSegmentRMDriverTable>& aTable      = JTBase_EntityParser::DSDriverTable();
    const uint64_t                                           aFileSize      = aStream.FileSize();
    const int                                                aNbEntries     = static_cast<int> (myTOC.size());
    VELTO_LOG_TRACE ("TOC size: " << aNbEntries);

    // where each segment was met first: a table naming the same bytes again
    // gets them read once
    std::unordered_map<uint64_t, int> aFirstEntries;

    Base_ProgressScope aScope (theStatus, -1.f);
    aScope.SetRange (0.f, static_cast<float> (aNbEntries));
    for (int i = 0; i < aNbEntries; ++i) {
        // Cancelling leaves the loop but does not count as a failure: true is returned, and Parse
        // goes on with the segments stored so far.
        if (theStatus.WasCanceled()) {
            break;
        }
        Base_ProgressScope anEntryScope (aScope, 1.f);
        // A copy, because the length may be replaced from the segment's own header while myTOC
        // keeps what the table said.
        JTBase_TOCEntry    anEntry = myTOC[static_cast<size_t> (i)];
        int                aType   = anEntry.SegmentType();
        VELTO_LOG_TRACE ("Processing TOC entry " << i << ", type: " << aType << ", guid: " << anEntry.SegmentId.ToString());
        // The offset is compared first so that the subtraction cannot wrap. In a file of 1000
        // bytes an entry at 900 may be 100 long, not 101; below 24 bytes not even the segment
        // header fits.
        if (anEntry.Offset > aFileSize || anEntry.Length > aFileSize - anEntry.Offset || anEntry.Length < 24) {
            // A segment left out is content lost (a file cut short, as a rule).
            VELTO_LOG_ERROR ("TOC entry " << i << " (offset " << static_cast<int64_t> (anEntry.Offset) << ", length " << anEntry.Length
                             << ") does not lie inside the file (" << aFileSize << " bytes); the segment is left out");
            continue;
        }
        // emplace changes nothing when the offset is already there and returns the earlier entry.
        // Only the offset counts, so a repeat with another length is skipped too, even if the
        // first entry could not be read.
        const auto aFirst = aFirstEntries.emplace (anEntry.Offset, i);
        if (!aFirst.second) {
            VELTO_LOG_WARNING ("TOC entry " << i << " names the segment at " << static_cast<int64_t> (anEntry.Offset) << " of entry "
                               << aFirst.first->second << " again; the segment is read once");
            continue;
        }
        // Type 0 from the table is settled by the segment's own header, whose length then replaces
        // the table's and is checked again. The ID found there is not used; the one from the table
        // stays.
        if (aType == 0) {
            char                  aBytes[24];
            int                   aHeaderType = -1;
            uint32_t              aLength     = 0;
            JTBase_GUID           anId;
            bool                  isRead = aStream.LoadDataSegment (anEntry.Offset, 24, aBytes);
            binary_memory_ibuffer aBuffer (aBytes, aBytes + 24);
            if (!isRead || !anEntityParser.ParseDataSegmentHeader (aBuffer, aHeaderType, anId, aLength)) {
                VELTO_LOG_WARNING ("The 24-byte data segment header of TOC entry " << i << " at byte " << static_cast<int64_t> (anEntry.Offset)
                                   << " could not be read; the segment is left out");
                continue;
            }
            aType          = aHeaderType;
            anEntry.Length = aLength;
            if (anEntry.Length > aFileSize - anEntry.Offset || anEntry.Length < 24) {
                VELTO_LOG_WARNING ("The data segment of TOC entry " << i << " passes the end of the file; it is left out");
                continue;
            }
        }
        opencascade::handle<JTBase_DataSegmentRMDriver> aDriver = aTable->Find (aType);
        if (aDriver.IsNull()) {
            VELTO_LOG_WARNING ("Unrecognized data segment type encountered: " << aType);
            JTBase_EntityParser::DumpDataSegment (aStream, anEntry.SegmentId, anEntry.Offset, anEntry.Length);
            continue;
        }
        opencascade::handle<JTBase_DataSegment> aSegment = aDriver->NewEmpty();
        // The ID must be set before the segment is added, since the model's ID map takes it at
        // that moment.
        aSegment->SetSegmentId (anEntry.SegmentId);
        // Indexed by the entry's place in the table, so skipped entries do not shift the ones
        // after them.
        myModel->AddDataSegment (i, aSegment);
        // Only the place in the file is recorded here; the shared owner stored with it stays alive
        // for the later load.
        if (myIsDelayed && aSegment->SupportsLateLoading()) {
            JTBase_DataSegment::LLData aData;
            aData.Owner  = theOwner;
            aData.Offset = anEntry.Offset;
            aData.Length = anEntry.Length;
            aSegment->SaveLateLoadingData (aData);
            continue;
        }
        if (aSegment->SupportsLateLoading()) {
            // parsed now, but it keeps where it lies so that it can be copied unchanged
            JTBase_DataSegment::LLData aData;
            aData.Owner  = theOwner;
            aData.Offset = anEntry.Offset;
            aData.Length = anEntry.Length;
            aSegment->SaveLateLoadingData (aData);
            if (!aSegment->Load()) {
                VELTO_LOG_WARNING ("Data segment " << anEntry.SegmentId.ToString() << " could not be read");
            }
            continue;
        }
        if (!anEntityParser.ParseDataSegment (aStream, aSegment, aDriver, anEntry.Offset, anEntry.Length)) {
            // The scene graph is recognised by the header's ID or by its type, and losing it ends
            // the parse. Other segments stay in the model although their parse failed.
            if (aSegment->SegmentId() == myModel->Header()->LSGSegmentId || aSegment->TypeId() == JTDS_LSG::GetTypeId()) {
                const std::string& aReason = aStream.Error();
                VELTO_LOG_ERROR ("The logical scene graph segment " << anEntry.SegmentId.ToString() << " could not be read"
                                 << (aReason.empty() ? std::string() : ": " + aReason));
                return false;
            }
            const std::string& aReason = aStream.Error();
            VELTO_LOG_WARNING ("Data segment " << anEntry.SegmentId.ToString() << " could not be read"
                               << (aReason.empty() ? std::string() : ": " + aReason));
        }
    }
    return true;
}

bool JTBase_Parser::ParseDataSegment (const TCollection_ExtendedString&        theFileName,
                                      const JTBase_FileHeader::FormatDataType& theFormatData,
                                      opencascade::handle<JTBase_DataSegment>& theSegment) const
{
    const std::shared_ptr<Base_IFileStreamProviderFactory> aFactory = std::make_shared<Base_IFileStreamProviderFactory> (true);
    JTBase_StreamOwner anOwner (aFactory->Create(), theFileName);
    if (!anOwner.AddRef()) {
        VELTO_LOG_TRACE ("Could not open " << JTBase_Tools::ToUTF8 (theFileName));
        return false;
    }
    anOwner.SetFormatData (theFormatData);
    JTBase_IStream&                                 aStream = anOwner.Stream();
    const uint64_t                                  aSize   = aStream.FileSize();
    opencascade::handle<JTBase_DataSegment>         aSegment;
    opencascade::handle<JTBase_DataSegmentRMDriver> aDriver;
    bool isParsed = aSize <= UINT32_MAX;
    try {
        // Both handles go in null for the entity parser to fill; a null segment afterwards counts
        // as failure. The length is passed as 32 bits, so a longer file is refused before this
        // call.
        isParsed = isParsed && anOwner.Parser().ParseDataSegment (aStream, aSegment, aDriver, 0, static_cast<uint32_t> (aSize));
    } catch (const std::exception& anError) {
        VELTO_LOG_WARNING ("Failed to read " << JTBase_Tools::ToUTF8 (theFileName) << ": " << anError.what());
        isParsed = false;
    }
    anOwner.Release();
    // Assigned even after a failed parse, so the return value has to be checked before the segment
    // is used. When the file cannot be opened, theSegment is left as it was.
    theSegment = aSegment;
    return isParsed && !aSegment.IsNull();
}

namespace {

int JTBase_Parser_LastSeparator (const TCollection_ExtendedString& thePath)
{
    // Positions count from 1, so 0 is free to mean that there is no separator.
    for (int i = thePath.Length(); i >= 1; --i) {
        const Standard_ExtCharacter aChar = thePath.Value (i);
        if (aChar == '/' || aChar == '\\') {
            return i;
        }
    }
    return 0;
}

} // namespace

void JTBase_Parser::DirName (const TCollection_ExtendedString& thePath, TCollection_ExtendedString& theResult)
{
    const int aSeparator = JTBase_Parser_LastSeparator (thePath);
    if (aSeparator > 0) {
        theResult = thePath;
        theResult.Trunc (aSeparator);
    }
}

void JTBase_Parser::FileName (const TCollection_ExtendedString& thePath, TCollection_ExtendedString& theResult)
{
    const int aSeparator = JTBase_Parser_LastSeparator (thePath);
    if (aSeparator == 0) {
        theResult = thePath;
    } else if (aSeparator == thePath.Length()) {
        theResult.Clear();
    } else {
        // Split cuts the string it is called on and returns the rest, hence the copy: "/a/b.jt"
        // split at 3 returns "b.jt".
        TCollection_ExtendedString aCopy = thePath;
        theResult                        = aCopy.Split (aSeparator);
    }
}

void JTBase_Parser::BaseName (const TCollection_ExtendedString& thePath, TCollection_ExtendedString& theResult)
{
    FileName (thePath, theResult);
    // The first dot decides: "part.v2.jt" has it at 5 and becomes "part", while ".jt" becomes
    // empty.
    const int aDot = theResult.Search (".");
    if (aDot > 0) {
        theResult.Trunc (aDot - 1);
    }
}

} // namespace internal
} // namespace velto
