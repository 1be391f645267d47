#include <P21RM_Parser.hxx>

#include <Base_Helper.hxx>

#include <Base_IFStream.hxx>
#include <Base_Logger.hxx>
#include <Base_LoggerOrder.hxx>
#include <Base_ProgressScope.hxx>
#include <P21RM_DamagedRecords.hxx>
#include <P21RM_Driver.hxx>
#include <P21RM_MalformedParameters.hxx>
#include <P21RM_ParserHelper.hxx>
#include <P21RM_RecordScanner.hxx>
#include <P21Schema_UnknownEntity.hxx>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <tbb/info.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>
#include <tbb/task_group.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <exception>
#include <string>
#include <thread>
#include <utility>

namespace velto {
namespace internal {

namespace P21RM_ParserLocal {

//! Size at which the input stage cuts the data.
static const size_t THE_CHUNK_SIZE = 4096;

//! Computed once when the library is loaded.
static const size_t THE_MAX_TOKENS = 4 * static_cast<size_t> (std::max (1, tbb::info::default_concurrency()));

//! One record of a chunk: the entity made for it and what fills it later.
struct Record
{
    uint64_t                Number;
    //! A reference the record holds until the chunk is registered (see
    //! Chunk::NbRegistered), a plain pointer so that registering on
    //! another thread reads the record without writing to it.
    P21Schema_BaseEntity*   Entity;
    const P21RM_BaseDriver* Driver;  //!< null once the record is dropped
    uint32_t                Offset;  //!< of the parameter text in the chunk's buffer
    uint32_t                Length;
};

//! A warning, or an error when IsError is set, of a chunk's parse.
struct Message
{
    bool        IsError = false;
    std::string Text;
    //! A string or a comment that does not close, told with the records it
    //! would swallow, which may lie in later chunks: the apostrophe or "/*"
    //! that opens it, the record that holds it (0 between records) and
    //! where the records were read on.
    const char* Unclosed = nullptr;
    bool        IsComment = false;
    uint64_t    Number = 0;
    const char* ReadOn = nullptr;
    //! Of a string: the records of the chunk read on from inside it, up to
    //! the apostrophe that would close it (all the rest of the chunk when
    //! that lies further on), as indices into the chunk's records.
    size_t      FirstInside = 0;
    size_t      NbInside = 0;

    Message (bool theIsError, std::string theText) : IsError (theIsError), Text (std::move (theText)) {}
    Message (const char* theUnclosed, bool theIsComment, uint64_t theNumber, const char* theReadOn)
    : IsError (true), Unclosed (theUnclosed), IsComment (theIsComment), Number (theNumber), ReadOn (theReadOn) {}
};

//! A piece of the data section cut at a record end, and what parsing it gave.
struct Chunk
{
    const char*         First;
    const char*         Last;
    std::vector<Record> Records;
    std::unique_ptr<char[]> Parameters; //!< compact parameter texts of all records
    //! The records handed to the model or dropped: the entities of the
    //! others are the chunk's own.
    size_t              NbRegistered = 0;
    //! What the chunk's parse has to tell, told when the chunk is
    //! registered: the chunks are parsed on several threads, and told in
    //! file order.
    std::vector<Message> Messages;
    //! The stray bytes skipped between records: how many, at how many
    //! places, the first and the last place.
    size_t              NbStray = 0;
    size_t              NbStrayPlaces = 0;
    const char*         FirstStray = nullptr;
    const char*         LastStray = nullptr;
    //! The record ends the cutter found in the chunk.
    size_t              NbEnds = 0;
    //! The records that begin before the first apostrophe in the chunk
    //! that can end a string (all of them when there is none): of a string
    //! that opened in an earlier chunk and runs over into this one, these
    //! are the records read from inside it.
    size_t              NbBeforeStringEnd = 0;
    //! Entry index in the model of the chunk's first record kept: the
    //! records kept have the indices that follow, in order.
    size_t              FirstIndex = 0;

    Chunk (const char* theFirst, const char* theLast)
    : First (theFirst), Last (theLast) {}

    ~Chunk()
    {
        for (size_t i = NbRegistered; i < Records.size(); ++i) {
            intrusive_ptr_release (Records[i].Entity);
        }
    }

    Chunk (const Chunk&) = delete;
    Chunk& operator= (const Chunk&) = delete;
};

//! The first byte of the file Parse() reads on this thread, so that the
//! records found broken are placed by their byte in the whole file (the
//! parser's own range starts at the data section).
thread_local const char* THE_FILE_BEGIN = nullptr;

//! Where a broken record lies and what it lacks, for its warning.
inline std::string BrokenRecord (const P21RM_RecordScanner& theScanner,
                                 P21RM_RecordScanner::Result theResult,
                                 const char* theFileBegin,
                                 const char* theRecord,
                                 uint64_t theNumber,
                                 uint64_t thePrevious)
{
    std::string aText = theFileBegin ? " (at byte " + std::to_string (theRecord - theFileBegin) + " of the file" : std::string (" (");
    if (theResult == P21RM_RecordScanner::Result_Failed && theNumber == 0) {
        // Text without a record number ("entity 0" to a reader of the
        // message): the record it follows and its first words name it.
        if (thePrevious != 0) {
            aText += std::string (theFileBegin ? ", " : "") + "after the record #" + std::to_string (static_cast<unsigned long> (thePrevious));
        }
        std::string aWords;
        const char* aChar = theRecord;
        while (aChar < theScanner.Last() && Base_Helper::IsSpace (*aChar)) {
            ++aChar;
        }
        for (; aChar < theScanner.Last() && *aChar != '\n' && *aChar != '\r' && *aChar != ';' && aWords.size() < 40; ++aChar) {
            aWords += *aChar >= ' ' && *aChar <= '~' && *aChar != '"' ? *aChar : '?';
        }
        return aText + (theFileBegin || thePrevious != 0 ? ": " : "") + "the text \"" + aWords
             + "\" holds no record number and is left out up to the next record: expected a record \"#number = TYPE (...);\")";
    }
    aText += theFileBegin ? ": " : "";
    if (theResult == P21RM_RecordScanner::Result_Nested) {
        const std::string anInner = "#" + std::to_string (theScanner.InnerNumber());
        return aText + (theScanner.IsInnerAfterList() ? "no ';' ends it before the record " + anInner
                                                      : "the record " + anInner + " begins inside it")
             + ": expected \");\" before the next \"#number =\")";
    }
    return aText + (theResult == P21RM_RecordScanner::Result_Malformed
                        ? "its parameter list does not close: expected balanced parentheses and closed strings before the ';')"
                        : "expected a record \"#number = TYPE (...);\")");
}

//! Tells a string or a comment that does not close, with the records that,
//! read as the file stands, it would swallow (up to the apostrophe that
//! would close the string; all that follow a comment). Used on one thread
//! in file order, over the whole data, so that each search goes on from
//! where the last one stopped.
class UnclosedTeller
{
public:
    UnclosedTeller (const char* theBegin, const char* theEnd, const char* theFileBegin)
    : myScanner (theBegin, theEnd), myDataBegin (theBegin), myFileBegin (theFileBegin) {}

    std::string Text (const Message& theMessage)
    {
        std::string aText = "Invalid file: the " + std::string (theMessage.IsComment ? "comment" : "string") + " that begins at byte "
                          + Where (theMessage.Unclosed);
        if (theMessage.Number != 0) {
            aText += ", in the record #" + std::to_string (static_cast<unsigned long> (theMessage.Number)) + ",";
        }
        const char* aClose = theMessage.IsComment ? nullptr : myScanner.FindStringClose (theMessage.Unclosed);
        aText += aClose ? " runs over the end of its record" : " never closes";
        aText += theMessage.Number != 0 ? ": the record is left out" : "";
        const char* aName = nullptr;
        uint64_t    aFirst = 0;
        if (!myScanner.FindInstanceName (theMessage.ReadOn, aName, aFirst) || (aClose && aName > aClose)) {
            return aText;
        }
        aText += theMessage.Number != 0 ? ", and the records" : ": the records";
        aText += " it would swallow (";
        if (!aClose) {
            aText += "from #" + std::to_string (static_cast<unsigned long> (aFirst)) + " on";
        } else {
            const uint64_t aLast = LastRecordIn (aName, aClose);
            aText += "#" + std::to_string (static_cast<unsigned long> (aFirst));
            if (aLast != 0 && aLast != aFirst) {
                aText += " to #" + std::to_string (static_cast<unsigned long> (aLast));
            }
        }
        return aText + ") are read as records";
    }

    //! The apostrophe that would close the string of theMessage, or null
    //! when it never closes.
    const char* StringClose (const Message& theMessage) { return myScanner.FindStringClose (theMessage.Unclosed); }

private:
    std::string Where (const char* thePos) const
    {
        return myFileBegin ? std::to_string (thePos - myFileBegin) + " of the file"
                           : std::to_string (thePos - myDataBegin) + " of the data section";
    }

    //! The number of the last record that begins in (theFrom, theTo) after
    //! a record end, or 0. Asked with one end for several strings (each
    //! later than the last), it is searched once.
    uint64_t LastRecordIn (const char* theFrom, const char* theTo)
    {
        if (theTo != myLastTo) {
            myLastTo = theTo;
            myLastName = nullptr;
            myLastNumber = 0;
            for (const char* p = theTo; p > theFrom && !myLastName;) {
                --p;
                uint64_t aNumber = 0;
                if (*p == '#' && PrecededByRecordEnd (p, theFrom) && myScanner.PastInstanceName (p, aNumber)) {
                    myLastName = p;
                    myLastNumber = aNumber;
                }
            }
        }
        return myLastName && myLastName > theFrom ? myLastNumber : 0;
    }

    static bool PrecededByRecordEnd (const char* theHash, const char* theFrom)
    {
        const char* p = theHash;
        while (p > theFrom && Base_Helper::IsSpace (p[-1])) {
            --p;
        }
        return p > theFrom && p[-1] == ';';
    }

private:
    P21RM_RecordScanner myScanner;
    const char*         myDataBegin;
    const char*         myFileBegin;
    // Answer of the last search for the last record before an end.
    const char*         myLastTo = nullptr;
    const char*         myLastName = nullptr;
    uint64_t            myLastNumber = 0;
};

//! Where the data is cut into chunks: the first record end at or after
//! every THE_CHUNK_SIZE bytes from the previous cut, on the chain of record
//! ends that a scan from theBegin steps along (FindRecordEnd from each end
//! found); theEnd closes the last chunk.
//!
//! Only a scan from the start knows whether a byte lies inside a string or
//! a comment, so the chain is found in pieces of the data at once, each from
//! its own first byte, and joined in order: the chain from the start reaches
//! a piece at the first end of the previous piece's scan past it, and from an
//! end the piece's scan also found the two scans step alike. A piece whose
//! scan never meets the chain (it began inside a string or a comment that
//! holds record ends) is scanned again from the chain's end. The ends are
//! marked in a table of one bit per byte, let go before the chunks are read.
class ChunkCuts
{
public:
    struct Cut
    {
        const char* Last;   //!< the chunk's end
        size_t      NbEnds; //!< record ends in the chunk: about its records, for the reservations
    };

    static std::vector<Cut> Find (const char* theBegin, const char* theEnd, size_t theNbPieces)
    {
        const size_t aSize = static_cast<size_t> (theEnd - theBegin);
        std::vector<Cut> aCuts;
        if (aSize == 0) {
            return aCuts;
        }
        ChunkCuts aTable (theBegin, theEnd, std::max<size_t> (1, std::min (theNbPieces, aSize / THE_PIECE_SIZE)));
        aTable.MarkEnds();
        aCuts.reserve (aSize / THE_CHUNK_SIZE + 1);
        for (const char* aFirst = theBegin; aFirst < theEnd;) {
            // With no record end after the mark, the rest is one chunk: its
            // records are read and what follows the last one is reported
            // (nothing for white space and comments).
            const char* aMark = aFirst + THE_CHUNK_SIZE;
            const char* aLast = aMark < theEnd ? aTable.NextEnd (aMark) : theEnd;
            aCuts.push_back (Cut { aLast, aTable.CountEnds (aFirst, aLast) });
            aFirst = aLast;
        }
        return aCuts;
    }

private:
    //! Pieces are no smaller, so that the scans' first records, which may be
    //! scanned twice, cost little.
    static const size_t THE_PIECE_SIZE = 64 * 1024;

    ChunkCuts (const char* theBegin, const char* theEnd, size_t theNbPieces)
    : myBegin (theBegin), myEnd (theEnd),
      myBits ((static_cast<size_t> (theEnd - theBegin) + 64) / 64, 0),
      myPieces (theNbPieces + 1), myPast (theNbPieces, nullptr)
    {
        // Piece bounds on whole words of the table, so that no two scans
        // write one word.
        const size_t aWords = myBits.size();
        for (size_t i = 0; i <= theNbPieces; ++i) {
            myPieces[i] = i == theNbPieces ? aWords : aWords * i / theNbPieces;
        }
    }

    const char* PieceBegin (size_t thePiece) const
    {
        return myBegin + std::min (myPieces[thePiece] * 64, static_cast<size_t> (myEnd - myBegin));
    }

    void Mark (const char* theEnd) { myBits[static_cast<size_t> (theEnd - myBegin) / 64] |= uint64_t (1) << ((theEnd - myBegin) % 64); }

    bool IsMarked (const char* theEnd) const
    {
        return (myBits[static_cast<size_t> (theEnd - myBegin) / 64] >> ((theEnd - myBegin) % 64)) & 1;
    }

    //! Marks the chain from theFrom (marked when theIsEnd) up to the end of
    //! thePiece; gives the chain's first end past the piece, or null.
    //! theScanner is bounded by the data end, as a scan of the whole data is:
    //! a string or a comment may close in a later piece.
    const char* Scan (P21RM_RecordScanner& theScanner, size_t thePiece, const char* theFrom, bool theIsEnd)
    {
        const char* aLimit = PieceBegin (thePiece + 1);
        if (theIsEnd) {
            Mark (theFrom);
        }
        const char* p = theFrom;
        while ((p = theScanner.FindRecordEnd (p)) != nullptr && p < aLimit) {
            Mark (p);
        }
        return p;
    }

    //! Unmarks the ends of thePiece before theBelow, or all of them.
    void Clear (size_t thePiece, const char* theBelow = nullptr)
    {
        const size_t aBelow = theBelow ? static_cast<size_t> (theBelow - myBegin) : ~size_t (0);
        for (size_t w = myPieces[thePiece]; w < myPieces[thePiece + 1] && aBelow > w * 64; ++w) {
            myBits[w] = aBelow - w * 64 >= 64 ? 0 : myBits[w] & (~uint64_t (0) << (aBelow - w * 64));
        }
    }

    void MarkEnds()
    {
        const size_t aNbPieces = myPast.size();
        if (aNbPieces == 1) {
            P21RM_RecordScanner aScanner (myBegin, myEnd);
            myPast[0] = Scan (aScanner, 0, myBegin, false);
            return;
        }
        tbb::parallel_for (size_t (0), aNbPieces, [this] (size_t thePiece) {
            P21RM_RecordScanner aScanner (PieceBegin (thePiece), myEnd);
            myPast[thePiece] = Scan (aScanner, thePiece, PieceBegin (thePiece), false);
        });
        // The chain's first end at or after the current piece, or null. The
        // pieces scanned again follow the chain in order, as one scan of the
        // whole data would, and share what that scan learns of strings and
        // comments, so that together they cost no more than it.
        const char* aChain = myPast[0];
        P21RM_RecordScanner aChainScanner (myBegin, myEnd);
        for (size_t i = 1; i < aNbPieces; ++i) {
            if (!aChain || aChain >= PieceBegin (i + 1)) {
                Clear (i);
            } else if (IsMarked (aChain)) {
                Clear (i, aChain);
                aChain = myPast[i];
            } else {
                Clear (i);
                aChain = Scan (aChainScanner, i, aChain, true);
            }
        }
    }

    //! The marked ends in (theFirst, theLast].
    size_t CountEnds (const char* theFirst, const char* theLast) const
    {
        const size_t aFrom = static_cast<size_t> (theFirst - myBegin) + 1;
        const size_t aTo = static_cast<size_t> (theLast - myBegin) + 1;
        size_t aCount = 0;
        for (size_t w = aFrom / 64; w * 64 < aTo; ++w) {
            uint64_t aWord = myBits[w];
            if (w == aFrom / 64) {
                aWord &= ~uint64_t (0) << (aFrom % 64);
            }
            if (aTo - w * 64 < 64) {
                aWord &= ~(~uint64_t (0) << (aTo - w * 64));
            }
            aCount += static_cast<size_t> (__builtin_popcountll (aWord));
        }
        return aCount;
    }

    //! The first marked end at or after thePos, or the data end.
    const char* NextEnd (const char* thePos) const
    {
        size_t anOffset = static_cast<size_t> (thePos - myBegin);
        size_t w = anOffset / 64;
        uint64_t aWord = myBits[w] & (~uint64_t (0) << (anOffset % 64));
        while (aWord == 0) {
            if (++w == myBits.size()) {
                return myEnd;
            }
            aWord = myBits[w];
        }
        return myBegin + w * 64 + static_cast<size_t> (__builtin_ctzll (aWord));
    }

private:
    const char*           myBegin;
    const char*           myEnd;
    std::vector<uint64_t> myBits;   //!< bit n: a record end at myBegin + n (up to myEnd itself)
    std::vector<size_t>   myPieces; //!< first word of each piece, and the table's size
    std::vector<const char*> myPast; //!< each piece's first end past it, from its own scan
};

//! The drivers of the last few keywords a chunk's records named: records
//! come in few types, mostly in runs, and most of them so skip the keyword
//! table's hashing. Keywords that have no driver are looked up each time,
//! which logs them as before.
class RecentDrivers
{
public:
    explicit RecentDrivers (const P21RM_DriverTable* theDrivers) : myDrivers (theDrivers) {}

    const P21RM_BaseDriver* Find (const char* theKeyword, size_t theLength)
    {
        for (const Slot& aSlot : mySlots) {
            if (aSlot.Length == theLength && aSlot.Driver && std::memcmp (aSlot.Keyword, theKeyword, theLength) == 0) {
                return aSlot.Driver;
            }
        }
        const P21RM_BaseDriver* aDriver = P21RM_ParserContext::FindDriver (myDrivers, theKeyword, theLength);
        if (aDriver) {
            mySlots[myNext] = Slot { theKeyword, theLength, aDriver };
            myNext = (myNext + 1) % THE_SIZE;
        }
        return aDriver;
    }

private:
    static const size_t THE_SIZE = 4;

    struct Slot
    {
        const char*             Keyword = nullptr; //!< in the data, which outlives the chunk's parse
        size_t                  Length = 0;
        const P21RM_BaseDriver* Driver = nullptr;
    };

    const P21RM_DriverTable* myDrivers;
    Slot                     mySlots[THE_SIZE];
    size_t                   myNext = 0;
};

//! Fills an unknown entity made for a record: its parameters as they stand.
class UnknownDriver_ : public P21RM_Driver<P21Schema_UnknownEntity>
{
public:
    void Paste (boost::string_view&   theText,
                P21Schema_BaseEntity& theEntity,
                const P21RM_ParserContext&,
                bool) const override
    {
        static_cast<P21Schema_UnknownEntity&> (theEntity).myParameters.assign (theText.data(), theText.size());
        theText.remove_prefix (theText.size());
    }
};

inline const P21RM_BaseDriver& UnknownDriver()
{
    static const UnknownDriver_ THE_DRIVER;
    return THE_DRIVER;
}

} // namespace P21RM_ParserLocal

// =======================================================================
P21RM_BaseParser::P21RM_BaseParser (const std::shared_ptr<P21Base_Model>&             theModel,
                                    const P21RM_DriverTable*                          theDrivers,
                                    const KeywordList*                                theCombinedBases,
                                    const std::shared_ptr<Base_ReaderParametersImpl>& theParameters)
: myModel (theModel),
  myDrivers (theDrivers),
  myCombinedBases (theCombinedBases),
  myParameters (theParameters),
  myIsConcurrent (theParameters ? theParameters->myConcurrency : true),
  myDataBegin (nullptr),
  myDataEnd (nullptr),
  myIsOpened (false),
  myIsDamaged (false),
  myHasFileStart (false)
{
}

// =======================================================================
P21RM_BaseParser::~P21RM_BaseParser() = default;

// =======================================================================
size_t P21RM_BaseParser::MaxTokens()
{
    return P21RM_ParserLocal::THE_MAX_TOKENS;
}

// =======================================================================
bool P21RM_BaseParser::Parse (const Base_UTF16String& thePath)
{
    Base_IFStream aFile (thePath, true);
    if (!aFile.IsOpen()) {
        // An empty file cannot be mapped: it opens, with nothing in it.
        Base_IFStream aPlain (thePath, false);
        if (aPlain.IsOpen() && aPlain.Stream().peek() == std::char_traits<char>::eof()) {
            return Parse ("", 0);
        }
    }
    myIsOpened = aFile.IsOpen() && aFile.MMapData();
    if (!myIsOpened) {
        myHasFileStart = false;
        myIsDamaged = true;
        return false;
    }
    // Entities are filled from copies of their records: the mapping can go
    // before filling starts, which keeps the file out of the peak memory.
    myDataRelease = [&aFile]() { aFile.Close(); };
    const bool isOk = Parse (aFile.MMapData(), aFile.MMapSize());
    myDataRelease = nullptr;
    return isOk;
}

// =======================================================================
bool P21RM_BaseParser::Parse (const char* theData, size_t theSize)
{
    myDataBegin = theData;
    myDataEnd = theData + theSize;
    myIsOpened = true;
    myIsDamaged = false;
    myHasFileStart = false;
    myEndsInHeader = 0;
    myIsRefused = false;
    P21RM_ParserLocal::THE_FILE_BEGIN = theData;
    bool isOk = false;
    if (!ParseHeader()) {
        myIsDamaged = true;
        static const char THE_END[] = "ENDSEC";
        const char* anEnd = std::search (theData, theData + theSize, THE_END, THE_END + sizeof (THE_END) - 1);
        myEndsInHeader = myHasFileStart && anEnd == theData + theSize ? theSize : 0;
    } else if (myHeaderCheck && !myHeaderCheck (theData, myDataBegin)) {
        myIsRefused = true;
    } else {
        if (!ParseFooter()) {
            myIsDamaged = true;
        }
        try {
            isOk = ParseData();
        } catch (const std::exception& anException) {
            VELTO_LOG_ERROR ("Failed to parse the data section: " << anException.what());
            myIsDamaged = true;
            isOk = false;
        }
    }
    // Nothing that was created points into the data.
    myDataBegin = myDataEnd = nullptr;
    P21RM_ParserLocal::THE_FILE_BEGIN = nullptr;
    return isOk;
}

// =======================================================================
// The first DATA line outside the header's strings and comments.
// =======================================================================
bool P21RM_BaseParser::ParseHeader()
{
    static const char THE_KEYWORD[] = "DATA";
    const size_t aKeywordLength = sizeof (THE_KEYWORD) - 1;
    const char* aBegin = myDataBegin;
    const char* anEnd = myDataEnd;
    // Strings and comments of the header are stepped over: a file
    // description may hold a line "DATA;".
    P21RM_RecordScanner aScanner (aBegin, anEnd);
    myHasFileStart = HasFileStart (aScanner, aBegin, anEnd);
    for (const char* p = aBegin; p + aKeywordLength <= anEnd;) {
        const char c = *p;
        if (c == '\'') {
            const char* aClose = aScanner.FindStringClose (p);
            p = aClose ? aClose + 1 : p + 1;
            continue;
        }
        if (c == '/') {
            const char* aPast = aScanner.PastComment (p);
            p = aPast ? aPast : p + 1;
            continue;
        }
        if (c != 'D' || std::memcmp (p, THE_KEYWORD, aKeywordLength) != 0) {
            ++p;
            continue;
        }
        if (const char* aData = PastDataLine (p, aBegin, anEnd)) {
            myDataBegin = aData;
            return true;
        }
        ++p;
    }
    return false;
}

// =======================================================================
// The strings of FILE_SCHEMA's list, outside the header's other strings
// and comments.
// =======================================================================
std::vector<std::string> P21RM_BaseParser::FileSchemas (const char* theBegin, const char* theEnd)
{
    static const char THE_KEYWORD[] = "FILE_SCHEMA";
    const size_t      aKeywordLength = sizeof (THE_KEYWORD) - 1;
    P21RM_RecordScanner aScanner (theBegin, theEnd);
    std::vector<std::string> aSchemas;
    const char* p = theBegin;
    // The keyword, as a token of its own.
    for (; p + aKeywordLength <= theEnd; ++p) {
        if (*p == '\'') {
            const char* aClose = aScanner.FindStringClose (p);
            if (!aClose) {
                return aSchemas;
            }
            p = aClose;
        } else if (*p == '/') {
            if (const char* aPast = aScanner.PastComment (p)) {
                p = aPast - 1;
            }
        } else if (std::memcmp (p, THE_KEYWORD, aKeywordLength) == 0
                   && (p == theBegin || !(std::isalnum (static_cast<unsigned char> (p[-1])) || p[-1] == '_'))) {
            break;
        }
    }
    if (p + aKeywordLength > theEnd) {
        return aSchemas;
    }
    // Its strings up to the record's end.
    for (p += aKeywordLength; p < theEnd && *p != ';'; ++p) {
        if (*p == '/') {
            if (const char* aPast = aScanner.PastComment (p)) {
                p = aPast - 1;
            }
            continue;
        }
        if (*p != '\'') {
            continue;
        }
        const char* aClose = aScanner.FindStringClose (p);
        if (!aClose) {
            break;
        }
        std::string aName;
        for (const char* q = p + 1; q < aClose; ++q) {
            aName += *q;
            if (*q == '\'' && q + 1 < aClose && q[1] == '\'') {
                ++q;
            }
        }
        aSchemas.push_back (aName);
        p = aClose;
    }
    return aSchemas;
}

// =======================================================================
// "ISO-10303-21;" first, after a byte order mark, white space and comments.
// =======================================================================
bool P21RM_BaseParser::HasFileStart (P21RM_RecordScanner& theScanner, const char* theBegin, const char* theEnd)
{
    static const char THE_START[] = "ISO-10303-21";
    const size_t aLength = sizeof (THE_START) - 1;
    const char* p = theBegin;
    if (theEnd - p >= 3 && std::memcmp (p, "\xEF\xBB\xBF", 3) == 0) {
        p += 3;
    }
    p = theScanner.Skip (p);
    if (static_cast<size_t> (theEnd - p) < aLength || std::memcmp (p, THE_START, aLength) != 0) {
        return false;
    }
    p = theScanner.Skip (p + aLength);
    return p < theEnd && *p == ';';
}

// =======================================================================
// The DATA keyword: "DATA" as a token of its own, then ";". Line ends mean
// nothing in an exchange file (CR, LF, CRLF or none at all), so the keyword
// needs only the file's start, white space, the ";" of the header's ENDSEC
// or the end of a comment before it.
// =======================================================================
const char* P21RM_BaseParser::PastDataLine (const char* theKeyword, const char* theBegin, const char* theEnd)
{
    const char* b = theKeyword;
    while (b > theBegin && Base_Helper::IsSpace (b[-1])) {
        --b;
    }
    if (b > theBegin && b[-1] != ';' && b[-1] != '/') {
        return nullptr;
    }
    const char* q = theKeyword + 4;
    while (q < theEnd && Base_Helper::IsSpace (*q)) {
        ++q;
    }
    if (q >= theEnd || *q != ';') {
        return nullptr;
    }
    return q + 1;
}

// =======================================================================
// The data section ends with the last "ENDSEC" of the file. A ";" between
// the last record and it may stand in a comment, so the data runs up to the
// keyword: the cutter and the record scanner know strings and comments, and
// its last record end outside them ends the records.
// =======================================================================
bool P21RM_BaseParser::ParseFooter()
{
    static const char THE_KEYWORD[] = "ENDSEC";
    const size_t aKeywordLength = sizeof (THE_KEYWORD) - 1;
    const char* anEndSec = nullptr;
    for (const char* p = myDataEnd; p - myDataBegin >= static_cast<std::ptrdiff_t> (aKeywordLength); --p) {
        if (p[-1] == 'C' && std::memcmp (p - aKeywordLength, THE_KEYWORD, aKeywordLength) == 0) {
            anEndSec = p - aKeywordLength;
            break;
        }
    }
    if (!anEndSec) {
        VELTO_LOG_ERROR ("Invalid file: the data section has no end (ENDSEC); the file may be truncated");
        return false;
    }
    // "END-ISO-10303-21;" closes the file after its last section. A file
    // without it was cut after that ENDSEC, or in a later data section whose
    // records are lost: the model may not be what the file held.
    static const char THE_END[] = "END-ISO-10303-21";
    const size_t anEndLength = sizeof (THE_END) - 1;
    P21RM_RecordScanner aScanner (anEndSec, myDataEnd);
    const char* p = aScanner.Skip (anEndSec + aKeywordLength);
    if (p < myDataEnd && *p == ';') {
        p = aScanner.Skip (p + 1);
    }
    bool hasEnd = static_cast<size_t> (myDataEnd - p) >= anEndLength && std::memcmp (p, THE_END, anEndLength) == 0;
    if (hasEnd) {
        p = aScanner.Skip (p + anEndLength);
        hasEnd = p < myDataEnd && *p == ';';
    }
    const char* aFileEnd = myDataEnd;
    myDataEnd = anEndSec;
    if (!hasEnd) {
        VELTO_LOG_ERROR ("Invalid file: it ends at byte " << static_cast<unsigned long> (aFileEnd - P21RM_ParserLocal::THE_FILE_BEGIN)
                         << " without END-ISO-10303-21; after its data section; the file may be truncated. What could be read is kept");
        return false;
    }
    return true;
}

// =======================================================================
const P21RM_BaseDriver* P21RM_BaseParser::GetDriver (const StringType& theKeyword) const
{
    return P21RM_ParserContext::FindDriver (myDrivers, theKeyword.data(), theKeyword.size());
}

// =======================================================================
P21RM_BaseParser::StringType P21RM_BaseParser::ExtractCombinedType (const StringType& theParameters) const
{
    return ExtractCombinedType (theParameters.data(), theParameters.size());
}

// =======================================================================
P21RM_BaseParser::StringType P21RM_BaseParser::ExtractCombinedType (const char* theParameters, size_t theLength) const
{
    if (!myCombinedBases || myCombinedBases->empty()) {
        return StringType();
    }
    // The text with the contents of its strings blanked out, so that a
    // keyword quoted in a name is not taken for a part.
    StringType aText (theParameters, theLength);
    const char* anEnd = theParameters + theLength;
    for (const char* p = theParameters; p < anEnd;) {
        const char* aNext = P21RM_ParserHelper::StepOver (p, anEnd);
        if (*p == '\'' && aNext - p > 1) {
            std::fill (aText.begin() + (p - theParameters), aText.begin() + (aNext - theParameters), ' ');
        }
        p = aNext;
    }
    StringType aPattern;
    for (const StringType& aBase : *myCombinedBases) {
        aPattern.assign (aBase).push_back ('(');
        if (aText.find (aPattern) != StringType::npos) {
            return StringType ("COMBINED_") + aBase;
        }
    }
    return StringType();
}

// =======================================================================
bool P21RM_BaseParser::MoveToChar (const char*& p, char theChar) const
{
    if (p >= myDataEnd) {
        return false;
    }
    const void* aFound = std::memchr (p, theChar, static_cast<size_t> (myDataEnd - p));
    if (!aFound) {
        return false;
    }
    p = static_cast<const char*> (aFound);
    return true;
}

// =======================================================================
bool P21RM_BaseParser::MoveToEntityEnd (const char*& p) const
{
    P21RM_RecordScanner aScanner (p, myDataEnd);
    const char* anEnd = aScanner.FindRecordEnd (p);
    if (!anEnd) {
        return false;
    }
    p = anEnd;
    return true;
}

// =======================================================================
bool P21RM_BaseParser::ParseData()
{
    ParseRange();
    return true;
}

// =======================================================================
bool P21RM_BaseParser::ParseRange()
{
    using P21RM_ParserLocal::Chunk;
    using P21RM_ParserLocal::Record;

    myDamaged.reset (new P21RM_DamagedRecords());
    myDamaged->SetCriterion (myLossCriterion);
    const P21RM_ParserContext aContext (myDrivers, myModel.get(), myUnknown.get(), myDamaged.get());
    // Read here: the chunks are parsed on other threads.
    const char* aFileBegin = P21RM_ParserLocal::THE_FILE_BEGIN;
    const size_t aDataSize = static_cast<size_t> (myDataEnd - myDataBegin);
    const size_t aNbChunks = (aDataSize + P21RM_ParserLocal::THE_CHUNK_SIZE - 1) / P21RM_ParserLocal::THE_CHUNK_SIZE;

    Base_ProgressScope aScope (myStatus, -1.f);
    Base_ProgressScope aParseScope (aScope, 95.f);
    aParseScope.SetRange (0.f, static_cast<float> (std::max<size_t> (aNbChunks, 1)));

    // Every cut is known before the chunks are read, so that no thread reads
    // the data in order while the others wait for their chunks.
    using P21RM_ParserLocal::ChunkCuts;
    const std::vector<ChunkCuts::Cut> aCuts = ChunkCuts::Find (myDataBegin, myDataEnd, myIsConcurrent ? P21RM_ParserLocal::THE_MAX_TOKENS : 1);
    size_t aNbEnds = 0;
    for (const ChunkCuts::Cut& aCut : aCuts) {
        aNbEnds += aCut.NbEnds;
    }
    myModel->Reserve (myModel->Size() + aNbEnds);
    size_t aNbCut = 0;
    std::vector<std::unique_ptr<Chunk> > aChunks;
    aChunks.reserve (aNbChunks);
    // A read cancelled or failed before the entities are filled still
    // leaves every registered entity knowing its entry.
    struct BindUnfilled
    {
        const std::vector<std::unique_ptr<Chunk> >& Chunks;
        const P21Base_Model&                         Model;
        ~BindUnfilled()
        {
            for (const std::unique_ptr<Chunk>& aChunk : Chunks) {
                size_t anIndex = aChunk->FirstIndex;
                for (size_t i = 0; i < aChunk->NbRegistered; ++i) {
                    if (aChunk->Records[i].Driver) {
                        Model.Bind (anIndex++);
                    }
                }
            }
        }
    } const aBindUnfilled { aChunks, *myModel };
    size_t aNbRecords = 0;

    auto aCut = [&]() -> Chunk* {
        if (aNbCut == aCuts.size()) {
            return nullptr;
        }
        if (myStatus.WasCanceled()) {
            myIsDamaged = true;
            return nullptr;
        }
        const char* aFirst = aNbCut == 0 ? myDataBegin : aCuts[aNbCut - 1].Last;
        const ChunkCuts::Cut& aCut = aCuts[aNbCut++];
        Chunk* aChunk = new Chunk (aFirst, aCut.Last);
        aChunk->NbEnds = aCut.NbEnds;
        return aChunk;
    };

    auto aParse = [&] (Chunk* theChunk) {
        Base_ProgressScope aChunkScope (aParseScope, 1.f);
        const size_t aSize = static_cast<size_t> (theChunk->Last - theChunk->First);
        theChunk->Parameters.reset (new char[aSize + 1]);
        theChunk->Records.reserve (theChunk->NbEnds);
        P21RM_RecordScanner aScanner (theChunk->First, theChunk->Last);
        char* anOut = theChunk->Parameters.get();
        StringType aCombined;
        P21RM_ParserLocal::RecentDrivers aDrivers (myDrivers);
        // The last search for the record after stray bytes: from where, and
        // the instance name it found (null: none up to the chunk's end).
        const char* aNameFrom = nullptr;
        const char* aName = nullptr;
        const char* aFirstStringEnd = aScanner.FindStringEnd (theChunk->First);
        // The strings of the chunk that ran over, read on from inside: the
        // message of each, and where its text would end.
        std::vector<std::pair<size_t, const char*> > anInside;
        for (;;) {
            uint64_t aNumber = 0;
            const char* aKeyword = nullptr;
            size_t aKeywordLength = 0;
            char* aStart = anOut;
            const char* aRecordStart = aScanner.Cursor();
            const P21RM_RecordScanner::Result aResult = aScanner.Next (aNumber, aKeyword, aKeywordLength, anOut);
            if (aResult == P21RM_RecordScanner::Result_End) {
                break;
            }
            if (aResult == P21RM_RecordScanner::Result_Failed) {
                // Files of the third edition may hold several data sections.
                if (const char* aNext = aScanner.PastSectionBoundary (aScanner.Cursor())) {
                    aScanner.SetCursor (aNext);
                    continue;
                }
            }
            if (aResult == P21RM_RecordScanner::Result_Unclosed) {
                theChunk->Messages.emplace_back (aScanner.UnclosedBegin(), aScanner.IsUnclosedComment(), aNumber, aScanner.Cursor());
                if (!aScanner.IsUnclosedComment()) {
                    const char* aClose = aScanner.FindStringClose (aScanner.UnclosedBegin());
                    theChunk->Messages.back().FirstInside = theChunk->Records.size();
                    anInside.emplace_back (theChunk->Messages.size() - 1, aClose ? aClose : theChunk->Last);
                }
                myIsDamaged = true;
                anOut = aStart;
                continue;
            }
            if (aResult == P21RM_RecordScanner::Result_Failed) {
                // Stray bytes between records (a NUL, a line of text) that
                // hold no record end are skipped up to the next record.
                const char* aStray = aScanner.Skip (aScanner.Cursor());
                if (*aStray != '#' && (!aNameFrom || aStray < aNameFrom || (aName && aName < aStray))) {
                    // One search serves every stray place before the name it finds.
                    uint64_t aNext = 0;
                    aScanner.FindInstanceName (aStray, aName, aNext);
                    aNameFrom = aStray;
                }
                if (*aStray != '#' && aName) {
                    const char* anEnd = aScanner.FindRecordEnd (aStray);
                    if (!anEnd || anEnd > aName) {
                        const char* aStrayEnd = aName;
                        while (Base_Helper::IsSpace (aStrayEnd[-1])) {
                            --aStrayEnd;
                        }
                        theChunk->NbStray += static_cast<size_t> (aStrayEnd - aStray);
                        ++theChunk->NbStrayPlaces;
                        theChunk->FirstStray = theChunk->FirstStray ? theChunk->FirstStray : aStray;
                        theChunk->LastStray = aStray;
                        aScanner.SetCursor (aName);
                        anOut = aStart;
                        continue;
                    }
                }
            }
            if (aResult != P21RM_RecordScanner::Result_Record) {
                theChunk->Messages.emplace_back (false, "Failed to parse entity: " + std::to_string (static_cast<unsigned long> (aNumber))
                                                        + P21RM_ParserLocal::BrokenRecord (aScanner, aResult, aFileBegin, aRecordStart, aNumber,
                                                                                           theChunk->Records.empty() ? 0 : theChunk->Records.back().Number));
                myDamaged->AddLost (aNumber, P21RM_DamagedRecords::Damage_NotParsed, aKeyword, aKeywordLength);
                if (myUnknown && aNumber != 0) {
                    myUnknown->AddSkipped (aNumber);
                }
                myIsDamaged = true;
                anOut = aStart;
                if (aResult == P21RM_RecordScanner::Result_Failed && !aScanner.SkipToRecordEnd()) {
                    theChunk->Messages.emplace_back (true, "Invalid file: no record end (\");\") follows the text at byte "
                                                        + std::to_string (aFileBegin ? aRecordStart - aFileBegin : aRecordStart - theChunk->First)
                                                        + (aFileBegin ? " of the file" : " of its piece of the data section") + "; reading stopped there");
                    break;
                }
                continue;
            }
            const P21RM_BaseDriver* aDriver = nullptr;
            if (aKeywordLength != 0) {
                aDriver = aDrivers.Find (aKeyword, aKeywordLength);
            } else {
                aCombined = ExtractCombinedType (aStart, static_cast<size_t> (anOut - aStart));
                aDriver = P21RM_ParserContext::FindDriver (myDrivers, aCombined.data(), aCombined.size());
            }
            if (!aDriver && aKeywordLength != 0 && !P21RM_ParserHelper::IsKeyword (aKeyword, aKeywordLength)) {
                // Bytes that no type name holds: a damaged name, not a type
                // the schema lacks.
                myDamaged->AddLost (aNumber, P21RM_DamagedRecords::Damage_TypeName, aKeyword, aKeywordLength);
                if (myUnknown) {
                    myUnknown->AddSkipped (aNumber);
                }
                myIsDamaged = true;
                anOut = aStart;
                continue;
            }
            P21Schema_EntityPtr anEntity;
            if (!aDriver && myUnknown) {
                const StringType aParts = aKeywordLength != 0 ? StringType() : P21RM_UnknownTypes::PartKeywords (aStart, anOut);
                const char*      aType  = aKeywordLength != 0 ? aKeyword : aParts.data();
                const size_t     aTypeLength = aKeywordLength != 0 ? aKeywordLength : aParts.size();
                myUnknown->Add (aType, aTypeLength);
                if (myUnknown->Keeps()) {
                    aDriver = &P21RM_ParserLocal::UnknownDriver();
                    boost::intrusive_ptr<P21Schema_UnknownEntity> anUnknown = make_intrusive<P21Schema_UnknownEntity>();
                    anUnknown->myKeyword.assign (aKeyword ? aKeyword : "", aKeywordLength);
                    anEntity = anUnknown;
                } else {
                    myUnknown->AddSkipped (aNumber, aType, aTypeLength);
                    myUnknown->AddSkippedReferences (aNumber, aStart, anOut);
                }
            }
            if (!aDriver) {
                anOut = aStart;
                continue;
            }
            if (!anEntity) {
                anEntity = aDriver->NewEmpty();
            }
            theChunk->Records.push_back (Record { aNumber, anEntity.get(), aDriver,
                                                  static_cast<uint32_t> (aStart - theChunk->Parameters.get()),
                                                  static_cast<uint32_t> (anOut - aStart) });
            anEntity.detach();
            for (const std::pair<size_t, const char*>& aString : anInside) {
                if (aRecordStart < aString.second) {
                    P21RM_ParserLocal::Message& aMessage = theChunk->Messages[aString.first];
                    aMessage.NbInside = theChunk->Records.size() - aMessage.FirstInside;
                }
            }
            if (!aFirstStringEnd || aRecordStart < aFirstStringEnd) {
                theChunk->NbBeforeStringEnd = theChunk->Records.size();
            }
        }
        return theChunk;
    };

    P21RM_ParserLocal::UnclosedTeller anUnclosed (myDataBegin, myDataEnd, aFileBegin);
    size_t      aNbStray = 0, aNbStrayPlaces = 0;
    const char* aFirstStray = nullptr;
    const char* aLastStray = nullptr;
    // The records read on from inside strings that run over their records
    // are text of a name, should the string be whole after all: a record
    // outside strings always wins over them. They are registered after all
    // the others, from a chunk of their own, and only where their numbers
    // are free.
    const char* anInsideUntil = nullptr; //!< where the last such string's text would end
    std::unique_ptr<Chunk> anInsideChunk (new Chunk (nullptr, nullptr));
    std::string            anInsideText;
    auto aRegister = [&] (Chunk* theChunk) {
        const bool isInsideChunk = theChunk == anInsideChunk.get();
        std::vector<bool> isInside;
        if (!isInsideChunk && anInsideUntil && theChunk->First < anInsideUntil) {
            isInside.assign (theChunk->Records.size(), false);
            std::fill (isInside.begin(), isInside.begin() + static_cast<std::ptrdiff_t> (theChunk->NbBeforeStringEnd), true);
        }
        for (const P21RM_ParserLocal::Message& aMessage : theChunk->Messages) {
            const std::string aText = aMessage.Unclosed ? anUnclosed.Text (aMessage) : aMessage.Text;
            if (aMessage.IsError) {
                VELTO_LOG_ERROR (aText.c_str());
            } else {
                VELTO_LOG_WARNING (aText.c_str());
            }
            const char* aClose = aMessage.Unclosed && !aMessage.IsComment ? anUnclosed.StringClose (aMessage) : nullptr;
            if (aClose) {
                anInsideUntil = anInsideUntil && anInsideUntil > aClose ? anInsideUntil : aClose;
                isInside.resize (theChunk->Records.size(), false);
                std::fill (isInside.begin() + static_cast<std::ptrdiff_t> (aMessage.FirstInside),
                           isInside.begin() + static_cast<std::ptrdiff_t> (aMessage.FirstInside + aMessage.NbInside), true);
            }
        }
        std::vector<P21RM_ParserLocal::Message>().swap (theChunk->Messages);
        if (theChunk->NbStrayPlaces != 0) {
            aNbStray += theChunk->NbStray;
            aNbStrayPlaces += theChunk->NbStrayPlaces;
            aFirstStray = aFirstStray ? aFirstStray : theChunk->FirstStray;
            aLastStray = theChunk->LastStray;
        }
        // The records and their entities were made on the threads that
        // parsed the chunk: the entities' memory is left to the threads that
        // fill them, and the records are only read, but for those dropped.
        theChunk->FirstIndex = myModel->Size();
        std::vector<Record>& aRecords = theChunk->Records;
        for (size_t& i = theChunk->NbRegistered; i < aRecords.size();) {
            const Record& aRecord = aRecords[i];
            P21Schema_EntityPtr anEntity (aRecord.Entity, false);
            ++i;
            if (i <= isInside.size() && isInside[i - 1]) {
                anInsideChunk->Records.push_back (Record { aRecord.Number, anEntity.detach(), aRecord.Driver,
                                                           static_cast<uint32_t> (anInsideText.size()), aRecord.Length });
                anInsideText.append (theChunk->Parameters.get() + aRecord.Offset, aRecord.Length);
                aRecords[i - 1].Driver = nullptr;
                continue;
            }
            if (aRecord.Number != 0 && myModel->InsertNew (aRecord.Number, anEntity) != P21Base_Model::NotFound) {
                ++aNbRecords;
                continue;
            }
            if (aRecord.Number != 0) {
                VELTO_LOG_WARNING ("Duplicate entity number #" << static_cast<unsigned long> (aRecord.Number)
                                   << (isInsideChunk ? ": the record read from inside a string that runs over its record is left out"
                                                     : ": the first record is kept"));
            }
            aRecords[i - 1].Driver = nullptr;
        }
    };
    // After every other record: those read from inside strings.
    auto aRegisterInside = [&]() {
        if (anInsideChunk->Records.empty()) {
            return;
        }
        anInsideChunk->Parameters.reset (new char[anInsideText.size() + 1]);
        std::copy (anInsideText.begin(), anInsideText.end(), anInsideChunk->Parameters.get());
        std::string().swap (anInsideText);
        aRegister (anInsideChunk.get());
        aChunks.push_back (std::move (anInsideChunk));
    };

    if (myIsConcurrent) {
        while (Chunk* aChunk = aCut()) {
            aChunks.push_back (std::unique_ptr<Chunk> (aChunk));
        }
        // Other threads parse the chunks while this one registers them in
        // file order, so that of two records with one number the first in
        // the file wins in every run. A chunk no other thread has taken yet
        // this thread parses itself: the read goes on without them too.
        const size_t aNbParsed = aChunks.size();
        std::unique_ptr<std::atomic<int>[]> aStates (new std::atomic<int>[aNbParsed]);
        for (size_t i = 0; i < aNbParsed; ++i) {
            aStates[i].store (0, std::memory_order_relaxed);
        }
        std::atomic<bool>  isFailed (false);
        std::exception_ptr aFailure;
        auto aParseAt = [&] (size_t theChunk) {
            int aFree = 0;
            if (!aStates[theChunk].compare_exchange_strong (aFree, 1, std::memory_order_acq_rel)) {
                return;
            }
            if (myStatus.WasCanceled()) {
                myIsDamaged = true;
            } else if (!isFailed.load (std::memory_order_relaxed)) {
                try {
                    aParse (aChunks[theChunk].get());
                } catch (...) {
                    if (!isFailed.exchange (true)) {
                        aFailure = std::current_exception();
                    }
                }
            }
            aStates[theChunk].store (2, std::memory_order_release);
        };
        // The chunks are taken in file order, as the records' messages are
        // best told.
        std::atomic<size_t> aNext (0);
        tbb::task_group aParsers;
        aParsers.run ([&] {
            const size_t aNbThreads = static_cast<size_t> (std::max (1, tbb::this_task_arena::max_concurrency()));
            tbb::parallel_for (size_t (0), aNbThreads, [&] (size_t) {
                for (size_t i = aNext++; i < aNbParsed; i = aNext++) {
                    aParseAt (i);
                }
            });
        });
        for (size_t i = 0; i < aNbParsed && !isFailed.load(); ++i) {
            aParseAt (i);
            while (aStates[i].load (std::memory_order_acquire) != 2) {
                std::this_thread::yield();
            }
            if (!isFailed.load()) {
                aRegister (aChunks[i].get());
            }
        }
        aParsers.wait();
        if (aFailure) {
            std::rethrow_exception (aFailure);
        }
    } else {
        while (Chunk* aChunk = aCut()) {
            aChunks.push_back (std::unique_ptr<Chunk> (aChunk));
            aRegister (aParse (aChunk));
        }
    }
    aRegisterInside();

    if (aNbStrayPlaces != 0) {
        // Nothing of the records is lost: told once, for the whole file.
        const char* anOrigin = aFileBegin ? aFileBegin : myDataBegin;
        VELTO_LOG_WARNING ("Stray bytes between records were skipped: " << static_cast<unsigned long> (aNbStray) << " bytes at "
                           << static_cast<unsigned long> (aNbStrayPlaces) << (aNbStrayPlaces == 1 ? " place, at byte " : " places, from byte ")
                           << static_cast<unsigned long> (aFirstStray - anOrigin)
                           << (aNbStrayPlaces == 1 ? std::string() : " to byte " + std::to_string (aLastStray - anOrigin))
                           << (aFileBegin ? " of the file" : " of the data section") << "; every record was read");
    }
    myDataBegin = myDataEnd;
    if (myDataRelease) {
        myDataRelease();
    }
    if (myStatus.WasCanceled()) {
        return false;
    }

    // Every number is known now: fill the entities, and let each chunk go
    // once its records are read.
    Base_ProgressScope aFillScope (aScope, 5.f);
    P21RM_MalformedParameters aMalformed;
    auto aFill = [&] (Chunk& theChunk) {
        // The unknown records that this chunk's known ones refer to are
        // noted on this thread and handed over at its end.
        P21RM_UnknownTypes::DropNoted();
        size_t anIndex = theChunk.FirstIndex;
        for (const Record& aRecord : theChunk.Records) {
            if (aRecord.Driver) {
                const char* aParameters = theChunk.Parameters.get() + aRecord.Offset;
                boost::string_view aText (aParameters, aRecord.Length);
                P21Schema_BaseEntity* anEntity = aRecord.Entity;
                myModel->Bind (anIndex++);
                P21RM_ParserHelper::TakeUnknownReference();
                P21RM_MalformedParameters::Take();
                P21RM_ParserHelper::TakeRunOut();
                P21RM_ParserHelper::TakeMisfit();
                P21RM_ParserHelper::TakeMalformedReference();
                P21RM_DamagedRecords::SetFilling (aRecord.Number, anEntity, aRecord.Driver);
                aRecord.Driver->Paste (aText, *anEntity, aContext, true);
                P21RM_ParserHelper::ReferenceDamage aReferenceDamage = P21RM_ParserHelper::Reference_NoNumber;
                const P21Schema_BaseEntity*         aReferenceTarget = nullptr;
                const char* aMalformedReference = P21RM_ParserHelper::TakeMalformedReference (&aReferenceDamage, &aReferenceTarget);
                // In a file of another schema a record of a type named like
                // one of ours stands where ours do not: that is told once,
                // by the reader, not as damage record by record.
                if (aMalformedReference && (aReferenceDamage != P21RM_ParserHelper::Reference_OtherType || myLooksForMisplaced)) {
                    myDamaged->AddMalformed (aRecord.Number, anEntity, aRecord.Driver, aParameters, aParameters + aRecord.Length,
                                             aMalformedReference, *myDrivers, aReferenceDamage, aReferenceTarget);
                }
                // Fewer or more parameters than the type's are a writer's
                // habit when the values fit where they stand (trailing
                // attributes left out or added); with values that do not,
                // the parameters are misplaced: a damaged record.
                const bool isRunOut = P21RM_ParserHelper::TakeRunOut();
                if (P21RM_ParserHelper::TakeMisfit() && (isRunOut || !aText.empty()) && myLossCriterion && myLooksForMisplaced
                    && !aRecord.Driver->ReadsParts()) {
                    myDamaged->AddShifted (aRecord.Number, anEntity, aRecord.Driver, isRunOut);
                }
                if (P21RM_ParserHelper::TakeUnknownReference()) {
                    myModel->KeepParameters (anEntity, aParameters, aRecord.Length);
                }
                if (P21RM_MalformedParameters::Take()) {
                    aMalformed.Tell (aRecord.Number);
                }
            }
        }
        if (myUnknown) {
            myUnknown->TakeNoted();
        } else {
            P21RM_UnknownTypes::DropNoted();
        }
        theChunk.Parameters.reset();
        std::vector<Record>().swap (theChunk.Records);
        theChunk.NbRegistered = 0;
    };
    if (myIsConcurrent && aNbRecords > 100) {
        // What the drivers log goes out in the chunks' order, as on one thread.
        Base_LoggerOrder anOrder (aChunks.size());
        tbb::parallel_for (tbb::blocked_range<size_t> (0, aChunks.size(), 1),
            [&] (const tbb::blocked_range<size_t>& theRange) {
                for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
                    const Base_LoggerOrder::Slot aSlot (anOrder, i);
                    aFill (*aChunks[i]);
                }
            });
    } else {
        for (std::unique_ptr<Chunk>& aChunk : aChunks) {
            aFill (*aChunk);
        }
    }
    aMalformed.Summarize();
    P21RM_DamagedRecords::SetFilling (0, nullptr, nullptr);
    if (!myDamaged->IsEmpty()) {
        myIsDamaged = true;
        myDamaged->Tell (*myModel, *myDrivers);
    }
    // Every reference is resolved: the lookups by number are done.
    myModel->Compact();
    aChunks.clear();
    aChunks.shrink_to_fit();
#if defined(__GLIBC__)
    // The chunks' copies of the parameter text and their record lists, as
    // much as the file, lie freed between entities that stay: the C heap
    // keeps such holes to itself, and what converts the entities next
    // (kernel geometry, from another allocator) could not use them.
    ::malloc_trim (0);
#endif
    if (myUnknown && myUnknown->Keeps()) {
        myUnknown->Report();
    }
    return true;
}

// =======================================================================
void P21RM_BaseParser::SetKeepsUnknown (bool theToKeep)
{
    if (!theToKeep) {
        myUnknown.reset();
    } else if (!myUnknown || !myUnknown->Keeps()) {
        myUnknown.reset (new P21RM_UnknownTypes (true));
    }
}

// =======================================================================
void P21RM_BaseParser::SetCountsUnknown (bool theToCount)
{
    if (!theToCount) {
        myUnknown.reset();
    } else if (!myUnknown || myUnknown->Keeps()) {
        myUnknown.reset (new P21RM_UnknownTypes (false));
    }
}

} // namespace internal
} // namespace velto
