/*
 * Reads an IGES file held in memory into a model in four ordered steps: the header, the Directory
 * Entry pairs, the Parameter Data records and the filling of the entities. The directory step
 * makes empty entities and enters them in the model, the parameter step only notes where the
 * records of each lie, and the last step hands their text to the readers. A pointer to an entity
 * further on in the file therefore finds it already made. One table, indexed by directory
 * position, links the steps; its pointers into the data hold only during a call of Parse.
 */
#include <IGESRM_Parser.hxx>

#include <Base_BoostHelper.hxx>
#include <Base_IFStream.hxx>
#include <Base_Logger.hxx>
#include <Base_ProgressScope.hxx>
#include <Base_SpinLock.hxx>
#include <Base_ThreadSanitizerHints.hxx>
#include <IGESBase_EntityHelper.hxx>
#include <IGESBase_Helper.hxx>
#include <IGESBase_Model.hxx>
#include <IGESRM_ParserContext.hxx>
#include <IGESRM_ParserHelper.hxx>

#include <boost/filesystem/operations.hpp>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <exception>
#include <limits>
#include <map>
#include <mutex>

namespace velto {
namespace internal {

namespace IGESRM_ParserLocal {

//! Entities from which the readers run in parallel.
static const size_t THE_PARALLEL_THRESHOLD = 100;

//! Calls theBody on ranges of [0, theSize) that together cover it: in
//! parallel when theIsParallel, else once on the whole. The sanitizer hints
//! use theKey for the fork and the join.
template <typename Body>
static void ForRanges (size_t theSize, bool theIsParallel, const void* theKey, const Body& theBody)
{
    // The body must touch only what belongs to the indices of its range, or guard the rest itself,
    // because ranges run at the same time in the parallel case. In the serial case it is called
    // once even when theSize is 0.
    if (!theIsParallel) {
        theBody (tbb::blocked_range<size_t> (0, theSize));
        return;
    }
    Base_ThreadSanitizerHints::Release (theKey);
    tbb::parallel_for (tbb::blocked_range<size_t> (0, theSize, 1),
        [&] (const tbb::blocked_range<size_t>& theRange) {
            Base_ThreadSanitizerHints::Acquire (theKey);
            theBody (theRange);
            Base_ThreadSanitizerHints::Release (theKey);
        });
    Base_ThreadSanitizerHints::Acquire (theKey);
}

inline bool IsLineEnd (char theChar)
{
    return theChar == '\n' || theChar == '\r';
}

//! The letter of column 73 that names a section: Start, Global, Directory
//! Entry, Parameter Data, Terminate.
inline bool IsSectionLetter (char theChar)
{
    return theChar == 'S' || theChar == 'G' || theChar == 'D' || theChar == 'P' || theChar == 'T';
}

//! The first CR or LF in [p, theEnd), or theEnd.
static const char* FindLineEnd (const char* p, const char* theEnd)
{
    // The search for CR stops at the first LF. In a file that uses LF alone it thus never runs
    // past the current line, where an unbounded search would scan to the end of the data for each
    // record. For "ab" followed by CR LF, the LF is at 3 and the CR at 2 is returned.
    const size_t aSize = static_cast<size_t> (theEnd - p);
    const char* aLineFeed = static_cast<const char*> (std::memchr (p, '\n', aSize));
    const size_t aBefore = aLineFeed ? static_cast<size_t> (aLineFeed - p) : aSize;
    const char* aReturn = static_cast<const char*> (std::memchr (p, '\r', aBefore));
    return aReturn ? aReturn : (aLineFeed ? aLineFeed : theEnd);
}

//! The reader of theKey, or none (logged at DEBUG).
static const IGESRM_BaseDriver* GetDriver (const IGESRM_Parser::DriverTable& theTable, int32_t theKey)
{
    // The key is widened with its sign before it becomes unsigned, so a negative key, from a
    // negative form with type 0, turns into a very large one and not into a small one that belongs
    // to another row.
    IGESRM_Parser::DriverTable::const_iterator aFound = theTable.find (static_cast<uint64_t> (static_cast<int64_t> (theKey)));
    if (aFound != theTable.end()) {
        return aFound->second.get();
    }
    if (Base_Logger::GlobalInstance().CanAccept (Base_Logger::DEBUG)) {
        VELTO_LOG_DEBUG ("Driver not found: " << static_cast<long> (theKey));
    }
    return nullptr;
}

//! Whether the 80 columns at p end as a record does: a section letter in
//! column 73, then the sequence number (digits and blanks).
static bool EndsAsRecord (const char* p)
{
    // Offsets count from 0 and columns from 1: p[72] is column 73, and 73 to 79 are columns 74 to
    // 80. The caller must have 80 readable bytes at p.
    if (!IsSectionLetter (p[72])) {
        return false;
    }
    for (size_t i = 73; i < 80; ++i) {
        if (p[i] != ' ' && (p[i] < '0' || p[i] > '9')) {
            return false;
        }
    }
    return true;
}

//! Whether the line at p holds records one after another without line ends
//! between them, as a file copied without its line ends does: the 80
//! columns at p and the 80 after them each end as a record, with no line end
//! among them. Looked at record by record, so that a long line costs no
//! more than its records.
static bool IsRecordAfterRecord (const char* p, const char* theEnd)
{
    // The length test comes first, as the others read 160 bytes. Two records in a row are asked
    // for, so that one long line with a chance letter in column 73 is not split.
    return theEnd - p >= 160 && std::memchr (p, '\n', 160) == nullptr && std::memchr (p, '\r', 160) == nullptr && EndsAsRecord (p)
        && EndsAsRecord (p + 80);
}

//! Copies a record into theBuffer, padded with blanks to 80 columns.
static void CopyRecord (const char* theData, size_t theLength, char* theBuffer)
{
    // theLength must be at most 80, or the padding size would wrap around; CutRecord never gives
    // more. The buffer is always filled to 80 columns, so fields can be read at fixed places from
    // short records too.
    std::memcpy (theBuffer, theData, theLength);
    std::memset (theBuffer + theLength, ' ', 80 - theLength);
}

} // namespace IGESRM_ParserLocal

// =======================================================================
IGESRM_Parser::IGESRM_Parser (const std::shared_ptr<IGESBase_Model>&            theModel,
                              const Base_ProgressStatus&                        theStatus,
                              const std::shared_ptr<Base_ReaderParametersImpl>& theParameters)
: myModel (theModel),
  myStatus (theStatus),
  myParameters (theParameters),
  myLastSequenceNumber (0),
  myDataBegin (nullptr),
  myDataEnd (nullptr),
  myCursor (nullptr),
  myNbEntities (0),
  myHasLineEnds (false),
  myIsLengthReported (false),
  myIsMisplacedReported (false),
  myParameterDelimiter (','),
  myRecordDelimiter (';')
{
    IGESBase_Helper::InitStatic();
}

// =======================================================================
IGESRM_Parser::~IGESRM_Parser() = default;

// =======================================================================
IGESRM_Parser::DriverTable& IGESRM_Parser::Table()
{
    // The table is made at the first call and shared by all parsers.
    static DriverTable aTable;
    return aTable;
}

// =======================================================================
const IGESRM_Parser::DriverTable& IGESRM_Parser::Drivers()
{
    return Table();
}

// =======================================================================
void IGESRM_Parser::FillDrivers()
{
    static Base_SpinLock aLock;
    // The lock orders only concurrent fillings. Parsing and Drivers read the table without it, so
    // the filling has to be over before the first of them starts.
    std::lock_guard<Base_SpinLock> aGuard (aLock);
    DriverTable aRows;
    FillDriverRows (aRows);
    // insert keeps a row already there, so filling twice changes nothing
    Table().insert (aRows.begin(), aRows.end());
}

// =======================================================================
IGESSchema_EntityPtr IGESRM_Parser::EntityOf (uint64_t theSequenceNumber) const
{
    // Directory entries take two records each and are named by the first, an odd number: 1 is
    // index 0, 5 is index 2. Zero and the even numbers name none. Nothing here locks, which works
    // because the filling step leaves the entity pointers of the table unchanged.
    if (theSequenceNumber % 2 == 0) {
        return IGESSchema_EntityPtr();
    }
    const uint64_t anIndex = (theSequenceNumber - 1) / 2;
    return anIndex < myLazyEntities.size() ? myLazyEntities[anIndex].entity : IGESSchema_EntityPtr();
}

// =======================================================================
bool IGESRM_Parser::IsParallel (size_t theCount) const
{
    // Without parameters concurrency is on. The threshold itself still runs serially: 100 entities
    // do, 101 do not.
    const bool isConcurrent = myParameters ? myParameters->myConcurrency : true;
    return isConcurrent && theCount > IGESRM_ParserLocal::THE_PARALLEL_THRESHOLD;
}

// =======================================================================
bool IGESRM_Parser::Parse (const Base_UTF16String& thePath)
{
    // A FIFO or a device would block or never end: only regular files.
    boost::system::error_code anError;
    if (!boost::filesystem::is_regular_file (Base_BoostHelper::ToBoostPath (thePath), anError)) {
        return false;
    }
    Base_IFStream aFile (thePath, true);
    if (!aFile.IsOpen() || !aFile.MMapData()) {
        VELTO_LOG_ERROR ((Base_IFStream::IsEmptyFile (thePath) ? "IGES: the file is empty"
                                                              : "IGES: the file cannot be opened or mapped into memory"));
        return false;
    }
    // The parsing stays within the life of aFile, which owns the mapping that the parser points
    // into.
    return Parse (aFile.MMapData(), aFile.MMapSize());
}

// =======================================================================
bool IGESRM_Parser::Parse (const char* theData, size_t theSize)
{
    // Everything a previous call left is reset, so one parser can read several files in turn.
    myDataBegin = theData;
    myDataEnd = theData ? theData + theSize : nullptr;
    myCursor = theData;
    myLastSequenceNumber = 0;
    myNbEntities = 0;
    myLazyEntities.clear();
    myScattered.clear();
    myIsLengthReported = false;
    myIsMisplacedReported = false;
    myParameterDelimiter = ',';
    myRecordDelimiter = ';';
    // Decided once for the whole of the data: a single CR or LF anywhere makes records end at line
    // ends; with none, they are cut every 80 bytes.
    myHasLineEnds = theData && theSize != 0
                 && (std::memchr (theData, '\n', theSize) != nullptr || std::memchr (theData, '\r', theSize) != nullptr);

    Base_ProgressScope aScope (myStatus, -1.f);
    bool isOk = false;
    {
        Base_ProgressScope aSectionScope (aScope, 80.f);
        // Each step starts at the cursor where the one before stopped, and a step that fails keeps
        // the later ones from running.
        isOk = ParseHeader() && ParseDirectoryEntry() && ParseParameterData();
    }
    if (isOk) {
        Base_ProgressScope anEntityScope (aScope, 20.f);
        FillEntities();
    }
    // No pointer into the data survives the call.
    myDataBegin = myDataEnd = myCursor = nullptr;
    // Swapping with an empty vector gives the memory back, which clear would keep. The entities
    // live on in the model, which holds its own references.
    std::vector<LazyData>().swap (myLazyEntities);
    std::vector<std::pair<size_t, const char*> >().swap (myScattered);
    return isOk;
}

// =======================================================================
IGESRM_Parser::Record IGESRM_Parser::CutRecord (const char* p, const char* theDataEnd, bool theHasLineEnds,
                                                size_t& theLineLength)
{
    Record aRecord;
    aRecord.Data = p;
    const size_t aLeft = static_cast<size_t> (theDataEnd - p);
    if (!theHasLineEnds) {
        // The last piece may be shorter than 80 when the data ends inside a record.
        aRecord.Length = std::min<size_t> (aLeft, 80);
        aRecord.Next = p + aRecord.Length;
        theLineLength = aRecord.Length;
        return aRecord;
    }
    // One byte more than a record is searched, since the line end of a full record stands at
    // offset 80. Reaching the limit without finding one means that the line is longer than 80,
    // unless the data ends there.
    const char* aLimit = p + std::min<size_t> (aLeft, 81);
    const char* anEnd = IGESRM_ParserLocal::FindLineEnd (p, aLimit);
    if (anEnd == aLimit && aLimit != theDataEnd) {
        if (IGESRM_ParserLocal::IsRecordAfterRecord (p, theDataEnd)) {
            // The line holds records of 80 columns, the next one at column 81.
            aRecord.Length = 80;
            aRecord.Next = p + 80;
            theLineLength = 80;
            return aRecord;
        }
        // Longer than 80: the record is cut and the rest of the line dropped.
        anEnd = IGESRM_ParserLocal::FindLineEnd (aLimit, theDataEnd);
    }
    theLineLength = static_cast<size_t> (anEnd - p);
    // theLineLength keeps the true length of the line for the messages, while the record itself
    // never exceeds 80: a line of 95 characters gives 95 and 80.
    aRecord.Length = std::min<size_t> (theLineLength, 80);
    const char* q = anEnd;
    // All CR and LF in a row are skipped, so CR LF counts as one line end and empty lines hold no
    // record. Next is always beyond p when p is before the end, which lets the loops of the
    // callers finish.
    while (q < theDataEnd && IGESRM_ParserLocal::IsLineEnd (*q)) {
        ++q;
    }
    aRecord.Next = q;
    return aRecord;
}

// =======================================================================
IGESRM_Parser::Record IGESRM_Parser::RecordAt (const char* p)
{
    size_t aLineLength = 0;
    const Record aRecord = CutRecord (p, myDataEnd, myHasLineEnds, aLineLength);
    // CutRecord does the work; this method adds the messages. It writes two members, so it is for
    // the serial steps only, and the parallel filling calls CutRecord directly.
    if (aLineLength == 80) {
        return aRecord;
    }
    // Blanks dropped or added after the sequence number leave the columns
    // where they are. A record that holds its section letter elsewhere, and
    // a sequence number after it, has lost or gained characters among its
    // fields: they are read misplaced.
    const bool isMisplaced = aLineLength > 8 && aLineLength < 160 && IGESRM_ParserLocal::IsSectionLetter (p[aLineLength - 8])
                          && !IGESRM_ParserLocal::IsSectionLetter (aRecord.Column (72));
    if (isMisplaced && !myIsMisplacedReported) {
        myIsMisplacedReported = true;
        VELTO_LOG_ERROR ("IGES: the record of " << static_cast<unsigned long> (aLineLength) << " characters at byte "
                         << static_cast<unsigned long> (p - myDataBegin) << " holds its section letter in column "
                         << static_cast<unsigned long> (aLineLength - 7)
                         << ", not 73: characters among its fields were lost or added, and they are read misplaced; "
                         << "what its entity holds may be lost or wrong");
    } else if (!isMisplaced && !myIsLengthReported) {
        myIsLengthReported = true;
        VELTO_LOG_WARNING ("IGES records should be 80 characters long; a record of " << static_cast<unsigned long> (aLineLength)
                           << " characters at byte " << static_cast<unsigned long> (p - myDataBegin)
                           << " is read as 80 (this and any other such record)");
    }
    return aRecord;
}

// =======================================================================
bool IGESRM_Parser::ParseHeader()
{
    if (!myCursor) {
        VELTO_LOG_ERROR ("IGES: there is no data to read");
        return false;
    }
    StringType aGlobal;
    while (myCursor < myDataEnd) {
        const Record aRecord = RecordAt (myCursor);
        const char aSection = aRecord.Column (72);
        if (aSection == 'D') {
            // The Global text is complete only when the first D record is met, so it is read here.
            // The cursor is left on that record, where the next step begins.
            if (IGESRM_ParserHelper::ReadDelimiters (IGESRM_ParserHelper::View (aGlobal.data(), aGlobal.size()),
                                                     myParameterDelimiter, myRecordDelimiter)) {
                IGESRM_ParserHelper::NormalizeDelimiters (aGlobal, myParameterDelimiter, myRecordDelimiter);
            }
            IGESRM_ParserHelper::View aText (aGlobal.data(), aGlobal.size());
            IGESRM_ParserHelper::ParseHeaderParameters (aText, myModel);
            return true;
        }
        if (aSection == 'T') {
            VELTO_LOG_ERROR ("IGES: the Terminate record (T in column 73) at byte " << static_cast<unsigned long> (myCursor - myDataBegin)
                             << " comes before any Directory Entry record (D in column 73): the file holds no entity");
            return false;
        }
        if (aSection == 'G') {
            const size_t aLength = std::min<size_t> (aRecord.Length, 72);
            aGlobal.append (aRecord.Data, aLength);
            // Blanks dropped at the end of a line are put back up to column 72. A string that runs
            // on into the next record is counted by its length and would otherwise take in
            // characters that follow it.
            aGlobal.append (72 - aLength, ' ');
        }
        myCursor = aRecord.Next;
    }
    VELTO_LOG_ERROR ("IGES: none of the " << static_cast<unsigned long> (myDataEnd - myDataBegin)
                     << " bytes of the file is a Directory Entry record (D in column 73 of an 80-column record): expected the "
                     << "Start (S), Global (G) and Directory Entry (D) sections in that order");
    return false;
}

// =======================================================================
// The records are cut in one pass; the entities are then made from their
// pairs, in parallel for large files, and registered in file order.
// =======================================================================
bool IGESRM_Parser::ParseDirectoryEntry()
{
    // At most one pair per 160 bytes: the room is reserved, not touched.
    myLazyEntities.reserve (static_cast<size_t> (myDataEnd - myCursor) / 160 + 1);
    while (myCursor < myDataEnd) {
        const Record aFirst = RecordAt (myCursor);
        // The first record of another section ends the directory and is left for the parameter
        // step.
        if (aFirst.Column (72) != 'D') {
            break;
        }
        if (aFirst.Next >= myDataEnd) {
            VELTO_LOG_WARNING ("The file ends inside its Directory Entry section at byte " << static_cast<unsigned long> (myDataEnd - myDataBegin)
                               << ": the last, incomplete entry (expected two records) is dropped");
            myCursor = myDataEnd;
            break;
        }
        const Record aSecond = RecordAt (aFirst.Next);
        if (aSecond.Column (72) != 'D') {
            // Each entity has two records: one of them was lost (or one
            // added), and the entity of the last is lost with it.
            VELTO_LOG_ERROR ("The Directory Entry section has an odd number of records: its last record, at byte "
                             << static_cast<unsigned long> (myCursor - myDataBegin) << ", is dropped");
            myCursor = aFirst.Next;
            break;
        }
        myLazyEntities.emplace_back();
        LazyData& aData = myLazyEntities.back();
        // Only pointers and lengths are kept. The lengths fit a byte, being at most 80, and let
        // the records be padded when they are copied later.
        aData.directoryEntry = aFirst.Data;
        aData.secondRecord = aSecond.Data;
        aData.firstLength = static_cast<uint8_t> (aFirst.Length);
        aData.secondLength = static_cast<uint8_t> (aSecond.Length);
        myCursor = aSecond.Next;
    }

    const DriverTable& aTable = Table();
    std::atomic<size_t> aFirstMisnumbered (std::numeric_limits<size_t>::max());
    // Called from several threads at once: it writes to the element of its own index, and the one
    // thing shared is the atomic below.
    auto aCreate = [&] (size_t theIndex) {
        LazyData& aData = myLazyEntities[theIndex];
        char aRecords[160];
        IGESRM_ParserLocal::CopyRecord (aData.directoryEntry, aData.firstLength, aRecords);
        IGESRM_ParserLocal::CopyRecord (aData.secondRecord, aData.secondLength, aRecords + 80);
        // The number follows from the position: index 0 stands for records 1 and 2, index 3 for 7
        // and 8. What the file says is only compared with it, in columns 74 to 80 of both records.
        const uint64_t aSequenceNumber = 2 * theIndex + 1;
        int64_t aNumber = 0;
        if (!IGESRM_ParserHelper::ReadField (aRecords + 73, 7, false, 0, std::numeric_limits<int64_t>::max(), aNumber)
         || static_cast<uint64_t> (aNumber) != aSequenceNumber
         || !IGESRM_ParserHelper::ReadField (aRecords + 153, 7, false, 0, std::numeric_limits<int64_t>::max(), aNumber)
         || static_cast<uint64_t> (aNumber) != aSequenceNumber + 1) {
            size_t aKnown = aFirstMisnumbered.load();
            // Keeps the smallest index whatever order the threads come in. A failed exchange
            // reloads aKnown, so the loop ends once a smaller index is stored or this one is.
            while (theIndex < aKnown && !aFirstMisnumbered.compare_exchange_weak (aKnown, theIndex)) {
            }
        }
        int64_t aType = 0;
        int64_t aForm = 0;
        IGESRM_ParserHelper::ReadField (aRecords, 8, false, 0, std::numeric_limits<uint16_t>::max(), aType);
        // The form stands in columns 33 to 40 of the second record, at offset 112 of the joined
        // pair, and may be negative.
        IGESRM_ParserHelper::ReadField (aRecords + 80 + 32, 8, true, std::numeric_limits<int16_t>::min(),
                                        std::numeric_limits<int16_t>::max(), aForm);
        aData.type = static_cast<int32_t> (aType);
        aData.form = static_cast<int32_t> (aForm);
        // Type and form make one key: type 402 with form 7 gives 40207. The ranges read above keep
        // it within 32 bits, the largest being 100 * 65535 + 32767 = 6586267. Without a reader the
        // entity stays null, and the later steps pass over it.
        if (const IGESRM_BaseDriver* aDriver = IGESRM_ParserLocal::GetDriver (aTable, static_cast<int32_t> (100 * aType + aForm))) {
            aData.entity = aDriver->NewEmpty();
            aData.entity->formNumber = static_cast<int16_t> (aForm);
            aData.driver = aDriver;
        }
    };
    IGESRM_ParserLocal::ForRanges (myLazyEntities.size(), IsParallel (myLazyEntities.size()), &myLazyEntities,
        [&] (const tbb::blocked_range<size_t>& theRange) {
            for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
                aCreate (i);
            }
        });
    if (aFirstMisnumbered.load() != std::numeric_limits<size_t>::max()) {
        VELTO_LOG_WARNING ("The sequence numbers of the Directory Entry section disagree with the record count from record "
                           << static_cast<unsigned long> (2 * aFirstMisnumbered.load() + 1)
                           << " on; entities are numbered by their position");
    }

    // Entities no reader takes are dropped: one warning per type and form
    // with the count (null entities, type 0, carry nothing and go quietly).
    std::map<std::pair<int32_t, int32_t>, size_t> aDropped;
    for (const LazyData& aData : myLazyEntities) {
        myNbEntities += aData.entity ? 1 : 0;
        if (!aData.entity && aData.type != 0) {
            ++aDropped[std::make_pair (aData.type, aData.form)];
        }
    }
    for (const auto& aKey : aDropped) {
        VELTO_LOG_WARNING ("IGES entities of type " << static_cast<long> (aKey.first.first) << " form "
                           << static_cast<long> (aKey.first.second) << " are not read: "
                           << static_cast<unsigned long> (aKey.second) << " left out");
    }
    // Back in one thread, so the entities enter the model in file order.
    myModel->Reserve (myModel->Size() + myNbEntities);
    for (size_t i = 0; i < myLazyEntities.size(); ++i) {
        if (myLazyEntities[i].entity) {
            // An entry without a reader leaves a gap in the numbers and does not shift the later
            // ones, so pointers in the file still name the right entity.
            myModel->Insert (2 * i + 1, myLazyEntities[i].entity);
            myLastSequenceNumber = 2 * i + 1;
        }
    }
    return true;
}

// =======================================================================
// Each record goes to the entity its back-pointer names: the records of an
// entity normally follow each other and form its first run; any later
// record of it is kept apart, in file order.
// =======================================================================
bool IGESRM_Parser::ParseParameterData()
{
    size_t aPrevious = std::numeric_limits<size_t>::max();
    bool isInFirstRun = false;
    while (myCursor < myDataEnd) {
        const Record aRecord = RecordAt (myCursor);
        if (aRecord.Column (72) == 'T') {
            return true;
        }
        char aPointer[8];
        for (size_t i = 0; i < 8; ++i) {
            // Columns 65 to 72 hold the back-pointer, the directory number of the entity that the
            // record belongs to.
            aPointer[i] = aRecord.Column (64 + i);
        }
        int64_t aNumber = 0;
        size_t anIndex = std::numeric_limits<size_t>::max();
        // The number must be odd, lie inside the directory and name an entity that has a reader; 5
        // gives index 2. A record that fails this is passed over, but it still breaks the run of
        // the entity before it.
        if (IGESRM_ParserHelper::ReadField (aPointer, 8, false, 0, std::numeric_limits<int64_t>::max(), aNumber)
         && aNumber % 2 == 1 && static_cast<uint64_t> (aNumber - 1) / 2 < myLazyEntities.size()
         && myLazyEntities[static_cast<size_t> ((aNumber - 1) / 2)].entity) {
            anIndex = static_cast<size_t> ((aNumber - 1) / 2);
            LazyData& aData = myLazyEntities[anIndex];
            // A run is stored as a start and a count, and is later read by stepping from record to
            // record, so its records must be adjacent. With back-pointers 1, 1, 3, 1, 1 entity 1
            // has a first run of two records, entity 3 one of one, and the last two records are
            // scattered.
            if (anIndex == aPrevious && isInFirstRun) {
                ++aData.parameterRecords;
            } else if (!aData.parameterData) {
                aData.parameterData = aRecord.Data;
                aData.parameterRecords = 1;
                isInFirstRun = true;
            } else {
                // The flag goes down so that the next record of the same entity is scattered as
                // well and does not lengthen the first run.
                myScattered.emplace_back (anIndex, aRecord.Data);
                isInFirstRun = false;
            }
        }
        aPrevious = anIndex;
        myCursor = aRecord.Next;
    }
    // A file cut in its Parameter Data section loses the entities (or the
    // ends of their parameters) that stood after the cut: the model is not
    // what the file held, whatever the rest converts to.
    VELTO_LOG_ERROR ("The file ends at byte " << static_cast<unsigned long> (myDataEnd - myDataBegin)
                       << " before its Terminate record (T in column 73); it may be truncated. What could be read is kept");
    // Success, because the entities read so far are still worth filling.
    return true;
}

// =======================================================================
void IGESRM_Parser::FillEntities()
{
    const IGESRM_ParserContext aContext (this);
    // The text is rewritten only when the file declares other delimiters than comma and semicolon,
    // which saves a pass over the parameters of ordinary files.
    const bool isTranslated = myParameterDelimiter != ',' || myRecordDelimiter != ';';
    // The order must be stable: the scattered records of one entity have to stay in file order, as
    // their text is joined. Sorting by entity also allows the binary search below.
    std::stable_sort (myScattered.begin(), myScattered.end(),
                      [] (const std::pair<size_t, const char*>& theLeft, const std::pair<size_t, const char*>& theRight) {
                          return theLeft.first < theRight.first;
                      });

    // The columns 1-64 of a record, blank-padded, appended to theText.
    auto anAppend = [this] (const char* theRecord, StringType& theText) -> const char* {
        size_t aLineLength = 0;
        const Record aRecord = CutRecord (theRecord, myDataEnd, myHasLineEnds, aLineLength);
        const size_t aLength = std::min<size_t> (aRecord.Length, 64);
        theText.append (aRecord.Data, aLength);
        // Each record gives exactly 64 characters, so a string that crosses records keeps its
        // blanks and its counted length.
        theText.append (64 - aLength, ' ');
        return aRecord.Next;
    };

    // The malformed pointers, by entity: told once all are read, in the
    // file's order whatever the threads.
    std::mutex                                                              aMalformedMutex;
    std::vector<std::pair<size_t, IGESRM_ParserHelper::MalformedPointers> > aMalformed;
    // Moves what the reader of this thread noted about bad pointers into the shared list. The lock
    // is taken only when there is something to add.
    auto aTakeMalformed = [&] (size_t theIndex, const StringType& theText) {
        IGESRM_ParserHelper::MalformedPointers aTaken = IGESRM_ParserHelper::TakeMalformedPointers();
        if (aTaken.Count == 0) {
            return;
        }
        // The text is this thread's, and is read again for the next entity.
        aTaken.Parameter = aTaken.At ? IGESRM_ParserHelper::ParameterIndex (IGESRM_ParserHelper::View (theText.data(), theText.size()), aTaken.At) : 0;
        aTaken.At        = nullptr;
        std::lock_guard<std::mutex> aLock (aMalformedMutex);
        aMalformed.emplace_back (theIndex, std::move (aTaken));
    };

    auto aFill = [&] (size_t theIndex, StringType& theText) {
        LazyData& aData = myLazyEntities[theIndex];
        if (!aData.entity) {
            return;
        }
        try {
            char aRecords[160];
            IGESRM_ParserLocal::CopyRecord (aData.directoryEntry, aData.firstLength, aRecords);
            IGESRM_ParserLocal::CopyRecord (aData.secondRecord, aData.secondLength, aRecords + 80);
            theText.clear();
            // The first run is walked from its start, each step giving the place of the next
            // record. Without parameter records the count is 0 and the text stays empty.
            const char* p = aData.parameterData;
            for (uint32_t i = 0; i < aData.parameterRecords; ++i) {
                p = anAppend (p, theText);
            }
            if (!myScattered.empty()) {
                // Finds the first scattered record of this entity, if it has one; the others
                // follow directly after the sort.
                std::vector<std::pair<size_t, const char*> >::const_iterator aLater = std::lower_bound (
                    myScattered.begin(), myScattered.end(), std::make_pair (theIndex, static_cast<const char*> (nullptr)),
                    [] (const std::pair<size_t, const char*>& theLeft, const std::pair<size_t, const char*>& theRight) {
                        return theLeft.first < theRight.first;
                    });
                for (; aLater != myScattered.end() && aLater->first == theIndex; ++aLater) {
                    anAppend (aLater->second, theText);
                }
            }
            if (isTranslated) {
                IGESRM_ParserHelper::NormalizeDelimiters (theText, myParameterDelimiter, myRecordDelimiter);
            }
            // Paste takes the pointer by a non-const reference. It gets a copy, so the table stays
            // as it is while other threads look entities up in it.
            IGESSchema_EntityPtr anEntity = aData.entity;
            // Empties what an entity read before on this thread may have left, as one whose reader
            // threw does with its real numbers. What is taken after Paste then belongs to this
            // entity alone.
            IGESRM_ParserHelper::TakeUnreadReals();
            IGESRM_ParserHelper::TakeMalformedPointers();
            aData.driver->Paste (aRecords, theText, anEntity, aContext);
            aTakeMalformed (theIndex, theText);
            if (const size_t aNbUnread = IGESRM_ParserHelper::TakeUnreadReals()) {
                VELTO_LOG_WARNING (IGESBase_EntityHelper::MessageName (2 * theIndex + 1, aData.entity->EntityTypeNumber())
                                   << ": " << static_cast<unsigned long> (aNbUnread)
                                   << " real parameter(s) hold no finite number; they are read as unset");
            }
        } catch (const std::exception& theError) {
            aTakeMalformed (theIndex, theText);
            VELTO_LOG_WARNING (IGESBase_EntityHelper::MessageName (2 * theIndex + 1, aData.entity->EntityTypeNumber())
                               << " could not be read completely: " << theError.what() << "; it keeps what was read");
        } catch (...) {
            aTakeMalformed (theIndex, theText);
            VELTO_LOG_WARNING (IGESBase_EntityHelper::MessageName (2 * theIndex + 1, aData.entity->EntityTypeNumber())
                               << " could not be read completely; it keeps what was read");
        }
    };

    // The choice goes by the number of entities with a reader, while the range covers all entries,
    // as the index is the directory position.
    IGESRM_ParserLocal::ForRanges (myLazyEntities.size(), IsParallel (myNbEntities), &myLazyEntities,
        [&] (const tbb::blocked_range<size_t>& theRange) {
            // One buffer per range: its memory is used again from entity to entity, and no two
            // threads share it.
            StringType aText;
            for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
                aFill (i, aText);
            }
        });
    // Both come after the join: the messages need the complete list, and cycles show only when
    // every reference is set.
    TellMalformedPointers (aMalformed, myLazyEntities);
    CutCycles();
}

// =======================================================================
void IGESRM_Parser::TellMalformedPointers (std::vector<std::pair<size_t, IGESRM_ParserHelper::MalformedPointers> >& theEntities,
                                           const std::vector<LazyData>&                                             theData)
{
    if (theEntities.empty()) {
        return;
    }
    // The threads added their entries in no fixed order; an entity adds at most one, so sorting by
    // index makes the messages the same on every run.
    std::sort (theEntities.begin(), theEntities.end(),
               [] (const std::pair<size_t, IGESRM_ParserHelper::MalformedPointers>& theLeft,
                   const std::pair<size_t, IGESRM_ParserHelper::MalformedPointers>& theRight) { return theLeft.first < theRight.first; });
    // The number of the last directory entry: three entries end with #5. The list is not empty
    // here, so the table is not either and nothing wraps.
    const unsigned long aLast = static_cast<unsigned long> (2 * theData.size() - 1);
    // A few are told one by one, in the file's order; a loss takes the place
    // of the last harmless one among them, so that none is left untold
    // behind pointers that cost nothing.
    const size_t THE_TOLD = 10;
    std::vector<size_t> aTold;
    size_t              aNbMore = 0, aNbMoreLosses = 0;
    for (size_t i = 0; i < theEntities.size(); ++i) {
        const bool isLoss = theEntities[i].second.Losses != 0;
        if (aTold.size() < THE_TOLD) {
            aTold.push_back (i);
            continue;
        }
        ++aNbMore;
        // Searches from the back, so the latest harmless entry gives way. Suppose ten harmless
        // entries are followed by a loss and one more harmless one: the tenth is replaced by the
        // loss, aNbMore ends at 2 and aNbMoreLosses at 0.
        const auto aHarmless = std::find_if (aTold.rbegin(), aTold.rend(), [&] (size_t theTold) { return theEntities[theTold].second.Losses == 0; });
        if (isLoss && aHarmless != aTold.rend()) {
            // A reverse iterator points one past its element, so the next one's base is the
            // element itself. The new index is larger than all those kept, so appending it
            // preserves the file's order.
            aTold.erase (std::next (aHarmless).base());
            aTold.push_back (i);
        } else {
            // Reached by a loss only when all ten places are held by losses; it is then counted
            // for the closing message.
            aNbMoreLosses += isLoss ? 1 : 0;
        }
    }
    for (const size_t i : aTold) {
        const size_t                                  anIndex   = theEntities[i].first;
        const IGESRM_ParserHelper::MalformedPointers& aPointers = theEntities[i].second;
        std::string aText = IGESBase_EntityHelper::MessageName (2 * anIndex + 1, theData[anIndex].type) + ": ";
        aText += aPointers.Parameter != 0 ? "its parameter " + std::to_string (aPointers.Parameter) + " (" + aPointers.Name + ")"
                                          : "the " + std::string (aPointers.Name) + " field of its directory entry";
        aText += " holds \"" + aPointers.Token + "\", which "
               + (aPointers.IsNoEntry ? "names no directory entry of the file (the last is #" + std::to_string (aLast) + ")"
                                      : std::string (aPointers.Parameter != 0 ? "is no pointer" : "is no number"));
        if (aPointers.Count > 1) {
            aText += " (and " + std::to_string (aPointers.Count - 1) + " more of its pointers)";
        }
        if (aPointers.Losses != 0) {
            VELTO_LOG_ERROR ("Invalid file: " << aText.c_str() << ": it is read as none, and what it points to is lost");
        } else {
            VELTO_LOG_WARNING (aText.c_str() << ": the reader passes it over, and nothing is lost");
        }
    }
    if (aNbMoreLosses != 0) {
        VELTO_LOG_ERROR ("Invalid file: " << static_cast<unsigned long> (aNbMore) << " more entities hold malformed pointers, not told one by one, "
                                          << static_cast<unsigned long> (aNbMoreLosses) << " of them losing what they point to");
    } else if (aNbMore != 0) {
        VELTO_LOG_WARNING (static_cast<unsigned long> (aNbMore) << " more entities hold malformed pointers that cost nothing, not told one by one");
    }
}

// =======================================================================
// A depth-first walk over the references without recursion. A reference to
// an entity on the current path closes a cycle: it is dropped, so that the
// model is acyclic and every entity is released with its last reference.
// The references are first listed as entity positions, in parallel, so that
// the walk itself reads two arrays and looks nothing up.
// =======================================================================
void IGESRM_Parser::CutCycles()
{
    // New has not been reached, OnPath is an ancestor of the current entity or that entity itself,
    // and Done has been walked together with all below it.
    enum State : uint8_t { State_New, State_OnPath, State_Done };
    const size_t aSize = myLazyEntities.size();
    const IGESBase_Model* aModel = myModel.get();

    // The position of an entity of the model, or aSize.
    auto aPositionOf = [aModel, aSize] (const IGESSchema_BaseEntity& theEntity) -> size_t {
        const uint64_t aNumber = aModel->FindNumber (&theEntity);
        // An even number or one beyond the directory gives aSize, which the walk takes as no
        // entity of this file.
        const uint64_t anIndex = aNumber % 2 == 1 ? (aNumber - 1) / 2 : aSize;
        return anIndex < aSize ? static_cast<size_t> (anIndex) : aSize;
    };
    // Used twice: without an output it only counts the references, with one it writes their
    // positions. Returning false leaves the reference in place.
    struct Lister : public IGESSchema_BaseEntity::ReferenceFunctor
    {
        Lister (const decltype (aPositionOf)* thePositionOf, size_t* theOut)
        : PositionOf (thePositionOf), Out (theOut), Count (0) {}

        const decltype (aPositionOf)* PositionOf;
        size_t*                       Out;
        size_t                        Count;
        bool operator() (const IGESSchema_BaseEntity& theTarget) override
        {
            if (Out) {
                *Out++ = (*PositionOf) (theTarget);
            }
            ++Count;
            return false;
        }
    };
    std::vector<size_t> anOffsets (aSize + 1, 0);
    std::vector<size_t> aTargets;
    const bool isParallel = IsParallel (myNbEntities);
    IGESRM_ParserLocal::ForRanges (aSize, isParallel, &anOffsets, [&] (const tbb::blocked_range<size_t>& theRange) {
        for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
            if (myLazyEntities[i].entity) {
                Lister aCounter (&aPositionOf, nullptr);
                myLazyEntities[i].entity->ForEachReference (aCounter);
                // The count of entity i goes to slot i + 1, so no two threads write the same slot
                // and the sum below can be made in place.
                anOffsets[i + 1] = aCounter.Count;
            }
        }
    });
    // Counts become start offsets: 2, 0 and 3 references give 0, 2, 2, 5. The targets of entity i
    // lie from anOffsets[i] up to anOffsets[i + 1], an empty range for the second one.
    for (size_t i = 0; i < aSize; ++i) {
        anOffsets[i + 1] += anOffsets[i];
    }
    aTargets.resize (anOffsets[aSize]);
    // The second pass has to meet the same references as the first, so nothing may change the
    // entities between them; each range then writes only into its own part of the array.
    IGESRM_ParserLocal::ForRanges (aSize, isParallel, &anOffsets, [&] (const tbb::blocked_range<size_t>& theRange) {
        for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
            if (myLazyEntities[i].entity) {
                Lister aLister (&aPositionOf, aTargets.data() + anOffsets[i]);
                myLazyEntities[i].entity->ForEachReference (aLister);
            }
        }
    });

    std::vector<uint8_t> aStates (aSize, State_New);
    // Drops the references of entity From to entities on the path.
    struct Dropper : public IGESSchema_BaseEntity::ReferenceFunctor
    {
        Dropper (const decltype (aPositionOf)* thePositionOf, const std::vector<uint8_t>* theStates, size_t theFrom)
        : PositionOf (thePositionOf), States (theStates), From (theFrom) {}

        const decltype (aPositionOf)* PositionOf;
        const std::vector<uint8_t>*   States;
        size_t                        From;
        bool operator() (const IGESSchema_BaseEntity& theTarget) override
        {
            const size_t anIndex = (*PositionOf) (theTarget);
            // A reference to a finished entity is kept: two parents sharing a child make no cycle.
            // Only a target on the path leads back to where the walk came from. Returning true
            // drops the reference.
            if (anIndex >= States->size() || (*States)[anIndex] != State_OnPath) {
                return false;
            }
            VELTO_LOG_WARNING ("The reference of entity #" << static_cast<unsigned long> (2 * From + 1)
                               << " to entity #" << static_cast<unsigned long> (2 * anIndex + 1)
                               << " closes a cycle of references and is dropped");
            return true;
        }
    };
    // One level of the walk: the entity, the place of its next reference in aTargets, and whether
    // it was entered. The explicit stack keeps a long chain of references from exhausting the call
    // stack.
    struct Frame
    {
        size_t Index;
        size_t Next;
        bool   IsStarted;
    };
    std::vector<Frame> aStack;
    // Every entity is tried as a start, so parts of the model that no other entity refers to are
    // walked too. Those already reached are skipped, and each entity is entered once.
    for (size_t aRoot = 0; aRoot < aSize; ++aRoot) {
        if (!myLazyEntities[aRoot].entity || aStates[aRoot] != State_New) {
            continue;
        }
        aStack.push_back (Frame { aRoot, 0, false });
        while (!aStack.empty()) {
            Frame& aFrame = aStack.back();
            const size_t aFrom = aFrame.Index;
            if (!aFrame.IsStarted) {
                aFrame.IsStarted = true;
                aFrame.Next = anOffsets[aFrom];
                // Marked before its references are looked at, so that a reference of an entity to
                // itself counts as a cycle as well. If #1 refers to #3 and #3 to #1, the walk
                // starts at #1, enters #3, finds #1 on the path and drops the reference from #3.
                aStates[aFrom] = State_OnPath;
                for (size_t k = anOffsets[aFrom]; k != anOffsets[aFrom + 1]; ++k) {
                    if (aTargets[k] < aSize && aStates[aTargets[k]] == State_OnPath) {
                        Dropper aDropper (&aPositionOf, &aStates, aFrom);
                        myLazyEntities[aFrom].entity->ForEachReference (aDropper);
                        // One call goes over all references of the entity and drops each that
                        // closes a cycle, so the first hit is enough.
                        break;
                    }
                }
            }
            if (aFrame.Next != anOffsets[aFrom + 1]) {
                const size_t aChild = aTargets[aFrame.Next++];
                // A dropped reference is still listed in aTargets, but its target is on the path
                // and not new, so it is not followed.
                if (aChild < aSize && aStates[aChild] == State_New) {
                    // The push may move the stack and leave aFrame dangling; the loop goes round
                    // and fetches the top again before using it.
                    aStack.push_back (Frame { aChild, 0, false });
                }
                continue;
            }
            // All references are followed, so the entity leaves the path; later references to it
            // are no cycle.
            aStates[aFrom] = State_Done;
            aStack.pop_back();
        }
    }
}

} // namespace internal
} // namespace velto
