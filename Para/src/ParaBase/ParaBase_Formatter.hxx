#ifndef _ParaBase_Formatter_HeaderFile
#define _ParaBase_Formatter_HeaderFile

#include <Base_DriverTable.hxx>
#include <ParaBase_Model.hxx>
#include <ParaBase_WMDriver.hxx>

#include <Base_ProgressStatus.hxx>

#include <iosfwd>
#include <memory>
#include <unordered_map>

namespace velto {
namespace internal {

namespace ParaBase {
class DataFormatter;
}

//! Writes an XT model as a transmit file, text or neutral binary: the
//! header, the file data, and every node through the writer driver of its
//! class, with the embedded schema for targets newer than the base schema.
//! Node records are formatted in parallel when the concurrency setting is on.
class VELTO_EXPORT ParaBase_Formatter
{
public:
    typedef Base_DriverTable<opencascade::handle<ParaBase_WMDriver> > DriverTable;

    //! The forms of a transmit file.
    enum FileFormat
    {
        FileFormat_Text          = 0,
        FileFormat_NeutralBinary = 3
    };

    explicit ParaBase_Formatter (DriverTable& theDrivers);
    ~ParaBase_Formatter();

    ParaBase_Formatter (const ParaBase_Formatter&) = delete;
    ParaBase_Formatter& operator= (const ParaBase_Formatter&) = delete;

    //! Writes the whole file. False on a failed stream, an unknown form, or a
    //! model with a node that the target version could not read back (a node
    //! without a writer, a type code of -1, a code the target files under
    //! another type, no reader of the type in a target up to 31100): such a
    //! model is refused before anything is written. Nodes of types known only
    //! from a file are left out.
    bool Format (const std::shared_ptr<ParaBase_Model>& theModel, FileFormat theFormat, std::ostream& theStream,
                 bool theSkipHeader = false);

    //! The text header block; always true.
    bool FormatHeader (std::ostream& theStream);

    //! The format prefix, modeller version, schema key and user field size;
    //! true when the stream is good afterwards.
    bool FormatFileData (std::ostream& theStream);

    //! Every node record and the end marker; true when the stream is good
    //! afterwards. False, the nodes left unwritten, when the status set is
    //! canceled (Ctrl+C) on the way.
    bool FormatEntities (std::ostream& theStream);

    //! The status whose cancellation stops the nodes' writing; none stops it.
    void SetStatus (const Base_ProgressStatus* theStatus) { myStatus = theStatus; }

    //! One node type's embedded schema differences.
    bool FormatEmbeddedTypes (const ParaBase_SchemaFieldDiffList& theDiffs, Base_StreamBuffer& theBuffer) const;

    //! The newest schema version that can be written (31100).
    static int MaxSupportedSchemaId();

    //! The newest Parasolid major version that can be targeted (31).
    static int MaxSupportedKernelVersion();

    //! Whether every node of the model can be written for the version and read
    //! back by its readers (see Format).
    bool CanWrite (const ParaBase_Model& theModel, int theVersion) const;

private:
    struct NodeWriter;

    //! The writer driver and type code of one node class (no driver: its
    //! nodes are left out).
    struct ClassEntry
    {
        opencascade::handle<ParaBase_WMDriver> Driver;
        int                                    Code = -1;
    };

    //! What writing a model's nodes needs, gathered in one pass over them:
    //! each class's driver and code, and the slot of the first node of each
    //! code (it carries the embedded schema entry).
    struct WritePlan
    {
        std::unordered_map<const Standard_Type*, ClassEntry> Classes;
        std::unordered_map<int, int>                         FirstSlots;
        bool                                                 IsChecking = false;
    };

    //! Fills the plan (when given) and, when checking (no plan, or a checking
    //! one), answers CanWrite: false at the first class that cannot be
    //! written and read back.
    bool Plan (const ParaBase_Model& theModel, int theVersion, WritePlan* thePlan) const;

    std::unique_ptr<WritePlan>               myPlan;

    std::shared_ptr<ParaBase_Model>          myModel;
    DriverTable&                             myDrivers;
    std::unique_ptr<ParaBase::DataFormatter> myFormatter;
    int                                      myFileFormat;
    const Base_ProgressStatus*               myStatus = nullptr;
};

} // namespace internal
} // namespace velto

#endif
