#ifndef _STEP_Reader_Private_HeaderFile
#define _STEP_Reader_Private_HeaderFile

#include <STEP_FileModelTools.hxx>
#include <STEP_ReaderParameters.hxx>

#include <Base_Reader_Private.hxx>

#include <memory>

namespace velto {
namespace internal {

class STEPBase_Model;
class STEPModelG_StructuredModel;

//! The STEP reader's side of the common reader. It holds the entity model
//! of the file read last until the structured model first replaces it.
class VELTO_EXPORT STEP_Reader_Private : public Base_Reader_Private
{
public:
    STEP_Reader_Private();
    ~STEP_Reader_Private() override;

    using Base_Reader_Private::ReadFile;

    //! Parses the file. A file with damaged records still reads (they are
    //! logged and left out); false when the file cannot be opened, is not a
    //! STEP file or has no data, or the read was cancelled. The reader keeps
    //! what it held before on false.
    bool ReadFile (const Base_UTF16String& thePath) override;

    bool Transfer (ModelData_Model& theModel) override;

    const STEP_ReaderParameters& Parameters() const { return myParameters; }
    STEP_ReaderParameters&       Parameters() { return myParameters; }

    const Base_UTF16String& FileDirectory() const { return myFileDirectory; }

    //! The entity model; throws once the structured model has replaced it.
    const std::shared_ptr<STEPBase_Model>& GetBaseModel() const;

    //! A new structured model of the held entity model (not stored).
    std::shared_ptr<STEPModelG_StructuredModel> ConvertModelToStructured() const;

    //! The structured model, built on first use; null when nothing was read.
    std::shared_ptr<STEPModelG_StructuredModel> GetStructuredModel();

    //! Tools over the structured model of the file read last.
    STEP_FileModelTools CreateFileModelTools();

    bool HasModel() const { return myBaseModel || myStructuredModel; }

private:
    STEP_ReaderParameters                       myParameters;
    Base_UTF16String                            myFileDirectory;
    Base_UTF16String                            myFilePath;
    std::shared_ptr<STEPBase_Model>             myBaseModel;
    std::shared_ptr<STEPModelG_StructuredModel> myStructuredModel;
};

} // namespace internal
} // namespace velto

#endif
