#include <IGESRM_Parser.hxx>

#include <Base_BoostHelper.hxx>
#include <Base_IFStream.hxx>
#include <Base_Logger.hxx>
#include <Base_ProgressScope.hxx>
#include <Base_SpinLock.hxx>
#include <IGESBase_Helper.hxx>
#include <IGESBase_Model.hxx>
#include <IGESRM_ParserContext.hxx>
#include <IGESRM_ParserHelper.hxx>

#include <boost/filesystem/operations.hpp>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <limits>
#include <mutex>

namespace velto {
namespace internal {

namespace IGESRM_ParserLocal {

//! Entities from which the readers run in parallel.
static const size_t THE_PARALLEL_THRESHOLD = 100;

inline bool IsLineEnd (char theChar)
{
    return theChar == '\n' || theChar == '\r';
}

//! The first CR or LF in [p, theEnd), or theEnd.
static const char* FindLineEnd (const char* p, const char* theEnd)
{
    const size_t aSize = static_cast<size_t> (theEnd - p);
    const char* aLineFeed = static_cast<const char*> (std::memchr (p, '\n', aSize));
    const size_t aBefore = aLineFeed ? static_cast<size_t> (aLineFeed - p) : aSize;
    const char* aReturn = static_cast<const char*> (std::memchr (p, '\r', aBefore));
    return aReturn ? aReturn : (aLineFeed ? aLineFeed : theEnd);
}

//! The reader of theKey, or none (logged at DEBUG).
static const IGESRM_BaseDriver* GetDriver (const IGESRM_Parser::DriverTable& theTable, int32_t theKey)
{
    IGESRM_Parser::DriverTable::const_iterator aFound = theTable.find (static_cast<uint64_t> (static_cast<int64_t> (theKey)));
    if (aFound != theTable.end()) {
        return aFound->second.get();
    }
    if (Base_Logger::GlobalInstance().CanAccept (Base_Logger::DEBUG)) {
        VELTO_LOG_DEBUG ("Driver not found: " << static_cast<long> (theKey));
    }
    return nullptr;
}

//! Copies a record into theBuffer, padded with blanks to 80 columns.
static void CopyRecord (const char* theData, size_t theLength, char* theBuffer)
{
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
    std::lock_guard<Base_SpinLock> aGuard (aLock);
    DriverTable aRows;
    FillDriverRows (aRows);
    DriverTable& aTable = Table();
    for (DriverTable::value_type& aRow : aRows) {
        if (aTable.find (aRow.first) == aTable.end()) {
            aTable.insert (aRow);
        }
    }
}

// =======================================================================
IGESSchema_EntityPtr IGESRM_Parser::EntityOf (uint64_t theSequenceNumber) const
{
    if (theSequenceNumber % 2 == 0) {
        return IGESSchema_EntityPtr();
    }
    const uint64_t anIndex = (theSequenceNumber - 1) / 2;
    return anIndex < myLazyEntities.size() ? myLazyEntities[anIndex].entity : IGESSchema_EntityPtr();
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
        return false;
    }
    return Parse (aFile.MMapData(), aFile.MMapSize());
}

// =======================================================================
bool IGESRM_Parser::Parse (const char* theData, size_t theSize)
{
    myDataBegin = theData;
    myDataEnd = theData ? theData + theSize : nullptr;
    myCursor = theData;
    myLastSequenceNumber = 0;
    myNbEntities = 0;
    myLazyEntities.clear();
    myIsLengthReported = false;
    myParameterDelimiter = ',';
    myRecordDelimiter = ';';
    myHasLineEnds = theData && theSize != 0
                 && (std::memchr (theData, '\n', theSize) != nullptr || std::memchr (theData, '\r', theSize) != nullptr);

    Base_ProgressScope aScope (myStatus, -1.f);
    bool isOk = false;
    {
        Base_ProgressScope aSectionScope (aScope, 80.f);
        isOk = ParseHeader() && ParseDirectoryEntry() && ParseParameterData();
    }
    // Everything the readers need is copied: no pointer into the data
    // survives the call.
    myDataBegin = myDataEnd = myCursor = nullptr;
    if (isOk) {
        Base_ProgressScope anEntityScope (aScope, 20.f);
        FillEntities();
    }
    std::vector<LazyData>().swap (myLazyEntities);
    return isOk;
}

// =======================================================================
IGESRM_Parser::Record IGESRM_Parser::RecordAt (const char* p)
{
    Record aRecord;
    aRecord.Data = p;
    const size_t aLeft = static_cast<size_t> (myDataEnd - p);
    bool isOdd = false;
    size_t aLineLength = 0;
    if (!myHasLineEnds) {
        aRecord.Length = std::min<size_t> (aLeft, 80);
        aRecord.Next = p + aRecord.Length;
        aLineLength = aRecord.Length;
        isOdd = aRecord.Length != 80;
    } else {
        const char* aLimit = p + std::min<size_t> (aLeft, 81);
        const char* anEnd = IGESRM_ParserLocal::FindLineEnd (p, aLimit);
        if (anEnd == aLimit && aLimit != myDataEnd) {
            // Longer than 80: the record is cut and the rest of the line dropped.
            anEnd = IGESRM_ParserLocal::FindLineEnd (aLimit, myDataEnd);
        }
        const char* q = anEnd;
        aLineLength = static_cast<size_t> (anEnd - p);
        aRecord.Length = std::min<size_t> (aLineLength, 80);
        isOdd = aLineLength != 80;
        while (q < myDataEnd && IGESRM_ParserLocal::IsLineEnd (*q)) {
            ++q;
        }
        aRecord.Next = q;
    }
    if (isOdd && !myIsLengthReported) {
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
        return false;
    }
    StringType aGlobal;
    while (myCursor < myDataEnd) {
        const Record aRecord = RecordAt (myCursor);
        const char aSection = aRecord.Column (72);
        if (aSection == 'D') {
            if (IGESRM_ParserHelper::ReadDelimiters (IGESRM_ParserHelper::View (aGlobal.data(), aGlobal.size()),
                                                     myParameterDelimiter, myRecordDelimiter)) {
                IGESRM_ParserHelper::NormalizeDelimiters (aGlobal, myParameterDelimiter, myRecordDelimiter);
            }
            IGESRM_ParserHelper::View aText (aGlobal.data(), aGlobal.size());
            IGESRM_ParserHelper::ParseHeaderParameters (aText, myModel);
            return true;
        }
        if (aSection == 'T') {
            return false;
        }
        if (aSection == 'G') {
            const size_t aLength = std::min<size_t> (aRecord.Length, 72);
            aGlobal.append (aRecord.Data, aLength);
            aGlobal.append (72 - aLength, ' ');
        }
        myCursor = aRecord.Next;
    }
    return false;
}

// =======================================================================
bool IGESRM_Parser::ParseDirectoryEntry()
{
    const DriverTable& aTable = Table();
    uint64_t aSequenceNumber = 1;
    bool isNumberingReported = false;
    while (myCursor < myDataEnd) {
        const Record aFirst = RecordAt (myCursor);
        if (aFirst.Column (72) != 'D') {
            break;
        }
        if (aFirst.Next >= myDataEnd) {
            VELTO_LOG_WARNING ("The file ends inside its Directory Entry section: the last, incomplete entry is dropped");
            myCursor = myDataEnd;
            break;
        }
        const Record aSecond = RecordAt (aFirst.Next);
        if (aSecond.Column (72) != 'D') {
            VELTO_LOG_WARNING ("The Directory Entry section has an odd number of records: its last record is dropped");
            myCursor = aFirst.Next;
            break;
        }
        LazyData aData;
        IGESRM_ParserLocal::CopyRecord (aFirst.Data, aFirst.Length, aData.directoryEntry.data());
        IGESRM_ParserLocal::CopyRecord (aSecond.Data, aSecond.Length, aData.directoryEntry.data() + 80);

        int64_t aNumber = 0;
        const char* aRecords = aData.directoryEntry.data();
        if (!isNumberingReported
         && (!IGESRM_ParserHelper::ReadField (aRecords + 73, 7, false, 0, std::numeric_limits<int64_t>::max(), aNumber)
             || static_cast<uint64_t> (aNumber) != aSequenceNumber
             || !IGESRM_ParserHelper::ReadField (aRecords + 153, 7, false, 0, std::numeric_limits<int64_t>::max(), aNumber)
             || static_cast<uint64_t> (aNumber) != aSequenceNumber + 1)) {
            isNumberingReported = true;
            VELTO_LOG_WARNING ("The sequence numbers of the Directory Entry section disagree with the record count from record "
                               << static_cast<unsigned long> (aSequenceNumber)
                               << " on; entities are numbered by their position");
        }

        int64_t aType = 0;
        int64_t aForm = 0;
        IGESRM_ParserHelper::ReadField (aRecords, 8, false, 0, std::numeric_limits<uint16_t>::max(), aType);
        IGESRM_ParserHelper::ReadField (aRecords + 80 + 32, 8, true, std::numeric_limits<int16_t>::min(),
                                        std::numeric_limits<int16_t>::max(), aForm);
        const int32_t aKey = static_cast<int32_t> (100 * aType + aForm);
        if (const IGESRM_BaseDriver* aDriver = IGESRM_ParserLocal::GetDriver (aTable, aKey)) {
            aData.entity = aDriver->NewEmpty();
            aData.entity->formNumber = static_cast<int16_t> (aForm);
            aData.driver = aDriver;
            myModel->Insert (aSequenceNumber, aData.entity);
            myLastSequenceNumber = aSequenceNumber;
            ++myNbEntities;
        }
        myLazyEntities.push_back (std::move (aData));
        aSequenceNumber += 2;
        myCursor = aSecond.Next;
    }
    return true;
}

// =======================================================================
bool IGESRM_Parser::ParseParameterData()
{
    while (myCursor < myDataEnd) {
        const Record aRecord = RecordAt (myCursor);
        if (aRecord.Column (72) == 'T') {
            return true;
        }
        char aPointer[8];
        for (size_t i = 0; i < 8; ++i) {
            aPointer[i] = aRecord.Column (64 + i);
        }
        int64_t aNumber = 0;
        if (IGESRM_ParserHelper::ReadField (aPointer, 8, false, 0, std::numeric_limits<int64_t>::max(), aNumber)
         && aNumber % 2 == 1) {
            const uint64_t anIndex = static_cast<uint64_t> (aNumber - 1) / 2;
            if (anIndex < myLazyEntities.size() && myLazyEntities[anIndex].entity) {
                StringType& aText = myLazyEntities[anIndex].parameterData;
                const size_t aLength = std::min<size_t> (aRecord.Length, 64);
                aText.append (aRecord.Data, aLength);
                aText.append (64 - aLength, ' ');
            }
        }
        myCursor = aRecord.Next;
    }
    VELTO_LOG_WARNING ("The file ends before its Terminate record; it may be truncated. What could be read is kept");
    return true;
}

// =======================================================================
void IGESRM_Parser::FillEntities()
{
    const IGESRM_ParserContext aContext (this);
    const bool isTranslated = myParameterDelimiter != ',' || myRecordDelimiter != ';';
    auto aFill = [&] (size_t theIndex) {
        LazyData& aData = myLazyEntities[theIndex];
        if (!aData.entity) {
            return;
        }
        try {
            if (isTranslated) {
                IGESRM_ParserHelper::NormalizeDelimiters (aData.parameterData, myParameterDelimiter, myRecordDelimiter);
            }
            IGESSchema_EntityPtr anEntity = aData.entity;
            aData.driver->Paste (aData.directoryEntry.data(), aData.parameterData, anEntity, aContext);
        } catch (const std::exception& theError) {
            VELTO_LOG_WARNING ("Entity #" << static_cast<unsigned long> (2 * theIndex + 1) << " (type "
                               << aData.entity->EntityTypeNumber() << ") could not be read completely: "
                               << theError.what() << "; it keeps what was read");
        } catch (...) {
            VELTO_LOG_WARNING ("Entity #" << static_cast<unsigned long> (2 * theIndex + 1) << " (type "
                               << aData.entity->EntityTypeNumber() << ") could not be read completely; it keeps what was read");
        }
        StringType().swap (aData.parameterData);
    };

    const bool isConcurrent = myParameters ? myParameters->myConcurrency : true;
    if (isConcurrent && myNbEntities > IGESRM_ParserLocal::THE_PARALLEL_THRESHOLD) {
        tbb::parallel_for (tbb::blocked_range<size_t> (0, myLazyEntities.size(), 1),
            [&] (const tbb::blocked_range<size_t>& theRange) {
                for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
                    aFill (i);
                }
            });
    } else {
        for (size_t i = 0; i < myLazyEntities.size(); ++i) {
            aFill (i);
        }
    }
    CutCycles();
}

// =======================================================================
// A depth-first walk over the references without recursion. A reference to
// an entity on the current path closes a cycle: it is dropped, so that the
// model is acyclic and every entity is released with its last reference.
// =======================================================================
void IGESRM_Parser::CutCycles()
{
    enum State : uint8_t { State_New, State_OnPath, State_Done };
    const size_t aSize = myLazyEntities.size();
    std::vector<uint8_t> aStates (aSize, State_New);
    std::vector<size_t> aChildren;
    struct Frame
    {
        size_t Index;
        size_t Begin;
        size_t Next;
        bool   IsStarted;
    };
    std::vector<Frame> aStack;

    auto anIndexOf = [this] (const IGESSchema_BaseEntity& theEntity) -> size_t {
        const uint64_t aNumber = myModel->FindNumber (&theEntity);
        return aNumber % 2 == 1 ? static_cast<size_t> ((aNumber - 1) / 2) : std::numeric_limits<size_t>::max();
    };

    struct Collector : public IGESSchema_BaseEntity::ReferenceFunctor
    {
        std::function<bool (const IGESSchema_BaseEntity&)> Call;
        bool operator() (const IGESSchema_BaseEntity& theTarget) override { return Call (theTarget); }
    };

    for (size_t aRoot = 0; aRoot < aSize; ++aRoot) {
        if (!myLazyEntities[aRoot].entity || aStates[aRoot] != State_New) {
            continue;
        }
        aStack.push_back (Frame { aRoot, 0, 0, false });
        while (!aStack.empty()) {
            Frame& aFrame = aStack.back();
            if (!aFrame.IsStarted) {
                aFrame.IsStarted = true;
                aFrame.Begin = aFrame.Next = aChildren.size();
                aStates[aFrame.Index] = State_OnPath;
                const size_t aFrom = aFrame.Index;
                Collector aCollector;
                aCollector.Call = [&] (const IGESSchema_BaseEntity& theTarget) {
                    const size_t anIndex = anIndexOf (theTarget);
                    if (anIndex >= aSize) {
                        return false;
                    }
                    if (aStates[anIndex] == State_OnPath) {
                        VELTO_LOG_WARNING ("The reference of entity #" << static_cast<unsigned long> (2 * aFrom + 1)
                                           << " to entity #" << static_cast<unsigned long> (2 * anIndex + 1)
                                           << " closes a cycle of references and is dropped");
                        return true;
                    }
                    if (aStates[anIndex] == State_New) {
                        aChildren.push_back (anIndex);
                    }
                    return false;
                };
                myLazyEntities[aFrom].entity->ForEachReference (aCollector);
            }
            Frame& aCurrent = aStack.back();
            if (aCurrent.Next < aChildren.size()) {
                const size_t aChild = aChildren[aCurrent.Next++];
                if (aStates[aChild] == State_New) {
                    aStack.push_back (Frame { aChild, 0, 0, false });
                }
                continue;
            }
            aStates[aCurrent.Index] = State_Done;
            aChildren.resize (aCurrent.Begin);
            aStack.pop_back();
        }
    }
}

} // namespace internal
} // namespace velto
