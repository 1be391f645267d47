#include <P21RM_Parser.hxx>

#include <Base_Helper.hxx>

#include <Base_IFStream.hxx>
#include <Base_Logger.hxx>
#include <Base_ProgressScope.hxx>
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
#include <tbb/parallel_pipeline.h>

#include <algorithm>
#include <cstring>
#include <exception>

namespace velto {
namespace internal {

namespace P21RM_ParserLocal {

//! Size at which the input stage cuts the data.
static const size_t THE_CHUNK_SIZE = 4096;

//! Records expected per chunk, for the reservations.
static const size_t THE_RECORDS_PER_CHUNK = 68;

//! Computed once when the library is loaded.
static const size_t THE_MAX_TOKENS = 4 * static_cast<size_t> (std::max (1, tbb::info::default_concurrency()));

//! One record of a chunk: the entity made for it and what fills it later.
struct Record
{
    uint64_t                Number;
    P21Schema_EntityPtr     Entity;
    const P21RM_BaseDriver* Driver;  //!< null once the record is dropped
    uint32_t                Offset;  //!< of the parameter text in the chunk's buffer
    uint32_t                Length;
};

//! A piece of the data section cut at a record end, and what parsing it gave.
struct Chunk
{
    const char*         First;
    const char*         Last;
    std::vector<Record> Records;
    std::unique_ptr<char[]> Parameters; //!< compact parameter texts of all records

    Chunk (const char* theFirst, const char* theLast)
    : First (theFirst), Last (theLast) {}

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
                                 const char* theRecord)
{
    std::string aText = theFileBegin ? " (at byte " + std::to_string (theRecord - theFileBegin) + " of the file" : std::string (" (");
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
    P21RM_ParserLocal::THE_FILE_BEGIN = theData;
    bool isOk = false;
    if (!ParseHeader()) {
        myIsDamaged = true;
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

    const P21RM_ParserContext aContext (myDrivers, myModel.get(), myUnknown.get());
    // Read here: the chunks are parsed on other threads.
    const char* aFileBegin = P21RM_ParserLocal::THE_FILE_BEGIN;
    const size_t aDataSize = static_cast<size_t> (myDataEnd - myDataBegin);
    const size_t aNbChunks = (aDataSize + P21RM_ParserLocal::THE_CHUNK_SIZE - 1) / P21RM_ParserLocal::THE_CHUNK_SIZE;
    myModel->Reserve (myModel->Size() + aNbChunks * P21RM_ParserLocal::THE_RECORDS_PER_CHUNK);

    // The cutter scans the data once, in order, so that it knows at every
    // point whether it is inside a string or a comment.
    Base_ProgressScope aScope (myStatus, -1.f);
    Base_ProgressScope aParseScope (aScope, 95.f);
    aParseScope.SetRange (0.f, static_cast<float> (std::max<size_t> (aNbChunks, 1)));

    P21RM_RecordScanner aCutter (myDataBegin, myDataEnd);
    std::vector<std::unique_ptr<Chunk> > aChunks;
    aChunks.reserve (aNbChunks);
    size_t aNbRecords = 0;

    auto aCut = [&]() -> Chunk* {
        const char* aFirst = aCutter.Cursor();
        if (aFirst >= myDataEnd) {
            return nullptr;
        }
        if (myStatus.WasCanceled()) {
            myIsDamaged = true;
            return nullptr;
        }
        const char* aMark = aFirst + std::min (aDataSize, P21RM_ParserLocal::THE_CHUNK_SIZE);
        const char* aLast = myDataEnd;
        if (aMark < myDataEnd) {
            const char* p = aFirst;
            do {
                p = aCutter.FindRecordEnd (p);
            } while (p && p < aMark);
            // With no record end after the mark, the rest is one chunk: its
            // records are read and what follows the last one is reported
            // (nothing for white space and comments).
            aLast = p ? p : myDataEnd;
        }
        aCutter.SetCursor (aLast);
        return new Chunk (aFirst, aLast);
    };

    auto aParse = [&] (Chunk* theChunk) {
        Base_ProgressScope aChunkScope (aParseScope, 1.f);
        const size_t aSize = static_cast<size_t> (theChunk->Last - theChunk->First);
        theChunk->Parameters.reset (new char[aSize + 1]);
        theChunk->Records.reserve (P21RM_ParserLocal::THE_RECORDS_PER_CHUNK);
        P21RM_RecordScanner aScanner (theChunk->First, theChunk->Last);
        char* anOut = theChunk->Parameters.get();
        StringType aCombined;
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
            if (aResult != P21RM_RecordScanner::Result_Record) {
                VELTO_LOG_WARNING ("Failed to parse entity: " << static_cast<unsigned long> (aNumber)
                                   << P21RM_ParserLocal::BrokenRecord (aScanner, aResult, aFileBegin, aRecordStart));
                myIsDamaged = true;
                anOut = aStart;
                if (aResult == P21RM_RecordScanner::Result_Failed && !aScanner.SkipToRecordEnd()) {
                    VELTO_LOG_ERROR ("Invalid file: no record end (\");\") follows the text at byte "
                                     << (aFileBegin ? aRecordStart - aFileBegin : aRecordStart - theChunk->First)
                                     << (aFileBegin ? " of the file" : " of its piece of the data section") << "; reading stopped there");
                    break;
                }
                continue;
            }
            const P21RM_BaseDriver* aDriver = nullptr;
            if (aKeywordLength != 0) {
                aDriver = P21RM_ParserContext::FindDriver (myDrivers, aKeyword, aKeywordLength);
            } else {
                aCombined = ExtractCombinedType (aStart, static_cast<size_t> (anOut - aStart));
                aDriver = P21RM_ParserContext::FindDriver (myDrivers, aCombined.data(), aCombined.size());
            }
            P21Schema_EntityPtr anEntity;
            if (!aDriver && myUnknown) {
                if (aKeywordLength != 0) {
                    myUnknown->Add (aKeyword, aKeywordLength);
                } else {
                    const StringType aParts = P21RM_UnknownTypes::PartKeywords (aStart, anOut);
                    myUnknown->Add (aParts.data(), aParts.size());
                }
                if (myUnknown->Keeps()) {
                    aDriver = &P21RM_ParserLocal::UnknownDriver();
                    boost::intrusive_ptr<P21Schema_UnknownEntity> anUnknown = make_intrusive<P21Schema_UnknownEntity>();
                    anUnknown->myKeyword.assign (aKeyword ? aKeyword : "", aKeywordLength);
                    anEntity = anUnknown;
                } else {
                    myUnknown->AddSkipped (aNumber);
                }
            }
            if (!aDriver) {
                anOut = aStart;
                continue;
            }
            theChunk->Records.push_back (Record { aNumber, anEntity ? anEntity : aDriver->NewEmpty(), aDriver,
                                                  static_cast<uint32_t> (aStart - theChunk->Parameters.get()),
                                                  static_cast<uint32_t> (anOut - aStart) });
        }
        return theChunk;
    };

    auto aRegister = [&] (Chunk* theChunk) {
        std::unique_ptr<Chunk> aHolder (theChunk);
        for (Record& aRecord : theChunk->Records) {
            if (aRecord.Number != 0 && myModel->Insert (aRecord.Number, aRecord.Entity)) {
                ++aNbRecords;
                continue;
            }
            if (aRecord.Number != 0) {
                VELTO_LOG_WARNING ("Duplicate entity number #" << static_cast<unsigned long> (aRecord.Number)
                                   << ": the first record is kept");
            }
            aRecord.Driver = nullptr;
            aRecord.Entity.reset();
        }
        aChunks.push_back (std::move (aHolder));
    };

    if (myIsConcurrent) {
        tbb::parallel_pipeline (
            P21RM_ParserLocal::THE_MAX_TOKENS,
            tbb::make_filter<void, Chunk*> (tbb::filter_mode::serial_in_order,
                [&] (tbb::flow_control& theControl) -> Chunk* {
                    Chunk* aChunk = aCut();
                    if (!aChunk) {
                        theControl.stop();
                    }
                    return aChunk;
                })
            & tbb::make_filter<Chunk*, Chunk*> (tbb::filter_mode::parallel, aParse)
            // In order, so that of two records with one number the first in
            // the file wins in every run.
            & tbb::make_filter<Chunk*, void> (tbb::filter_mode::serial_in_order, aRegister));
    } else {
        while (Chunk* aChunk = aCut()) {
            aRegister (aParse (aChunk));
        }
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
        for (const Record& aRecord : theChunk.Records) {
            if (aRecord.Driver) {
                const char* aParameters = theChunk.Parameters.get() + aRecord.Offset;
                boost::string_view aText (aParameters, aRecord.Length);
                P21RM_ParserHelper::TakeUnknownReference();
                P21RM_MalformedParameters::Take();
                aRecord.Driver->Paste (aText, *aRecord.Entity, aContext, true);
                if (P21RM_ParserHelper::TakeUnknownReference()) {
                    myModel->KeepParameters (aRecord.Entity.get(), aParameters, aRecord.Length);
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
    };
    if (myIsConcurrent && aNbRecords > 100) {
        tbb::parallel_for (tbb::blocked_range<size_t> (0, aChunks.size(), 1),
            [&] (const tbb::blocked_range<size_t>& theRange) {
                for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
                    aFill (*aChunks[i]);
                }
            });
    } else {
        for (std::unique_ptr<Chunk>& aChunk : aChunks) {
            aFill (*aChunk);
        }
    }
    aMalformed.Summarize();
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
