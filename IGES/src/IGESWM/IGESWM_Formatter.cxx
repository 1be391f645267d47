/*
 * Writes a whole IGES model to a stream or file, section by section: Start, Global, Directory
 * Entry, Parameter Data, Terminate. Entities are formatted into a vector of results, on several
 * threads when allowed, and one thread then numbers and writes them in model order, so the output
 * does not depend on scheduling. Each section leaves its record count in the shared context, where
 * the Terminate section reads it. The path overload writes to a temporary file and commits it only
 * on full success; there, large models go out in windows that seek back to fill in the Directory
 * Entry.
 */
#include <IGESWM_Formatter.hxx>

#include <Base_BoostHelper.hxx>
#include <Base_Helper.hxx>
#include <Base_Logger.hxx>
#include <Base_SpinLock.hxx>
#include <Base_TemporaryFile.hxx>
#include <Base_ThreadSanitizerHints.hxx>
#include <IGES_WriterParameters.hxx>
#include <IGESBase_Helper.hxx>
#include <IGESBase_Model.hxx>
#include <IGESWM_FormatterContext.hxx>
#include <IGESWM_FormatterHelper.hxx>
#include <IGESWM_FreeFormatter.hxx>

#include <boost/filesystem/operations.hpp>
#include <boost/iostreams/device/file_descriptor.hpp>
#include <boost/iostreams/stream.hpp>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/partitioner.h>
#include <tbb/task_group.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>
#include <ostream>
#include <vector>


namespace velto {
namespace internal {

namespace IGESWM_FormatterLocal {

//! The most records a section holds: the sequence numbers have 7 columns.
static const uint64_t THE_MAX_RECORDS = 9999999;

//! Entities formatted between two progress steps, and the least run a
//! thread takes on.
static const size_t THE_ENTITIES_PER_STEP = 64;

//! Entities whose text a file being written holds at a time.
static const size_t THE_ENTITIES_PER_WINDOW = 8192;

//! The bytes of a record with its line end.
static const size_t THE_RECORD_BYTES = 81;

//! Collects records for a stream and writes them out in blocks.
class RecordBuffer
{
public:
    explicit RecordBuffer (std::ostream& theStream) : myStream (theStream), mySize (0) {}

    // Hands over what is left when the scope is left early. The normal path calls Flush itself, as
    // it needs the stream's position and state afterwards.
    ~RecordBuffer() { Flush(); }

    // A copy would hold the same pending bytes and write them a second time from its destructor.
    RecordBuffer (const RecordBuffer&) = delete;
    RecordBuffer& operator= (const RecordBuffer&) = delete;

    void Append (const char* theText, size_t theLength)
    {
        // The pending bytes go out first, which keeps the order. A text larger than the whole
        // buffer is then written directly, as it could never fit.
        if (mySize + theLength > sizeof (myData)) {
            Flush();
            if (theLength > sizeof (myData)) {
                myStream.write (theText, static_cast<std::streamsize> (theLength));
                return;
            }
        }
        std::memcpy (myData + mySize, theText, theLength);
        mySize += theLength;
    }

    //! theValue right-aligned in theWidth columns (wider when it needs more).
    void AppendNumber (uint64_t theValue, size_t theWidth)
    {
        // The digits are built from the end backwards. 24 places hold the largest 64-bit number,
        // which has 20 digits, and also limit the padding. The do-while gives zero its one digit;
        // 42 in 7 columns becomes five blanks and "42".
        char   aDigits[24];
        size_t aLength = sizeof (aDigits);
        do {
            aDigits[--aLength] = static_cast<char> ('0' + theValue % 10);
            theValue /= 10;
        } while (theValue != 0);
        while (sizeof (aDigits) - aLength < theWidth && aLength > 0) {
            aDigits[--aLength] = ' ';
        }
        Append (aDigits + aLength, sizeof (aDigits) - aLength);
    }

    void Flush()
    {
        // Moves the bytes into the stream but does not flush the stream itself.
        if (mySize != 0) {
            myStream.write (myData, static_cast<std::streamsize> (mySize));
            mySize = 0;
        }
    }

private:
    std::ostream& myStream;
    char          myData[1 << 16];
    size_t        mySize;
};

//! The writer of theKey for theEntity, or none (logged at DEBUG).
static const IGESWM_BaseDriver* GetDriver (const IGESWM_Formatter::DriverTable& theTable, int64_t theKey,
                                          const IGESSchema_BaseEntity& theEntity)
{
    // A matching key is not enough, as a form above 99 runs into the next type: type 100 with form
    // 105 and type 101 with form 5 both give 10105. Writes compares the class and turns the wrong
    // one away.
    IGESWM_Formatter::DriverTable::const_iterator aFound = theTable.find (static_cast<uint64_t> (theKey));
    if (aFound != theTable.end() && aFound->second->Writes (theEntity)) {
        return aFound->second.get();
    }
    if (Base_Logger::GlobalInstance().CanAccept (Base_Logger::DEBUG)) {
        VELTO_LOG_DEBUG ("Driver not found: " << static_cast<long> (theKey));
    }
    return nullptr;
}

} // namespace IGESWM_FormatterLocal

// =======================================================================
IGESWM_Formatter::PhaseTime IGESWM_Formatter::PhaseTime::Now()
{
    PhaseTime aTime;
    // The steady clock does not jump when the system time is set, so differences between two calls
    // are usable.
    aTime.Wall = std::chrono::duration<double> (std::chrono::steady_clock::now().time_since_epoch()).count();
    // Processor time of the whole process, added up over its threads; during parallel formatting
    // it can grow faster than the wall time.
    aTime.Cpu  = static_cast<double> (std::clock()) / CLOCKS_PER_SEC;
    return aTime;
}

// =======================================================================
IGESWM_Formatter::IGESWM_Formatter (const std::shared_ptr<IGESBase_Model>& theModel,
                                    const IGES_WriterParameters&           theParameters)
: myModel (theModel),
  myParameters (theParameters),
  myIsWindowed (false)
{
    IGESBase_Helper::InitStatic();
}

// =======================================================================
IGESWM_Formatter::DriverTable& IGESWM_Formatter::Table()
{
    // A local static is built at first use, so the table is ready even for a caller that runs
    // during static initialization.
    static DriverTable aTable;
    return aTable;
}

// =======================================================================
const IGESWM_Formatter::DriverTable& IGESWM_Formatter::Drivers()
{
    return Table();
}

// =======================================================================
void IGESWM_Formatter::FillDrivers()
{
    // Serializes fillers only. Formatting reads the table without this lock, so filling has to be
    // finished before a write starts.
    static Base_SpinLock aLock;
    std::lock_guard<Base_SpinLock> aGuard (aLock);
    DriverTable aRows;
    FillDriverRows (aRows);
    // insert keeps a row already there, so filling twice changes nothing
    Table().insert (aRows.begin(), aRows.end());
}

// =======================================================================
bool IGESWM_Formatter::CheckModel() const
{
    const IGESBase_Model::EntryList& anEntries = myModel->Entries();
    // Each entity takes two Directory Entry records, so 9999999 sequence numbers suffice for
    // 4999999 entities.
    if (anEntries.size() > IGESWM_FormatterLocal::THE_MAX_RECORDS / 2) {
        VELTO_LOG_ERROR ("An IGES file holds at most " << static_cast<unsigned long> (IGESWM_FormatterLocal::THE_MAX_RECORDS / 2)
                         << " entities; the model has " << static_cast<unsigned long> (anEntries.size()));
        return false;
    }
    // The formatting step computes an entity's number from its place and does not look at Number,
    // so the two have to agree: place 0 is 1, place 1 is 3, place 2 is 5. An empty model passes.
    for (size_t k = 0; k < anEntries.size(); ++k) {
        if (anEntries[k].Number != 2 * k + 1) {
            VELTO_LOG_ERROR ("The model's entities must be numbered 1, 3, 5, ... in order; entity #"
                             << static_cast<unsigned long> (anEntries[k].Number) << " stands in place "
                             << static_cast<unsigned long> (k + 1) << ". Nothing is written");
            return false;
        }
    }
    return true;
}

// =======================================================================
bool IGESWM_Formatter::Format (const Base_UTF16String& thePath, const Base_ProgressScope& theScope)
{
    // Tested before the temporary file is created; the stream overload repeats it for its own
    // sake.
    if (!CheckModel()) {
        return false;
    }
    const boost::filesystem::path aTarget = Base_BoostHelper::ToBoostPath (thePath);
    boost::system::error_code anError;
    // The overload with an error code does not throw. A missing target, or one whose status cannot
    // be read, passes on to the temporary file, whose own failure is reported below; a directory,
    // pipe or device is refused.
    const boost::filesystem::file_status aStatus = boost::filesystem::status (aTarget, anError);
    if (boost::filesystem::exists (aStatus) && !boost::filesystem::is_regular_file (aStatus)) {
        VELTO_LOG_ERROR ("Cannot write \"" << thePath << "\": it is not a regular file");
        return false;
    }
    Base_TemporaryFile aFile (aTarget.string());
    if (aFile.Descriptor() < 0) {
        VELTO_LOG_ERROR ("Cannot write \"" << thePath << "\": " << std::strerror (errno));
        return false;
    }
    bool isOk = false;
    {
        // never_close_handle leaves the descriptor to aFile, which still needs it for Commit. The
        // inner scope ends the stream before that.
        boost::iostreams::stream<boost::iostreams::file_descriptor_sink> aStream (
            boost::iostreams::file_descriptor_sink (aFile.Descriptor(), boost::iostreams::never_close_handle), 1 << 16);
        // Only this stream is known to be a regular file that can be written out of order. The
        // flag is a member, as is the formatting time, so one formatter serves one Format call at
        // a time.
        myIsWindowed = true;
        isOk         = Format (aStream, thePath, theScope);
        myIsWindowed = false;
        // Pushes out the buffered bytes so that a late failure, such as a full disk, shows in
        // good() before the file is committed.
        aStream.flush();
        isOk = isOk && aStream.good();
    }
    // Reached only if every entity was written as it is: a single failed entity makes Format
    // return false and keeps the target unchanged.
    if (isOk && !aFile.Commit()) {
        isOk = false;
    }
    // A cancelled write is the user's wish and is not logged as an error.
    if (!isOk && !theScope.Owner().WasCanceled()) {
        VELTO_LOG_ERROR ("\"" << thePath << "\" is not written; an existing file of that name is left as it was");
    }
    return isOk;
}

// =======================================================================
bool IGESWM_Formatter::Format (std::ostream& theStream, const Base_UTF16String& thePath, const Base_ProgressScope& theScope)
{
    if (!CheckModel()) {
        return false;
    }
    // One context for the whole file: it resolves entity pointers, remembers which warnings were
    // given and carries the record counts to the Terminate section.
    IGESWM_FormatterContext aContext (*this);
    FormatStartSection (theStream);
    FormatGlobalSection (theStream, thePath, aContext);
    if (!theStream.good()) {
        VELTO_LOG_ERROR ("Writing the IGES file failed");
        return false;
    }
    const bool isComplete = FormatDirectoryEntryAndParameterData (theStream, aContext, theScope);
    // Separates two kinds of false. A bad stream, which a cancellation also causes on purpose,
    // ends the write here; a good stream with isComplete false means that some entity failed, and
    // the file is still finished before false is returned.
    if (!theStream.good()) {
        if (!theScope.Owner().WasCanceled()) {
            VELTO_LOG_ERROR ("Writing the IGES file failed");
        }
        return false;
    }
    FormatTerminateSection (theStream, aContext);
    theStream.flush();
    if (!theStream.good()) {
        VELTO_LOG_ERROR ("Writing the IGES file failed");
        return false;
    }
    return isComplete;
}

// =======================================================================
void IGESWM_Formatter::FormatStartSection (std::ostream& theStream)
{
    // The section is this one record, and the Terminate section counts it as a constant 1; the two
    // must change together.
    const StringType aRecord = IGESWM_FormatterHelper::FormatSequenceSection ('S', 1, 72);
    theStream.write (aRecord.data(), static_cast<std::streamsize> (aRecord.size()));
}

// =======================================================================
void IGESWM_Formatter::FormatGlobalSection (std::ostream& theStream, const Base_UTF16String& thePath,
                                            IGESWM_FormatterContext& theContext)
{
    const boost::filesystem::path aName = Base_BoostHelper::ToBoostPath (thePath).filename();
    const StringType aFileName = IGESWM_FormatterHelper::CopyBoostPathToVeltoStr (aName);
    // Only the last extension is dropped: "part.v2.igs" gives "part.v2". The names "." and ".."
    // consist of dots alone and are kept whole.
    const size_t aDot = aFileName.rfind ('.');
    const StringType aStem = (aFileName == "." || aFileName == ".." || aDot == StringType::npos)
                           ? aFileName : aFileName.substr (0, aDot);

    std::tm aTime {};
    // Years count from 1900 and months from 0, so 100 with the month left at zero is 1 January
    // 2000. The day has to be set, because a zeroed tm has day 0.
    if (myParameters.Impl() && myParameters.Impl()->myDeterministicWrite) {
        // A fixed date, so that a model always gives the same bytes.
        aTime.tm_year = 100;
        aTime.tm_mday = 1;
    } else {
        const std::time_t aNow = std::time (nullptr);
        localtime_r (&aNow, &aTime); // the reentrant form: files may be written on several threads
    }
    // Flag and name come from one call, so parameters 14 and 15 cannot contradict each other.
    const std::pair<int, StringType> aUnit = IGESWM_FormatterHelper::UnitFromUnitCoeff (myModel->unitFactor);

    StringType aText;
    aText.reserve (1024);
    unsigned long aCount = 0;
    {
        // Global lines carry no entity pointer and use all 72 columns. The lambda numbers each
        // line as it is completed, so aCount also ends up as the section's length.
        IGESWM_FreeFormatter aFormatter (72, aText, [&aCount]() {
            return IGESWM_FormatterHelper::FormatSequenceSection ('G', ++aCount, 0);
        });
        aFormatter.SetContext (&theContext);
        // The calls are positional: adding or dropping one shifts all the parameters after it.
        // FreeFormat takes the place of a parameter that is given no value here; for the two
        // delimiters, the standard's defaults of comma and semicolon then apply.
        aFormatter.FreeFormat();                                                   // 1 parameter delimiter
        aFormatter.FreeFormat();                                                   // 2 record delimiter
        IGESWM_FormatterHelper::Format (aStem, aFormatter);                         // 3 product
        IGESWM_FormatterHelper::Format (aFileName, aFormatter);                     // 4 file name
        IGESWM_FormatterHelper::Format (StringType ("CAD Tornavell"), aFormatter);  // 5 native system
        IGESWM_FormatterHelper::Format (StringType ("CAD Tornavell 3.7.0 (") + Base_Helper::ProductDomain() + ")",
                                        aFormatter);                                // 6 preprocessor version
        IGESWM_FormatterHelper::FormatUnsigned (32, aFormatter);                    // 7 integer bits
        IGESWM_FormatterHelper::FormatUnsigned (38, aFormatter);                    // 8 single magnitude
        IGESWM_FormatterHelper::FormatUnsigned (9, aFormatter);                     // 9 single significance
        IGESWM_FormatterHelper::FormatUnsigned (308, aFormatter);                   // 10 double magnitude
        IGESWM_FormatterHelper::FormatUnsigned (17, aFormatter);                    // 11 double significance
        aFormatter.FreeFormat();                                                   // 12 receiving product
        aFormatter.FreeFormat();                                                   // 13 model space scale
        IGESWM_FormatterHelper::FormatInteger (aUnit.first, aFormatter);            // 14 unit flag
        IGESWM_FormatterHelper::Format (aUnit.second, aFormatter);                  // 15 unit name
        aFormatter.FreeFormat();                                                   // 16 line weights
        IGESWM_FormatterHelper::FormatText ("1.0", aFormatter);                     // 17 maximum line weight
        IGESWM_FormatterHelper::Format (aTime, aFormatter);                         // 18 date
        IGESWM_FormatterHelper::Format (myModel->minimumResolution, aFormatter);    // 19 resolution
        aFormatter.FreeFormat();                                                   // 20 maximum coordinate
        aFormatter.FreeFormat();                                                   // 21 author
        aFormatter.FreeFormat();                                                   // 22 organisation
        IGESWM_FormatterHelper::FormatUnsigned (11, aFormatter);                    // 23 version: IGES 5.3
        aFormatter.FreeFormat();                                                   // 24 drafting standard
        IGESWM_FormatterHelper::Format (aTime, aFormatter);                         // 25 model date
        aFormatter.FreeFormat();                                                   // 26 application protocol
        theStream << aFormatter;
    }
    // Read after the formatter is written out, when no further line can raise the count.
    theContext.globalRecords = aCount;
}

// =======================================================================
bool IGESWM_Formatter::FormatDirectoryEntryAndParameterData (std::ostream&             theStream,
                                                             IGESWM_FormatterContext&  theContext,
                                                             const Base_ProgressScope& theScope)
{
    namespace L = IGESWM_FormatterLocal;
    const IGESBase_Model::EntryList& anEntries = myModel->Entries();
    const size_t aSize = anEntries.size();
    Base_ProgressScope aScope (theScope, 1.f);
    aScope.SetRange (0.f, static_cast<float> (2 * aSize));
    const DriverTable& aTable = Table();

    // A file is written a window of entities at a time: its Directory Entry
    // section is first written blank and filled in as the Parameter Data
    // goes out behind it, so that only a window's text is held, not the
    // whole file's (a file's worth of text formatted on many threads lands
    // in memory that nothing else frees for it). A Directory Entry pair is
    // always two records of 81 bytes.
    const std::streampos aDirectoryStart = myIsWindowed ? theStream.tellp() : std::streampos (-1);
    // A stream that cannot tell its position falls back to a single window over the whole model,
    // as does a model that fits in one. With 20000 entities the windows hold 8192, 8192 and 3616.
    const bool   isWindowed = aDirectoryStart != std::streampos (-1) && aSize > L::THE_ENTITIES_PER_WINDOW;
    const size_t aWindow    = isWindowed ? L::THE_ENTITIES_PER_WINDOW : aSize;
    std::streampos aDataPosition (-1);
    if (isWindowed) {
        // Blanks are written 64 records at a time, the last block cut to what is left: 8200
        // entities need 16400 records, which is 256 full blocks and one of 16. The total must be
        // exact, as the Parameter Data starts right behind.
        const std::string aBlank (L::THE_RECORD_BYTES * 64, ' ');
        for (size_t i = 0; i < 2 * aSize; i += 64) {
            theStream.write (aBlank.data(), static_cast<std::streamsize> (L::THE_RECORD_BYTES * std::min<size_t> (64, 2 * aSize - i)));
        }
        aDataPosition = theStream.tellp();
        if (!theStream.good() || aDataPosition == std::streampos (-1)) {
            // Without the fail bit the caller would take the false for a failed entity and go on
            // to the Terminate section.
            theStream.setstate (std::ios_base::failbit);
            return false;
        }
    }
    // Every entity has its own slot, so the threads need no lock on the results. The vector is not
    // resized while they run.
    std::vector<EntityFormatResult> aResults (aWindow);

    // Captured by reference below, so aStep follows the loop from window to window. Entity index
    // 8200 in the second window goes to slot 8 but keeps its file-wide number 16401.
    size_t aFirst = 0; // the window's first entity
    auto aStep = [&] (size_t theIndex) {
        const IGESSchema_EntityPtr& anEntity = anEntries[theIndex].Entity;
        const unsigned long aNumber = static_cast<unsigned long> (2 * theIndex + 1);
        EntityFormatResult& aResult = aResults[theIndex - aFirst];
        aResult.Reserve();
        // The same key the driver table uses: type 128 with form 3 gives 12803.
        const int64_t aKey = 100 * static_cast<int64_t> (anEntity->EntityTypeNumber()) + anEntity->formNumber;
        if (const IGESWM_BaseDriver* aDriver = L::GetDriver (aTable, aKey, *anEntity)) {
            aDriver->Paste (anEntity, aResult, aNumber, theContext);
        } else {
            VELTO_LOG_WARNING ("Entity #" << aNumber << " (type " << anEntity->EntityTypeNumber() << ", form "
                               << anEntity->formNumber << ", key " << static_cast<long> (aKey)
                               << ") has no writer: it is written with its type number only");
            // Marks the result failed, so a missing writer makes the whole write return false even
            // though the record is well formed.
            IGESWM_BaseDriver::PasteTypeOnly (anEntity, aResult, aNumber, theContext);
        }
    };
    // One progress step per run of entities: a step takes the lock of the
    // range that every thread shares, and most entities take less time to
    // format than that.
    // Asked to stop (Ctrl+C): the entities left are not formatted, nor is
    // the file finished.
    const Base_ProgressStatus aStatus = theScope.Owner();
    // Cancellation is looked at once per run: a run that has begun is formatted to its end, later
    // ones return at once and leave their slots empty.
    auto aSteps = [&] (size_t theBegin, size_t theEnd) {
        Base_ProgressScope aRunScope (aScope, static_cast<float> (theEnd - theBegin));
        if (aStatus.WasCanceled()) {
            return;
        }
        for (size_t i = theBegin; i != theEnd; ++i) {
            aStep (i);
        }
    };
    // Without an implementation object in the parameters, threads are used.
    const bool isConcurrent = myParameters.Impl() ? myParameters.Impl()->myConcurrency : true;
    // Reset here, so the value covers the latest write only.
    myFormattingTime = PhaseTime();

    bool isComplete = true;
    // These three run on across windows. aLines is the total checked against the limit, aPointer
    // the first Parameter Data line of the next entity, and aRecord the last line number written.
    uint64_t aLines = 0;
    uint64_t aPointer = 1;
    unsigned long aRecord = 0;
    for (; aFirst < aSize; aFirst += aWindow) {
        const size_t anEnd = std::min (aSize, aFirst + aWindow);
        const PhaseTime aStart = PhaseTime::Now();
        // A window of 64 entities or fewer would be a single run, so no tasks are started for it.
        if (isConcurrent && anEnd - aFirst > L::THE_ENTITIES_PER_STEP) {
            // A bound context belongs to the surrounding task group, so cancelling that group also
            // reaches this loop.
            tbb::task_group_context aTaskContext (tbb::task_group_context::bound);
            // The Release and Acquire calls on this one address mark the hand-over of the slots
            // from this thread to the workers and back. The waiting itself is done by
            // parallel_for, which returns when all runs have ended.
            Base_ThreadSanitizerHints::Release (&aResults);
            tbb::parallel_for (tbb::blocked_range<size_t> (aFirst, anEnd, L::THE_ENTITIES_PER_STEP),
                [&] (const tbb::blocked_range<size_t>& theRange) {
                    Base_ThreadSanitizerHints::Acquire (&aResults);
                    aSteps (theRange.begin(), theRange.end());
                    Base_ThreadSanitizerHints::Release (&aResults);
                },
                tbb::auto_partitioner(), aTaskContext);
            Base_ThreadSanitizerHints::Acquire (&aResults);
        } else {
            // The same runs of 64 as above, so that progress and cancellation also work on one
            // thread.
            for (size_t i = aFirst; i < anEnd; i += L::THE_ENTITIES_PER_STEP) {
                aSteps (i, std::min (anEnd, i + L::THE_ENTITIES_PER_STEP));
            }
        }
        const PhaseTime aTime = PhaseTime::Now() - aStart;
        // Added up over the windows; the time spent writing is not included.
        myFormattingTime.Wall += aTime.Wall;
        myFormattingTime.Cpu += aTime.Cpu;
        // The slots may be only partly filled, so nothing of this window is written. The fail bit
        // tells the caller to stop.
        if (aStatus.WasCanceled()) {
            theStream.setstate (std::ios_base::failbit);
            return false;
        }

        // The last window can be shorter than aResults; slots beyond aCount are not looked at.
        const size_t aCount = anEnd - aFirst;
        for (size_t i = 0; i < aCount; ++i) {
            const EntityFormatResult& aResult = aResults[i];
            aLines += static_cast<uint64_t> (aResult.lineCount);
            // Once false it stays false, over all windows.
            isComplete = isComplete && !aResult.isFailed && !aResult.parameterData.empty();
            // In windowed mode each pair is written into a reserved place of 162 bytes; 154 here
            // plus the 8 of the pointer. Any other length would shift the pairs behind it and
            // could run into the Parameter Data.
            if (isWindowed && aResult.directoryEntry.size() + 8 != 2 * L::THE_RECORD_BYTES) {
                VELTO_LOG_ERROR ("Entity #" << static_cast<unsigned long> (2 * (aFirst + i) + 1)
                                 << " has a Directory Entry of " << static_cast<unsigned long> (aResult.directoryEntry.size() + 8)
                                 << " bytes instead of two records");
                theStream.setstate (std::ios_base::failbit);
                return false;
            }
        }
        // Checked before the window is written, as a larger number would need an eighth column and
        // widen the record.
        if (aLines > L::THE_MAX_RECORDS) {
            VELTO_LOG_ERROR ("The Parameter Data section would have " << static_cast<unsigned long> (aLines)
                             << " records; IGES numbers at most " << static_cast<unsigned long> (L::THE_MAX_RECORDS));
            theStream.setstate (std::ios_base::failbit);
            return false;
        }

        // Records are gathered in a buffer and handed to the stream in large
        // blocks: two stream calls per record cost more than the formatting.
        L::RecordBuffer aBuffer (theStream);
        if (isWindowed) {
            // Back to this window's blanks: the second window starts 8192 times 162, or 1327104,
            // bytes into the section.
            theStream.seekp (aDirectoryStart + static_cast<std::streamoff> (2 * L::THE_RECORD_BYTES * aFirst));
        }
        for (size_t i = 0; i < aCount; ++i) {
            const StringType& aText = aResults[i].directoryEntry;
            // The pointer goes in as the second field, behind the 8 columns of the type number. It
            // is known only now, since it adds up the lines of all earlier entities: line counts
            // of 3, 1 and 2 give the pointers 1, 4 and 5, and the next entity gets 7.
            aBuffer.Append (aText.data(), 8);
            aBuffer.AppendNumber (aPointer, 8);
            aBuffer.Append (aText.data() + 8, aText.size() - 8);
            aPointer += static_cast<uint64_t> (aResults[i].lineCount);
        }
        if (isWindowed) {
            // Must come before the seek, or buffered Directory Entry records would land in the
            // Parameter Data. Without windows the two sections simply follow each other in the
            // buffer.
            aBuffer.Flush();
            theStream.seekp (aDataPosition);
        }
        // Same order as the loop above; the pointers written there hold only because of it.
        for (size_t i = 0; i < aCount; ++i) {
            EntityFormatResult& aResult = aResults[i];
            const StringType& aText = aResult.parameterData;
            // 72 columns, the letter P, 7 digits and the line end make up the 81 bytes of a
            // record.
            for (size_t k = 0; k + 72 <= aText.size(); k += 72) {
                aBuffer.Append (aText.data() + k, 72);
                aBuffer.Append ("P", 1);
                aBuffer.AppendNumber (++aRecord, 7);
                aBuffer.Append ("\n", 1);
            }
            // Frees the text at once and gives the next window a fresh slot. Paste sets isFailed
            // but does not reset it, and does not clear the parameter text beforehand, so a used
            // slot would carry over into another entity.
            aResult = EntityFormatResult();
        }
        // The position and the state of the stream mean something only after the buffered records
        // have reached it.
        aBuffer.Flush();
        if (isWindowed) {
            // The next window seeks back to the Directory Entry and needs this to find the end of
            // the data again. After the last window the stream stands here, ready for the
            // Terminate section.
            aDataPosition = theStream.tellp();
        }
        if (!theStream.good()) {
            return false;
        }
    }
    theContext.directoryRecords = 2 * aSize;
    theContext.dataRecords = aRecord;
    return isComplete;
}

// =======================================================================
void IGESWM_Formatter::FormatTerminateSection (std::ostream& theStream, IGESWM_FormatterContext& theContext)
{
    StringType aRecord;
    // Four groups of a letter and 7 digits fill 32 columns, and 40 blanks complete the 72. For 4
    // Global, 6 Directory Entry and 9 Parameter Data records the groups read S 1, G 4, D 6 and P
    // 9, with the numbers right-aligned.
    const std::pair<char, uint64_t> aCounts[] = {
        { 'S', 1 }, { 'G', theContext.globalRecords }, { 'D', theContext.directoryRecords }, { 'P', theContext.dataRecords },
    };
    for (const std::pair<char, uint64_t>& aCount : aCounts) {
        aRecord.push_back (aCount.first);
        IGESWM_FormatterHelper::AppendField (static_cast<int64_t> (aCount.second), 7, ' ', aRecord);
    }
    aRecord.append (40, ' ');
    aRecord.append (IGESWM_FormatterHelper::FormatSequenceSection ('T', 1, 0));
    theStream.write (aRecord.data(), static_cast<std::streamsize> (aRecord.size()));
}

} // namespace internal
} // namespace velto
