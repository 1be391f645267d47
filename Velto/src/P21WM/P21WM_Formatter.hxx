#ifndef _P21WM_Formatter_HeaderFile
#define _P21WM_Formatter_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_ProgressScope.hxx>
#include <Base_ProgressStatus.hxx>
#include <Base_String.hxx>
#include <Base_UTF16String.hxx>
#include <Base_WriterParameters.hxx>
#include <P21Base_Model.hxx>
#include <P21WM_DriverApplier.hxx>
#include <P21WM_FileHeaderBuilder.hxx>

#include <boost/container/deque.hpp>

#include <functional>
#include <iosfwd>
#include <memory>

namespace velto {
namespace internal {

//! Writes a model as an exchange file: the fixed section lines, the HEADER
//! entities of its header builder and one line per entity in ascending
//! number order, written by the schema's driver applier. Lines are built
//! separately (in parallel for large models) and then written out in order,
//! so the bytes never depend on the threads.
class VELTO_EXPORT P21WM_Formatter
{
public:
    typedef Base_String::StringType                                           StringType;
    typedef boost::container::deque<StringType, Base_Allocator<StringType> > LineList;

    //! Of the writer parameters only the concurrency flag is read here.
    P21WM_Formatter (std::unique_ptr<P21WM_FileHeaderBuilder>          theBuilder,
                     std::unique_ptr<P21WM_DriverApplier>              theApplier,
                     const std::shared_ptr<Base_WriterParametersImpl>& theParameters);

    ~P21WM_Formatter();

    //! Writes the file at thePath (its folder is created when missing).
    //! False, with no file left behind, when the folder cannot be made, the
    //! file cannot be written, the writing was cancelled, or a record refers
    //! to an entity that the model does not number (one error names the
    //! first such record), or entities of the model were forgotten.
    bool Format (const P21Base_Model& theModel, const Base_UTF16String& thePath);

    //! Writes to theStream. False when the stream was failed already, failed
    //! while writing, or the writing was cancelled; false with nothing
    //! written when a record refers to an entity the model does not number
    //! or entities of the model were forgotten.
    bool Format (const P21Base_Model& theModel, std::ostream& theStream);

    //! All lines of the file, each ending with a line feed; theFileName goes
    //! to the header builder (FILE_NAME). Lines of entities not reached
    //! before a cancellation, and of forgotten entries, stay empty.
    //! References to entities that the model does not number are counted
    //! (NbDanglingReferences).
    LineList FormatAll (const P21Base_Model& theModel, const Base_UTF16String& theFileName, Base_ProgressScope& theScope);

    //! Takes the lines from the first not taken yet up to theLast (the
    //! lines before it are all formatted); false stops the formatting.
    typedef std::function<bool (LineList& theLines, size_t theLast)> LineSink;

    //! FormatAll, handing the lines to theSink in order while later lines are
    //! still being formatted (on other threads for large models), and the
    //! remaining ones at the end. The lines of the entities it took are let
    //! go once it returns.
    //! False when theSink stopped it or the writing was cancelled.
    bool FormatAll (const P21Base_Model& theModel, const Base_UTF16String& theFileName, Base_ProgressScope& theScope,
                    const LineSink& theSink);

    //! How many references the last FormatAll wrote to entities that the
    //! model does not number ("#0", or an entity written in place of a
    //! reference in a select), and the number of the first record holding
    //! one (0 without any).
    size_t   NbDanglingReferences() const { return myNbDangling; }
    uint64_t FirstDanglingRecord() const { return myFirstDangling; }

    //! Progress and cancellation of the writing; callers assign their own
    //! status before Format.
    Base_ProgressStatus& ProgressStatus() { return myStatus; }

    //! Writes every byte of theLines to theFile, many lines to a system call;
    //! false with errno set on failure, or on cancellation of theStatus.
    static bool WriteLines (int theFile, const LineList& theLines, const Base_ProgressStatus& theStatus,
                            Base_ProgressScope& theScope);

    //! The same for the lines [theFirst, theLast).
    static bool WriteLines (int theFile, const LineList& theLines, size_t theFirst, size_t theLast,
                            const Base_ProgressStatus& theStatus, Base_ProgressScope& theScope);

    //! Entities above this count are formatted in parallel.
    static size_t ParallelThreshold() { return 1000; }

protected:
    //! Reals in their shortest round-trip text instead of the default
    //! rounding to nine decimals (for formats whose readers take the
    //! coordinates as the exact values).
    void SetRoundTripReals (bool theValue) { myIsRoundTripReals = theValue; }

private:
    //! Formats the entity lines; with theSink, hands them to it in order as
    //! they are done (false when it stopped).
    bool FormatData (const P21Base_Model& theModel, LineList& theLines, size_t theFirstLine, Base_ProgressScope& theScope,
                     const LineSink* theSink = nullptr);

    //! The lines of the fixed sections and the HEADER entities, and room for
    //! the entity lines.
    LineList FormatHeader (const P21Base_Model& theModel, const Base_UTF16String& theFileName);

    //! The parameters' concurrency flag as it is now: the caller may change
    //! its parameters after making the formatter.
    bool IsConcurrent() const { return myParameters ? myParameters->myConcurrency : myIsConcurrent; }

    //! Logs the dangling references of the lines as one error; true when
    //! there were any.
    bool ReportDangling (const LineList& theLines, const char* theTarget) const;

    //! Logs one error when Forget emptied entries of theModel; true then.
    bool ReportForgotten (const P21Base_Model& theModel, const char* theTarget) const;

private:
    Base_ProgressStatus                      myStatus;
    std::unique_ptr<P21WM_FileHeaderBuilder> myBuilder;
    std::unique_ptr<P21WM_DriverApplier>     myApplier;
    std::shared_ptr<Base_WriterParametersImpl> myParameters;
    bool                                     myIsConcurrent;
    size_t                                   myNbDangling;
    uint64_t                                 myFirstDangling;
    size_t                                   myFirstDanglingLine;
    bool                                     myIsRoundTripReals;
};

} // namespace internal
} // namespace velto

#endif
