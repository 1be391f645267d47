#ifndef _Para_Reader_Private_HeaderFile
#define _Para_Reader_Private_HeaderFile

#include <Base_Reader_Private.hxx>
#include <Para_ReaderParameters.hxx>

#include <TCollection_ExtendedString.hxx>

#include <istream>
#include <memory>

namespace velto {
class ModelData_Model;
namespace internal {

class ParaBase_Model;

//! The private part of the Parasolid reader: parses a transmit file (text
//! or neutral binary, with or without its text header) into an XT model and
//! transfers that model into a scene graph whose parts convert their bodies
//! on first use. The JT and SolidWorks libraries call its static parts and
//! the stream reading directly.
class VELTO_EXPORT Para_Reader_Private : public Base_Reader_Private
{
public:
    Para_Reader_Private();
    ~Para_Reader_Private() override;

    using Base_Reader_Private::ReadFile;

    //! Parses one transmit file from the stream's position into a new model
    //! handed out through theModel (whatever was built, also after a failure;
    //! the model held before is released). With theSkipHeader the stream
    //! stands at the file data; without it, a stream not starting with '*'
    //! is read as header-less. True when the whole file was read. Kernel and
    //! standard exceptions of the parser give false and an error in the log.
    static bool ReadFile (std::istream&                    theStream,
                          std::shared_ptr<ParaBase_Model>& theModel,
                          bool                             theSkipHeader,
                          const Base_ProgressStatus&       theProgress);

    //! The same for a file; false, with theModel untouched, when it does not
    //! open.
    static bool ReadFile (const TCollection_ExtendedString& thePath,
                          std::shared_ptr<ParaBase_Model>&  theModel,
                          bool                              theSkipHeader,
                          const Base_ProgressStatus&        theProgress);

    //! The static stream reading into the member model.
    bool ReadFile (std::istream& theStream, bool theSkipHeader);

    //! ReadFile (theStream, false).
    bool ReadFile (std::istream& theStream) override;

    //! The static path reading into the member model.
    bool ReadFile (const TCollection_ExtendedString& thePath, bool theSkipHeader);

    //! Builds the model's product structure into theTarget: assemblies,
    //! instances and one part per distinct body, each with a B-rep that
    //! converts when first needed (or before the call returns, unless delayed
    //! conversion is asked for). False without a model.
    static bool Transfer (const std::shared_ptr<ParaBase_Model>& theModel,
                          ModelData_Model&                       theTarget,
                          Base_ProgressStatus&                   theProgress,
                          const Para_ReaderParameters&           theParameters,
                          const std::shared_ptr<Base_RWInfo>&    theRWInfo);

    //! The static transfer of the member model; kernel and standard
    //! exceptions give false and an error in the log.
    bool Transfer (ModelData_Model& theTarget) override;

    const Para_ReaderParameters& Parameters() const { return myParameters; }
    Para_ReaderParameters&       Parameters() { return myParameters; }

    //! The model read last; callers may take it (the SolidWorks library moves
    //! its nodes into a model of its own).
    const std::shared_ptr<ParaBase_Model>& Model() const { return myModel; }
    std::shared_ptr<ParaBase_Model>&       ChangeModel() { return myModel; }

private:
    //! A read information record for readers used without the public class.
    void ensureRWInfo();

    Para_ReaderParameters           myParameters;
    std::shared_ptr<ParaBase_Model> myModel;
};

} // namespace internal
} // namespace velto

#endif
