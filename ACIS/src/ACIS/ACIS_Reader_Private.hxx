#ifndef _ACIS_Reader_Private_HeaderFile
#define _ACIS_Reader_Private_HeaderFile

#include <ACIS_ReaderParameters.hxx>
#include <ACISBase_MDriverTable.hxx>
#include <Base_Reader_Private.hxx>

#include <TCollection_ExtendedString.hxx>

#include <cstddef>
#include <istream>
#include <memory>

namespace velto {
class ModelData_Model;
namespace internal {

class ACISBase_Model;

//! The ACIS reader: parses SAT, SAB or ACIS data embedded in DXF into an
//! ACIS model and transfers it into a scene-graph model, one part per root.
//! The DXF library owns one directly and calls ReadMemory and Transfer.
class VELTO_EXPORT ACIS_Reader_Private : public Base_Reader_Private
{
public:
    ACIS_Reader_Private();
    ~ACIS_Reader_Private() override;

    using Base_Reader_Private::ReadFile;

    //! Reads the stream into the member model; the parameters' length unit
    //! becomes the file's. Kernel and standard exceptions give false and an
    //! error in the log; an unsupported version is raised to the caller.
    bool ReadFile (std::istream& theStream) override;

    //! Reads a buffer: SAB when its first non-blank character is 'A', SAT
    //! when the first two are digits, otherwise ACIS data as DXF stores it.
    //! False below 64 bytes and for a buffer of white space only.
    bool ReadMemory (const char* theData, size_t theSize);

    //! One part per root of the member model; false without a model, for a
    //! model whose reading was cancelled, and when the transfer raises.
    bool Transfer (ModelData_Model& theModel) override;

    //! As Transfer, without the import's last step (the representations and
    //! properties loaded over the whole target model): a caller that
    //! transfers many members into one model runs it once, after the last.
    bool TransferMember (ModelData_Model& theModel);

    const ACIS_ReaderParameters& Parameters() const { return myParameters; }
    ACIS_ReaderParameters&       Parameters() { return myParameters; }

    const std::shared_ptr<ACISBase_Model>& Model() const { return myModel; }

    //! Parses a stream; the model is handed out also when parsing fails.
    static bool ReadFile (std::istream& theStream, const Base_ProgressStatus& theProgress,
                          std::shared_ptr<ACISBase_Model>& theModel);
    static bool ReadFile (std::istream& theStream, std::shared_ptr<ACISBase_Model>& theModel);
    //! False when the path does not open.
    static bool ReadFile (const TCollection_ExtendedString& thePath, std::shared_ptr<ACISBase_Model>& theModel);

    //! Builds the scene graph of the model into theTarget.
    static bool Transfer (const std::shared_ptr<ACISBase_Model>& theModel, ModelData_Model& theTarget,
                          const Base_ProgressStatus& theProgress, const ACIS_ReaderParameters& theParameters,
                          const std::shared_ptr<Base_RWInfo>& theRWInfo, bool theFinalize = true);

    //! The entity reader drivers, registered on the first call that finds
    //! the link empty. Takes no lock: ACISBase_Helper::InitStatic makes the
    //! first call.
    static opencascade::handle<ACISBase_MDriverTable>& GetERMDriverTable();

    //! The same for the readers of inline objects.
    static opencascade::handle<ACISBase_MDriverTable>& GetTRMDriverTable();

private:
    //! The file's millimetres per unit become the length unit.
    void takeUnit();

    ACIS_ReaderParameters           myParameters;
    std::shared_ptr<ACISBase_Model> myModel;
};

} // namespace internal
} // namespace velto

#endif
