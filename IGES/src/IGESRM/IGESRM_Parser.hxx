#ifndef _IGESRM_Parser_HeaderFile
#define _IGESRM_Parser_HeaderFile

#include <Base_ProgressStatus.hxx>
#include <Base_ReaderParameters.hxx>
#include <Base_String.hxx>
#include <Base_UTF16String.hxx>
#include <IGESRM_BaseDriver.hxx>
#include <IGESRM_ParserHelper.hxx>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

class IGESBase_Model;

//! Reads one IGES file of 80-column records into an IGES model.
//!
//! The Global section gives the model its unit factor, resolution and
//! sending-system flag. Every Directory Entry pair whose type and form have
//! a reader becomes an entity, numbered by its position (1, 3, 5, ...);
//! each entity collects the Parameter Data records that point back to it.
//! Then the readers fill the entities, in parallel for files of more than
//! 100 entities when the concurrency flag is set; every entity exists by
//! then, so pointers resolve forward and backward.
//!
//! Damage is reported and survived: records of another length than 80
//! (when the file has line ends, a record ends at its line end), sequence
//! numbers that disagree with the positions, a file that ends before its
//! Terminate record and an entity whose reader fails each give a warning,
//! and the model keeps what was read. Reference cycles are cut with a
//! warning once the entities are filled. Parse fails only for a file that
//! cannot be opened or has no Directory Entry section.
class VELTO_EXPORT IGESRM_Parser
{
public:
    typedef Base_String::StringType StringType;
    typedef std::unordered_map<uint64_t, std::shared_ptr<IGESRM_BaseDriver>, std::hash<uint64_t>,
                               std::equal_to<uint64_t>,
                               Base_Allocator<std::pair<const uint64_t, std::shared_ptr<IGESRM_BaseDriver> > > > DriverTable;

    //! One created entity and where its text is. The records are read in
    //! place while Parse runs: each reader gets its Directory Entry and its
    //! Parameter Data assembled in the parallel phase, so that no copy of
    //! the file's text is kept.
    struct LazyData
    {
        const char*              directoryEntry = nullptr; //!< its first record in the data
        const char*              secondRecord = nullptr;
        uint8_t                  firstLength = 0;          //!< at most 80
        uint8_t                  secondLength = 0;
        uint32_t                 parameterRecords = 0;     //!< records of its first run of Parameter Data
        const char*              parameterData = nullptr;  //!< first record of that run
        IGESSchema_EntityPtr     entity;
        const IGESRM_BaseDriver* driver = nullptr;
        int32_t                  type = 0;                 //!< type and form of its Directory Entry
        int32_t                  form = 0;
    };

public:
    //! Of the reader parameters only the concurrency flag is read.
    IGESRM_Parser (const std::shared_ptr<IGESBase_Model>&            theModel,
                   const Base_ProgressStatus&                        theStatus,
                   const std::shared_ptr<Base_ReaderParametersImpl>& theParameters);

    ~IGESRM_Parser();

    IGESRM_Parser (const IGESRM_Parser&) = delete;
    IGESRM_Parser& operator= (const IGESRM_Parser&) = delete;

    //! Reads the file at thePath (mapped into memory). False when it is not
    //! a regular file that can be opened, or holds no Directory Entry
    //! section before its Terminate record.
    bool Parse (const Base_UTF16String& thePath);

    //! Reads an IGES file held in memory; the bytes are only needed during
    //! the call.
    bool Parse (const char* theData, size_t theSize);

    //! Collects the Global section up to the first Directory Entry record
    //! and reads it into the model; false without one.
    bool ParseHeader();

    //! Creates the entities of the Directory Entry section.
    bool ParseDirectoryEntry();

    //! Hands each Parameter Data record to the entity it points back to.
    bool ParseParameterData();

    //! Fills the reader table once; later calls change nothing.
    static void FillDrivers();

    //! The reader table (full after FillDrivers).
    static const DriverTable& Drivers();

    //! The entity created for theSequenceNumber, or none.
    IGESSchema_EntityPtr EntityOf (uint64_t theSequenceNumber) const;

    //! Whether theSequenceNumber is that of a Directory Entry of the file.
    bool NamesEntry (uint64_t theSequenceNumber) const
    {
        return theSequenceNumber % 2 == 1 && (theSequenceNumber - 1) / 2 < myLazyEntities.size();
    }

    const std::shared_ptr<IGESBase_Model>& Model() const { return myModel; }

private:
    //! The rows of the reader table, from the schema.
    static void FillDriverRows (DriverTable& theTable);

    static DriverTable& Table();

    //! A record: its first byte and length (at most 80), and where the
    //! next one starts.
    struct Record
    {
        const char* Data;
        size_t      Length;
        const char* Next;
        char Column (size_t theIndex) const { return theIndex < Length ? Data[theIndex] : ' '; }
    };

    //! The record at p; with line ends a record ends at its line end, but
    //! in a line of records one after another, which ends after 80 columns.
    //! theLineLength receives the length of its line (80 there).
    static Record CutRecord (const char* p, const char* theDataEnd, bool theHasLineEnds, size_t& theLineLength);

    //! The record at p; the first record of another length than 80 is
    //! reported.
    Record RecordAt (const char* p);

    //! Reads the entities: the reader phase, then the cycle check.
    void FillEntities();

    //! Drops the references that close cycles.
    void CutCycles();

    //! Tells the malformed pointers of the entities (by position), in the
    //! file's order: the first few one by one, at ERROR where what they
    //! point to is lost, then how many more there are.
    static void TellMalformedPointers (std::vector<std::pair<size_t, IGESRM_ParserHelper::MalformedPointers> >& theEntities,
                                       const std::vector<LazyData>&                                             theData);

    //! Whether work over theCount entities runs in parallel.
    bool IsParallel (size_t theCount) const;

private:
    std::shared_ptr<IGESBase_Model>            myModel;
    Base_ProgressStatus                        myStatus;
    std::shared_ptr<Base_ReaderParametersImpl> myParameters;
    uint64_t                                   myLastSequenceNumber;
    const char*                                myDataBegin;
    const char*                                myDataEnd;
    const char*                                myCursor;
    std::vector<LazyData>                      myLazyEntities; //!< by (sequence number - 1) / 2
    std::vector<std::pair<size_t, const char*> > myScattered; //!< records after an entity's first run, by entity
    size_t                                     myNbEntities;
    bool                                       myHasLineEnds;
    bool                                       myIsLengthReported;
    bool                                       myIsMisplacedReported;
    char                                       myParameterDelimiter;
    char                                       myRecordDelimiter;
};

} // namespace internal
} // namespace velto

#endif
