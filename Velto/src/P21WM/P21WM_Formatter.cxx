/*
 * Turns a model into the lines of an exchange file and writes them to a path or a stream.
 * FormatHeader sizes the list and fills the fixed lines; FormatData then fills one line per
 * entity, on several threads if the model is large and concurrency is on. Each record has its own
 * slot, so the order of the file does not depend on the threads. FormatData also leaves the
 * dangling counts in members for ReportDangling, so it must run first. Both Format methods check
 * for cancellation and dangling references before any text goes out.
 */
#include <P21WM_Formatter.hxx>

#include <Base_BoostHelper.hxx>
#include <Base_Helper.hxx>
#include <Base_Logger.hxx>
#include <Base_TemporaryFile.hxx>
#include <P21WM_FormatterHelper.hxx>

#include <tbb/parallel_for.h>
#include <tbb/parallel_pipeline.h>
#include <tbb/task_arena.h>
#include <tbb/task_group.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <ostream>
#include <vector>

#include <sys/uio.h>
#include <unistd.h>

namespace velto {
namespace internal {

namespace P21WM_FormatterLocal {

//! Appends "KEYWORD(" parents "," fields ");\n" for a header entity.
template <typename T>
static void HeaderLine (const char* theKeyword, const T& theEntity, const P21WM_FormatterContext& theContext,
                        P21WM_Formatter::StringType& theLine)
{
    theLine.append (theKeyword);
    theLine.push_back ('(');
    // The length after the opening parenthesis is the mark by which the next test sees whether
    // PasteParents wrote anything.
    const size_t aLength = theLine.size();
    P21WM_EntityDriver<T> aDriver (theLine, theContext, theEntity);
    aDriver.PasteParents();
    if (theLine.size() > aLength) {
        theLine.push_back (',');
    }
    aDriver.PasteFields();
    // If parents were written but the class has no fields of its own, the separator is left
    // dangling: "KEY(1," is cut back to "KEY(1" before the closing.
    if (theLine.back() == ',') {
        theLine.pop_back();
    }
    theLine.append (");\n");
}

} // namespace P21WM_FormatterLocal

// =======================================================================
P21WM_Formatter::P21WM_Formatter (std::unique_ptr<P21WM_FileHeaderBuilder>          theBuilder,
                                  std::unique_ptr<P21WM_DriverApplier>              theApplier,
                                  const std::shared_ptr<Base_WriterParametersImpl>& theParameters)
: myBuilder (std::move (theBuilder)),
  myApplier (std::move (theApplier)),
  myParameters (theParameters),
  myIsConcurrent (theParameters ? theParameters->myConcurrency : true),
  myNbDangling (0),
  myFirstDangling (0),
  myFirstDanglingLine (0),
  myIsRoundTripReals (false)
{
}

// =======================================================================
P21WM_Formatter::~P21WM_Formatter() = default;

// =======================================================================
P21WM_Formatter::LineList P21WM_Formatter::FormatAll (const P21Base_Model& theModel, const Base_UTF16String& theFileName,
                                                      Base_ProgressScope& theScope)
{
    LineList aLines = FormatHeader (theModel, theFileName);
    FormatData (theModel, aLines, 7, theScope);
    return aLines;
}

// =======================================================================
bool P21WM_Formatter::FormatAll (const P21Base_Model& theModel, const Base_UTF16String& theFileName,
                                 Base_ProgressScope& theScope, const LineSink& theSink)
{
    LineList aLines = FormatHeader (theModel, theFileName);
    // The last sink call covers the whole list, so the two closing lines go out too. It is skipped
    // when the data section was cancelled or refused.
    return FormatData (theModel, aLines, 7, theScope, &theSink) && theSink (aLines, aLines.size());
}

// =======================================================================
P21WM_Formatter::LineList P21WM_Formatter::FormatHeader (const P21Base_Model& theModel, const Base_UTF16String& theFileName)
{
    const size_t aNbEntities = theModel.Size();
    // Seven lines before the records and two after make nine. With 3 entities there are 12 lines:
    // records on 7 to 9, ENDSEC on 10 and the end mark on 11. The list is never resized later,
    // which lets threads fill separate lines without a lock.
    LineList aLines (aNbEntities + 9);
    aLines[0] = "ISO-10303-21;\n";
    aLines[1] = "HEADER;\n";
    aLines[5] = "ENDSEC;\n";
    aLines[6] = "DATA;\n";
    aLines[aNbEntities + 7] = "ENDSEC;\n";
    aLines[aNbEntities + 8] = "END-ISO-10303-21;\n";

    const P21WM_FormatterContext aContext (&theModel, myApplier.get(), myIsRoundTripReals);
    if (myBuilder) {
        const std::unique_ptr<P21Base_FileHeader> aHeader = (*myBuilder) (theFileName);
        P21WM_FormatterLocal::HeaderLine ("FILE_DESCRIPTION", aHeader->Description(), aContext, aLines[2]);
        P21WM_FormatterLocal::HeaderLine ("FILE_NAME", aHeader->Name(), aContext, aLines[3]);
        P21WM_FormatterLocal::HeaderLine ("FILE_SCHEMA", aHeader->Schema(), aContext, aLines[4]);
    }
    return aLines;
}

// =======================================================================
bool P21WM_Formatter::FormatData (const P21Base_Model& theModel, LineList& theLines, size_t theFirstLine,
                                  Base_ProgressScope& theScope, const LineSink* theSink)
{
    const size_t aNbEntities = theModel.Size();
    // Pointers by index let a range start at any record without walking the model. They point into
    // the model, which must not change while formatting runs.
    std::vector<const P21Base_Model::Entry*> anEntries;
    anEntries.reserve (aNbEntities);
    for (const P21Base_Model::Entry& anEntry : theModel) {
        anEntries.push_back (&anEntry);
    }
    // The upper bound is at least 1, so an empty model does not give a progress range of zero
    // width.
    theScope.SetRange (0.f, static_cast<float> (std::max<size_t> (aNbEntities, 1)));

    // References to entities the model does not number: how many, and the
    // first entry (in model order, whatever the threads did) holding one.
    std::atomic<size_t> aNbDangling (0);
    // The number of entities, one past the last index, stands for "none"; being larger than any
    // real index, it gives way to the first one found.
    std::atomic<size_t> aFirstDangling (aNbEntities);
    // Formats [theFirst, theLast) under one progress scope; false once the
    // status is cancelled (checked every few entities, as a checker of the
    // status may be costly).
    auto aFormatRange = [&] (size_t theFirst, size_t theLast) {
        Base_ProgressScope aRangeScope (theScope, static_cast<float> (theLast - theFirst));
        // A context per range: its count belongs to the records of this thread.
        const P21WM_FormatterContext aContext (&theModel, myApplier.get(), myIsRoundTripReals);
        size_t aFirst = aNbEntities;
        bool isCanceled = false;
        for (size_t i = theFirst; i < theLast; ++i) {
            // Counted from the start of the range, so even a short range asks at least once; a
            // range of 1024 records asks 16 times.
            if ((i - theFirst) % 64 == 0 && myStatus.WasCanceled()) {
                isCanceled = true;
                break;
            }
            const P21Base_Model::Entry& anEntry = *anEntries[i];
            // The line of such an entry stays empty but keeps its slot, so the later records do
            // not shift.
            if (!anEntry.Entity) {
                // Forgotten after a read: Format refuses such a model.
                continue;
            }
            StringType& aLine = theLines[theFirstLine + i];
            aLine.push_back ('#');
            P21WM_FormatterHelper::Format (anEntry.Number, aLine, aContext);
            aLine.push_back ('=');
            const size_t aStart = aLine.size();
            // The context keeps one running count for the range; comparing it before and after the
            // record tells whether this very record added to it.
            const size_t aDanglingBefore = aContext.NbDangling();
            (*myApplier) (*anEntry.Entity, aLine, aContext, true);
            // Indices rise within a range, so only the first hit is kept.
            if (aFirst == aNbEntities && aContext.NbDangling() != aDanglingBefore) {
                aFirst = i;
            }
            if (const StringType* aKept = theModel.KeptParameters (anEntry.Entity.get())) {
                // The record names an entity of a type the schema does not
                // know: its own text, under the keyword the writer gives it.
                const size_t anOpen = aLine.find ('(', aStart);
                // The search starts after the "=", and the text is cut at the first parenthesis:
                // "#12=KEY(1,2)" becomes "#12=KEY", then the kept parameters are put in new
                // parentheses. If there is no parenthesis, the whole text serves as the keyword.
                aLine.resize (anOpen == StringType::npos ? aLine.size() : anOpen);
                aLine.push_back ('(');
                aLine.append (*aKept);
                aLine.push_back (')');
            }
            aLine.append (";\n");
        }
        // This is done for a cancelled range too, so after a cancellation the totals cover just
        // the records reached.
        aNbDangling.fetch_add (aContext.NbDangling());
        size_t aKnown = aFirstDangling.load();
        // Lowers the shared index to the minimum over all ranges. A failed exchange reloads
        // aKnown, and the loop ends once the stored index is no larger: with 500 stored, a range
        // that found 300 replaces it, while one that found 700 leaves it.
        while (aFirst < aKnown && !aFirstDangling.compare_exchange_weak (aKnown, aFirst)) {
        }
        return !isCanceled;
    };

    // False once the sink refused a batch or the formatting stopped early.
    bool isHandedOn = true;
    if (theSink) {
        // In batches, each handed on once it and those before it are done:
        // the writing of a large model overlaps its formatting.
        const size_t        aBatch = 1024;
        std::atomic<bool>   isStopped (false);
        // Needs no atomic: it is touched by the serial first filter or by the plain loop, never by
        // two threads at once.
        size_t              aNext = 0;
        auto aTake = [&] (size_t theFirst) {
            const size_t aLast = std::min (aNbEntities, theFirst + aBatch);
            if (!isStopped.load (std::memory_order_relaxed) && !(*theSink) (theLines, theFirstLine + aLast)) {
                isStopped = true;
            }
        };
        // The lines of a batch taken are let go beside the writing of the
        // next ones: let go by the one thread that writes, they took half
        // of its time.
        auto aRelease = [&] (size_t theFirst) {
            const size_t aLast = std::min (aNbEntities, theFirst + aBatch);
            for (size_t i = theFirst; i < aLast; ++i) {
                // Swapping with a temporary gives the memory back, where clear() could keep the
                // capacity. A sink must be done with these lines when it returns, as they are
                // empty afterwards.
                StringType().swap (theLines[theFirstLine + i]);
            }
        };
        if (IsConcurrent() && aNbEntities > ParallelThreshold()) {
            // The token limit bounds how many batches are in flight, and so how much formatted
            // text waits in memory. With a concurrency of 8 that is 32 batches, or at most 32768
            // records.
            tbb::parallel_pipeline (
                static_cast<size_t> (4 * tbb::this_task_arena::max_concurrency()),
                tbb::make_filter<void, size_t> (tbb::filter_mode::serial_in_order,
                                                [&] (tbb::flow_control& theControl) -> size_t {
                                                    if (aNext >= aNbEntities || isStopped.load (std::memory_order_relaxed)) {
                                                        // After stop() the value returned is ignored;
                                                        // batches already in flight still run through the
                                                        // remaining filters.
                                                        theControl.stop();
                                                        return 0;
                                                    }
                                                    const size_t aFirst = aNext;
                                                    aNext += aBatch;
                                                    return aFirst;
                                                })
                    & tbb::make_filter<size_t, size_t> (tbb::filter_mode::parallel,
                                                        [&] (size_t theFirst) {
                                                            if (!isStopped.load (std::memory_order_relaxed)
                                                                && !aFormatRange (theFirst, std::min (aNbEntities, theFirst + aBatch))) {
                                                                // Set before the batch reaches the next filter, so a
                                                                // partly formatted batch is not handed to the sink.
                                                                isStopped = true;
                                                            }
                                                            return theFirst;
                                                        })
                    & tbb::make_filter<size_t, size_t> (tbb::filter_mode::serial_in_order,
                                                        [&] (size_t theFirst) {
                                                            // This filter is serial and in order: the sink is
                                                            // called by one thread at a time and sees the
                                                            // batches in model order, even if a later one was
                                                            // formatted first.
                                                            aTake (theFirst);
                                                            return theFirst;
                                                        })
                    & tbb::make_filter<size_t, void> (tbb::filter_mode::parallel, aRelease));
        } else {
            // The same steps on one thread; a batch whose formatting was cancelled is neither
            // handed on nor released.
            for (; aNext < aNbEntities && !isStopped; aNext += aBatch) {
                if (!aFormatRange (aNext, std::min (aNbEntities, aNext + aBatch))) {
                    isStopped = true;
                } else {
                    aTake (aNext);
                    aRelease (aNext);
                }
            }
        }
        // A cancelled range and a refusing sink both set the flag, so the two are not told apart
        // here.
        isHandedOn = !isStopped;
    } else if (IsConcurrent() && aNbEntities > ParallelThreshold()) {
        tbb::task_group_context aGroup;
        tbb::parallel_for (tbb::blocked_range<size_t> (0, aNbEntities, 1),
            [&] (const tbb::blocked_range<size_t>& theRange) {
                if (!aFormatRange (theRange.begin(), theRange.end())) {
                    // Cancelling the group drops ranges that have not started; those already
                    // running stop at their own status check.
                    aGroup.cancel_group_execution();
                }
            },
            tbb::auto_partitioner(), aGroup);
    } else {
        for (size_t aFirst = 0; aFirst < aNbEntities; aFirst += 1024) {
            if (!aFormatRange (aFirst, std::min (aNbEntities, aFirst + 1024))) {
                break;
            }
        }
    }
    // All ranges have finished by now, so the totals are final. The members are overwritten by
    // each run and describe the latest one only.
    myNbDangling = aNbDangling.load();
    const size_t anIndex = aFirstDangling.load();
    myFirstDangling = anIndex < aNbEntities ? anEntries[anIndex]->Number : 0;
    myFirstDanglingLine = anIndex < aNbEntities ? theFirstLine + anIndex : 0;
    // A cancellation that arrives after the last record still makes the result false.
    return isHandedOn && !myStatus.WasCanceled();
}

// =======================================================================
bool P21WM_Formatter::WriteLines (int theFile, const LineList& theLines, const Base_ProgressStatus& theStatus,
                                  Base_ProgressScope& theScope)
{
    return WriteLines (theFile, theLines, 0, theLines.size(), theStatus, theScope);
}

// =======================================================================
bool P21WM_Formatter::WriteLines (int theFile, const LineList& theLines, size_t theFirst, size_t theLast,
                                  const Base_ProgressStatus& theStatus, Base_ProgressScope& theScope)
{
    theScope.SetRange (0.f, static_cast<float> (std::max<size_t> (theLast - theFirst, 1)));
    std::vector<iovec> aBatch;
    // IOV_MAX is the most pieces one writev call accepts, so it also limits the batch.
    aBatch.reserve (IOV_MAX);
    size_t aNext = theFirst;
    while (aNext < theLast) {
        if (theStatus.WasCanceled()) {
            return false;
        }
        // Progress by batch: a scope per line would cost more than the line.
        Base_ProgressScope aBatchScope (theScope, static_cast<float> (std::min<size_t> (IOV_MAX, theLast - aNext)));
        aBatch.clear();
        for (; aNext < theLast && aBatch.size() < static_cast<size_t> (IOV_MAX); ++aNext) {
            const StringType& aLine = theLines[aNext];
            // Empty lines take no place in the batch, so a batch can span more than IOV_MAX lines
            // of the list.
            if (!aLine.empty()) {
                // The iovec type wants a pointer to non-const data, but writev only reads from it.
                // The pieces point into the lines, which must stay unchanged until the batch is
                // out.
                aBatch.push_back (iovec { const_cast<char*> (aLine.data()), aLine.size() });
            }
        }
        size_t aFirst = 0;
        while (aFirst < aBatch.size()) {
            const ssize_t aWritten = ::writev (theFile, aBatch.data() + aFirst, static_cast<int> (aBatch.size() - aFirst));
            if (aWritten < 0) {
                // Interrupted by a signal before anything was written: the same pieces are tried
                // again.
                if (errno == EINTR) {
                    continue;
                }
                return false;
            }
            // Skip what went out, resuming inside a partly written line.
            size_t aLeft = static_cast<size_t> (aWritten);
            // Example: with pieces of 10, 20 and 30 bytes and 25 written, the first is skipped and
            // 15 bytes are left over; the second then starts 15 bytes further on with 5 to go.
            while (aFirst < aBatch.size() && aLeft >= aBatch[aFirst].iov_len) {
                aLeft -= aBatch[aFirst].iov_len;
                ++aFirst;
            }
            // A remainder means that aFirst is still a valid index, since writev does not report
            // more bytes than it was given.
            if (aLeft > 0) {
                aBatch[aFirst].iov_base = static_cast<char*> (aBatch[aFirst].iov_base) + aLeft;
                aBatch[aFirst].iov_len -= aLeft;
            }
        }
    }
    return true;
}

// =======================================================================
bool P21WM_Formatter::Format (const P21Base_Model& theModel, const Base_UTF16String& thePath)
{
    // Checked first, so a refused model causes neither preparation of the location nor formatting.
    if (ReportForgotten (theModel, Base_BoostHelper::ToBoostPath (thePath).string().c_str())) {
        return false;
    }
    if (!Base_Helper::PrepareWritingLocation (thePath)) {
        return false;
    }
    Base_UTF16String aFileName;
    Base_Helper::FileName (thePath, aFileName);
    const std::string aPath = Base_BoostHelper::ToBoostPath (thePath).string();

    Base_ProgressScope aScope (myStatus, -1.f);
    // Built in place: assigning to an empty deque of this Boost version
    // walks its null block map.
    const LineList aLines = [&]() {
        // The scope ends with the lambda, so the formatting share is closed before the one for
        // writing is opened.
        Base_ProgressScope aFormatScope (aScope, 95.f);
        return FormatAll (theModel, aFileName, aFormatScope);
    }();
    // Cancellation is tested first: the lines are then incomplete, and no dangling reference is
    // reported for them. The target has not been touched yet.
    if (myStatus.WasCanceled() || ReportDangling (aLines, aPath.c_str())) {
        return false;
    }
    Base_ProgressScope aWriteScope (aScope, 5.f);
    // The total size serves just the message for a file that could not be created.
    size_t aTotal = 0;
    for (const StringType& aLine : aLines) {
        aTotal += aLine.size();
    }
    // Written beside the target and renamed onto it once whole: a failed
    // write leaves an earlier file as it was, and a link there is replaced
    // rather than written through.
    std::unique_ptr<Base_TemporaryFile> anAside;
    bool                                isOpened = false;
    const bool isWritten = Base_TemporaryFile::WriteAside (
        aPath, [&] (int theFile) { return WriteLines (theFile, aLines, myStatus, aWriteScope); }, anAside, &isOpened);
    if (!isOpened) {
        VELTO_LOG_ERROR ("Failed to create file " << aPath << " with size: " << static_cast<unsigned long> (aTotal));
        return false;
    }
    // An empty anAside after a good write means that there is nothing to commit; otherwise success
    // also depends on the commit.
    if (isWritten && (!anAside || anAside->Commit())) {
        return true;
    }
    // A cancelled write returns false without an error in the log.
    if (!myStatus.WasCanceled()) {
        VELTO_LOG_ERROR ("Failed to write file " << aPath << ": " << std::strerror (errno));
    }
    return false;
}

// =======================================================================
bool P21WM_Formatter::ReportForgotten (const P21Base_Model& theModel, const char* theTarget) const
{
    if (theModel.NbForgotten() == 0) {
        return false;
    }
    // The records that referred to a forgotten entity would be written
    // without the reference, and the file would read as another model.
    VELTO_LOG_ERROR ("Failed to write the exchange file to " << theTarget << ": "
                     << static_cast<unsigned long> (theModel.NbForgotten())
                     << " of the model's entities were let go after its conversion");
    // True means that the model must not be written; callers turn it into their own failure.
    return true;
}

// =======================================================================
bool P21WM_Formatter::ReportDangling (const LineList& theLines, const char* theTarget) const
{
    // Reads what the last FormatData left, so it has a meaning only after formatting.
    if (myNbDangling == 0) {
        return false;
    }
    // The record is named by its number and keyword: its text may be long.
    std::string aRecord = myFirstDanglingLine < theLines.size() ? theLines[myFirstDanglingLine].c_str() : "";
    // Cuts at whichever comes first: "#12=KEY(1,#5);" is named "#12=KEY". A character not found
    // gives npos, the largest value, so the other one wins, and if both are missing the whole text
    // stays.
    aRecord = aRecord.substr (0, std::min (aRecord.find ('('), aRecord.find ('\n')));
    VELTO_LOG_ERROR ("Failed to write the exchange file to " << theTarget << ": record " << aRecord
                     << " refers to an entity that the model does not hold ("
                     << static_cast<unsigned long> (myNbDangling) << " such references in all)");
    return true;
}

// =======================================================================
bool P21WM_Formatter::Format (const P21Base_Model& theModel, std::ostream& theStream)
{
    // A stream that is already in a failed state is refused before any formatting, without a
    // message.
    if (!theStream.good() || ReportForgotten (theModel, "its stream")) {
        return false;
    }
    Base_ProgressScope aScope (myStatus, -1.f);
    const LineList aLines = [&]() {
        Base_ProgressScope aFormatScope (aScope, 70.f);
        // A stream has no file name, so the header builder is given an empty one.
        return FormatAll (theModel, Base_UTF16String(), aFormatScope);
    }();
    if (myStatus.WasCanceled() || ReportDangling (aLines, "its stream")) {
        return false;
    }
    Base_ProgressScope aWriteScope (aScope, 30.f);
    aWriteScope.SetRange (0.f, static_cast<float> (aLines.size()));
    for (size_t aFirst = 0; aFirst < aLines.size(); aFirst += 1024) {
        // Asked once per 1024 lines. Text written before a cancellation stays in the stream, as
        // there is no file aside to drop here.
        if (myStatus.WasCanceled()) {
            return false;
        }
        const size_t aLast = std::min (aLines.size(), aFirst + 1024);
        Base_ProgressScope aBatchScope (aWriteScope, static_cast<float> (aLast - aFirst));
        for (size_t i = aFirst; i < aLast; ++i) {
            // Errors are not tested per line: a failed stream keeps its state and ignores further
            // writes, so the one test after the loop catches them.
            theStream.write (aLines[i].data(), static_cast<std::streamsize> (aLines[i].size()));
        }
    }
    // Flushing pushes out buffered text first, so that an error which shows only then is still
    // seen by the test below.
    theStream.flush();
    if (!theStream.good()) {
        VELTO_LOG_ERROR ("Failed to write the exchange file to its stream");
        return false;
    }
    return true;
}

} // namespace internal
} // namespace velto
