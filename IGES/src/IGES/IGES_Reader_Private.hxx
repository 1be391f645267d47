#ifndef _IGES_Reader_Private_HeaderFile
#define _IGES_Reader_Private_HeaderFile

#include <IGES_ReaderParameters.hxx>

#include <Base_Reader_Private.hxx>

#include <memory>

namespace velto {
namespace internal {

class IGESBase_Model;

//! The IGES reader's side of the common reader: the entity model of the
//! file read last, shared with the B-rep providers of every transfer.
class VELTO_EXPORT IGES_Reader_Private : public Base_Reader_Private
{
public:
    IGES_Reader_Private();
    ~IGES_Reader_Private() override;

    using Base_Reader_Private::ReadFile;

    //! Parses the file; on false the model read before stays.
    bool ReadFile (const Base_UTF16String& thePath) override;

    //! Builds the scene graph of the model read last; false without one.
    bool Transfer (ModelData_Model& theModel) override;

    const IGES_ReaderParameters& Parameters() const { return myParameters; }
    IGES_ReaderParameters&       Parameters() { return myParameters; }

    const std::shared_ptr<IGESBase_Model>& Model() const { return myModel; }

private:
    IGES_ReaderParameters           myParameters;
    std::shared_ptr<IGESBase_Model> myModel;
};

} // namespace internal
} // namespace velto

#endif
