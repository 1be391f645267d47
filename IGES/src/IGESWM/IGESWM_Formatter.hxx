#ifndef _IGESWM_Formatter_HeaderFile
#define _IGESWM_Formatter_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_ProgressScope.hxx>
#include <Base_String.hxx>
#include <Base_UTF16String.hxx>
#include <IGESWM_BaseDriver.hxx>

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <unordered_map>

namespace velto {

class IGES_WriterParameters;

namespace internal {

class IGESBase_Model;
class IGESWM_FormatterContext;

//! Writes an IGES model as an IGES file of 80-column records: the Start
//! record, the Global section, the Directory Entry and Parameter Data
//! sections and the Terminate record. Entities are formatted in parallel
//! when the writer parameters allow it, and written in model order; both
//! modes give the same bytes.
//!
//! The file is written beside the target under a name of its own and put
//! in the target's place only when everything was written: a failed write
//! leaves the old file as it was and no temporary behind. A model whose
//! entities are not numbered 1, 3, 5, ... is refused before anything is
//! written.
class VELTO_EXPORT IGESWM_Formatter
{
public:
    typedef Base_String::StringType StringType;
    typedef std::unordered_map<uint64_t, std::shared_ptr<IGESWM_BaseDriver>, std::hash<uint64_t>,
                               std::equal_to<uint64_t>,
                               Base_Allocator<std::pair<const uint64_t, std::shared_ptr<IGESWM_BaseDriver> > > > DriverTable;

    //! Wall-clock and processor seconds (all threads of the process) of a
    //! phase: their ratio tells how many cores the phase kept busy.
    struct PhaseTime
    {
        double Wall = 0.;
        double Cpu  = 0.;

        //! The clocks now; the difference of two readings is a phase.
        static PhaseTime Now();

        PhaseTime operator- (const PhaseTime& theStart) const { return PhaseTime { Wall - theStart.Wall, Cpu - theStart.Cpu }; }
    };

public:
    //! theParameters must outlive the formatter; only their concurrency and
    //! deterministic-write flags are read.
    IGESWM_Formatter (const std::shared_ptr<IGESBase_Model>& theModel, const IGES_WriterParameters& theParameters);

    //! Fills the writer table once; later calls change nothing.
    static void FillDrivers();

    //! The writer table (full after FillDrivers).
    static const DriverTable& Drivers();

    //! Writes the file thePath; false, with the reason logged, when it
    //! could not be written whole or an entity could not be written.
    bool Format (const Base_UTF16String& thePath, const Base_ProgressScope& theScope);

    //! Writes the file into theStream; thePath gives the file name the
    //! Global section holds. False on a stream error or when an entity
    //! could not be written (the records stay well-formed).
    bool Format (std::ostream& theStream, const Base_UTF16String& thePath, const Base_ProgressScope& theScope);

    void FormatStartSection (std::ostream& theStream);
    void FormatGlobalSection (std::ostream& theStream, const Base_UTF16String& thePath, IGESWM_FormatterContext& theContext);
    bool FormatDirectoryEntryAndParameterData (std::ostream&            theStream,
                                               IGESWM_FormatterContext& theContext,
                                               const Base_ProgressScope& theScope);
    void FormatTerminateSection (std::ostream& theStream, IGESWM_FormatterContext& theContext);

    //! False, with an error, for a model that cannot be written: entities
    //! not numbered 1, 3, 5, ... in model order, or too many of them.
    bool CheckModel() const;

    const std::shared_ptr<IGESBase_Model>& Model() const { return myModel; }

    //! The time the last Format spent turning entities into records, apart
    //! from writing them out.
    const PhaseTime& FormattingTime() const { return myFormattingTime; }

private:
    //! The rows of the writer table, from the schema.
    static void FillDriverRows (DriverTable& theTable);

    static DriverTable& Table();

private:
    std::shared_ptr<IGESBase_Model> myModel;
    const IGES_WriterParameters&    myParameters;
    PhaseTime                       myFormattingTime;
    bool                            myIsWindowed; //!< the stream is a file that Format may go back in
};

} // namespace internal
} // namespace velto

#endif
